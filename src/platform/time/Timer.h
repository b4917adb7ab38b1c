#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

#include <optional>
#include <string_view>

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

// The original runtime's timer: `timer` every `delay` ms, `timerComplete` after `repeatCount`
// ticks (0 repeats for ever). A late tick does not make the next ones burst to catch up.
// Destroying a timer, also from its own listener, cancels it.
//   stopped --start()--> running --stop()/repeatCount reached--> stopped; reset() zeroes the count
class Timer : public EventDispatcher, public Lifetime {
public:
    explicit Timer(int delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();

    [[nodiscard]] bool running() const { return task_.has_value(); }
    [[nodiscard]] int delay() const { return delay_; }
    void setDelay(int delayMs);
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    [[nodiscard]] int currentCount() const { return currentCount_; }

private:
    void schedule();
    void tick();

    int delay_;
    int repeatCount_;
    int currentCount_ = 0;
    std::optional<Scheduler::TaskId> task_;
};

}  // namespace platform
