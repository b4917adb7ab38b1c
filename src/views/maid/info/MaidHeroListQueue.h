#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace kestoria {

// Where the maid's hero list requests (303/6) meet the app bus, so that each reply reaches the
// dialog that asked for it and no other: replies come in the order of the requests, a reply goes
// to the first asker still waiting, and a failed one only takes that asker off the queue. An
// asker that has gone by then is skipped.
class MaidHeroListQueue : public platform::Lifetime {
public:
    [[nodiscard]] static MaidHeroListQueue& instance();

    // Sends 303/6 [kind] and waits for its outcome; `onList` runs on its success while `alive`
    // holds.
    void ask(std::int32_t kind, std::weak_ptr<void> alive, std::function<void()> onList);
    [[nodiscard]] std::size_t waiting() const { return waiting_.size(); }

private:
    struct Asker {
        std::weak_ptr<void> alive;
        std::function<void()> onList;
    };

    MaidHeroListQueue();
    void onList();
    void onFailed();

    std::deque<Asker> waiting_;
};

}  // namespace kestoria
