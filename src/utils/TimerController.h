#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/HandlerKey.h"
#include "platform/time/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace kestoria {

// The app's one-second ticker: every countdown, the keep-alive and the reply watchdog run on it.
// Handlers are called once per tick in registration order. One removed during a tick is not
// called after its removal and makes no other miss the tick; one added during a tick is called
// at the end of that same tick. The timer exists only while a handler is registered:
//   stopped --first add--> running (first tick 1000 ms later) --last removed--> stopped
class TimerController : public platform::Lifetime {
public:
    static TimerController& getInstance();

    template <class Owner>
    void addTimerHandler(Owner* owner, void (Owner::*fn)()) {
        static_assert(std::is_base_of_v<platform::Lifetime, Owner>, "a handler's owner carries a Lifetime");
        if (!owner || !fn) return;
        add(platform::HandlerKey::of(owner, fn), static_cast<const platform::Lifetime*>(owner)->lifeToken(),
            [owner, fn] { (owner->*fn)(); });
    }
    template <class Owner>
    void removeTimerHander(Owner* owner, void (Owner::*fn)()) {
        if (!owner || !fn) return;
        remove(platform::HandlerKey::of(owner, fn));
    }
    template <class Owner>
    [[nodiscard]] bool hasExit(Owner* owner, void (Owner::*fn)()) const {
        return owner && fn && contains(platform::HandlerKey::of(owner, fn));
    }

    [[nodiscard]] bool running() const { return timer_ != nullptr; }
    [[nodiscard]] std::size_t handlerCount() const;

private:
    struct Handler {
        platform::HandlerKey key;
        std::weak_ptr<void> token;  // the owner's liveness
        std::function<void()> call;
        std::uint64_t calledOnTick = 0;  // the last tick that called it
    };

    TimerController() = default;
    void add(const platform::HandlerKey& key, std::weak_ptr<void> token, std::function<void()> call);
    void remove(const platform::HandlerKey& key);
    [[nodiscard]] bool contains(const platform::HandlerKey& key) const;
    void onTick();
    void stopTimer();

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::unique_ptr<platform::Timer> timer_;
    std::uint64_t ticks_ = 0;
};

}  // namespace kestoria
