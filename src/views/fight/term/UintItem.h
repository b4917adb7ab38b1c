#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kestoria::term {

// Animates the troop figures of one unit clip (its child clips). A new clip replaces the last,
// which leaves the screen, and waits on its last frame. Each figure starts a label after a wait
// of its own (0 to 100 ms, from the shared random source), so a unit never moves in lockstep.
class UintItem {
public:
    static constexpr int SPREAD_MS = 100;

    UintItem() = default;
    ~UintItem();
    UintItem(const UintItem&) = delete;
    UintItem& operator=(const UintItem&) = delete;

    void setDis(std::shared_ptr<platform::Sprite> clip);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& clip() const { return clip_; }

    void play(std::string_view label);
    // Sends every figure to the frame at once and stops it (a pending start is dropped).
    void stop(int frame);
    // Drops the pending starts.
    void cancel();

private:
    std::shared_ptr<platform::Sprite> clip_;
    std::vector<platform::Scheduler::TaskId> starts_;
};

}  // namespace kestoria::term
