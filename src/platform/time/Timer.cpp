/*
 * Repeats by chaining one-shot scheduler tasks: start() schedules the first, and tick() schedules
 * each next one until the repeat count is reached. The timer counts as running exactly while task_
 * holds an id.
 */
#include "platform/time/Timer.h"

#include <stdexcept>

namespace platform {

Timer::Timer(int delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {
    if (delayMs < 0) throw std::invalid_argument("a timer's delay cannot be negative");
}

Timer::~Timer() { stop(); }

void Timer::setDelay(int delayMs) {
    if (delayMs < 0) throw std::invalid_argument("a timer's delay cannot be negative");
    delay_ = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::start() {
    if (running()) return;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) return;
    schedule();
}

void Timer::stop() {
    if (!task_) return;
    // The timer may outlive the scheduler; then just its own record is cleared.
    if (Scheduler::hasCurrent()) Scheduler::current().cancel(*task_);
    task_.reset();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::schedule() {
    task_ = Scheduler::current().callAfter(delay_, [this] { tick(); });
}

void Timer::tick() {
    task_.reset();
    ++currentCount_;
    const bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // The next tick counts from now, so a stall never bursts.
    if (!complete) schedule();
    // The next task is already set, so a listener's stop() cancels it. A listener may also destroy
    // the timer, hence the check before members are used again.
    const auto alive = lifeToken();
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (alive.expired()) return;
    if (complete) {
        stop();
        dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
    }
}

}  // namespace platform
