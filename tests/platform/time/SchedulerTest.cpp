/*
 * Moves a hand-driven clock and checks when one-shot tasks, frame handlers, timers and timeouts
 * run. Callbacks append a name and the clock reading to a shared log, so one comparison proves
 * both order and time. Advancing the clock steps through the deadlines on the way, and each
 * callback sees its own deadline as the current time, not the end of the advance. The last test
 * uses the real clock instead and needs a callback to stop the loop.
 */
#include "platform/time/Scheduler.h"

#include "platform/time/Calendar.h"
#include "platform/time/Timer.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Scheduler;
using platform::Timer;
using platform::TimerEvent;

namespace {

class SchedulerTest : public testsupport::ManualClockTest {
protected:
    std::vector<std::string> log;
    // The time is read when the callback runs, not when it is scheduled, so an entry such as
    // "c@300" shows what the clock said inside the callback.
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.getTimer())); }
};

// Both pointers start null and are used unchecked, so a test has to set them before the timer
// first fires.
struct TimerProbe : platform::Lifetime {
    std::vector<std::string>* log = nullptr;
    Scheduler* clock = nullptr;
    void onTimer() { log->push_back("tick@" + std::to_string(clock->getTimer())); }
    void onComplete() { log->push_back("complete@" + std::to_string(clock->getTimer())); }
};

}  // namespace

TEST_F(SchedulerTest, FiresDueTasksInDeadlineOrderEachAtItsOwnTime) {
    clock.callAfter(300, [&] { note("c"); });
    clock.callAfter(100, [&] { note("a"); });
    clock.callAfter(100, [&] { note("b"); });  // same deadline: scheduling order
    const auto cancelled = clock.callAfter(200, [&] { note("never"); });
    clock.cancel(cancelled);
    // One millisecond short of the first deadline. The next step of 1 lands exactly on 100, which
    // shows that a task is due when the clock equals its deadline.
    clock.advance(99);
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100"}));
    // Goes from 100 to 600 in one step, past the cancelled deadline at 200. The task at 300 still
    // logs 300, and the clock then moves on to 600.
    clock.advance(500);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100", "c@300"}));
    EXPECT_EQ(clock.getTimer(), 600);
}

TEST_F(SchedulerTest, ATaskScheduledByACallbackFiresAtItsOwnTimeInTheSameAdvance) {
    clock.callAfter(100, [&] {
        note("outer");
        // The delay counts from the callback's own time: 100 + 50 = 150, so this lands after
        // "between" at 120 although both run in one advance.
        clock.callAfter(50, [&] { note("inner"); });
        // Posted work is due at once, so it runs at 100, ahead of the timer waiting for 120.
        clock.post([&] { note("posted"); });
    });
    clock.callAfter(120, [&] { note("between"); });
    clock.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@100", "posted@100", "between@120", "inner@150"}));
}

TEST_F(SchedulerTest, FramePulseRunsOnlyWhileAHandlerNeedsIt) {
    EXPECT_FALSE(clock.framePulseRunning());
    int frames = 0;
    const auto id = clock.addFrameHandler([&] { ++frames; });
    clock.callAfter(50, [&] { note("timer"); });
    EXPECT_TRUE(clock.framePulseRunning());
    // One second of clock time gives exactly FRAME_RATE frames, with the timer at 50 running
    // between them.
    clock.advance(1000);
    EXPECT_EQ(frames, Scheduler::FRAME_RATE);
    EXPECT_EQ(log, (std::vector<std::string>{"timer@50"}));
    clock.removeFrameHandler(id);
    EXPECT_FALSE(clock.framePulseRunning());
    clock.advance(1000);
    EXPECT_EQ(frames, Scheduler::FRAME_RATE);
}

TEST_F(SchedulerTest, FramesAndTimersInterleaveByDeadline) {
    const auto id = clock.addFrameHandler([&] { note("frame"); });
    clock.callAfter(40, [&] { note("timer"); });
    // Frames fall every thirtieth of a second, at 33 and 66 in whole milliseconds. The third would
    // come at 100, outside this advance.
    clock.advance(70);
    clock.removeFrameHandler(id);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@33", "timer@40", "frame@66"}));
}

TEST_F(SchedulerTest, TheNextDeadlineIsTheEarliestWaitingTaskOrFrame) {
    EXPECT_EQ(clock.nextDeadline(), std::nullopt);
    const auto late = clock.callAfter(500, [] {});
    clock.callAfter(200, [] {});
    EXPECT_EQ(clock.nextDeadline(), 200);
    // Running the task at 200 takes it off the queue, which leaves the one at 500 as the earliest.
    clock.advance(200);
    EXPECT_EQ(clock.nextDeadline(), 500);
    const auto id = clock.addFrameHandler([] {});
    EXPECT_EQ(clock.nextDeadline(), 233);  // the first frame, a thirtieth of a second on
    clock.removeFrameHandler(id);
    clock.cancel(late);
    EXPECT_EQ(clock.nextDeadline(), std::nullopt);
}

TEST_F(SchedulerTest, AFrameHandlerMayRemoveItself) {
    platform::Scheduler::TaskId id = 0;
    int calls = 0;
    // The handler captures id by reference because the id is assigned only after addFrameHandler
    // returns; a copy would still hold 0.
    id = clock.addFrameHandler([&] {
        ++calls;
        clock.removeFrameHandler(id);
    });
    // Long enough for about fifteen frames, so a count of one proves that the removal took effect.
    clock.advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clock.framePulseRunning());
}

TEST_F(SchedulerTest, RepeatingTimerTicksCompletesAndResets) {
    TimerProbe p;
    p.log = &log;
    p.clock = &clock;
    Timer t(1000, 3);
    t.addEventListener(TimerEvent::TIMER, &p, &TimerProbe::onTimer);
    t.addEventListener(TimerEvent::TIMER_COMPLETE, &p, &TimerProbe::onComplete);
    t.start();
    clock.advance(999);
    EXPECT_TRUE(log.empty());
    clock.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@1000"}));
    // Ticks follow at 2000 and 3000, where the third uses up the repeat count. Completion is
    // reported after that tick at the same time, and nothing more happens up to 6000.
    clock.advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@1000", "tick@2000", "tick@3000", "complete@3000"}));
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
    t.start();  // already complete: stays stopped until reset
    EXPECT_FALSE(t.running());
    // The clock stands at 6000 here, so the restarted timer's first tick falls at 7000.
    t.reset();
    t.start();
    clock.advance(1000);
    EXPECT_EQ(log.back(), "tick@7000");
}

TEST_F(SchedulerTest, ATimerDestroyedByItsOwnListenerStops) {
    struct Owner : platform::Lifetime {
        std::unique_ptr<Timer> timer;
        int ticks = 0;
        void onTimer() {
            ++ticks;
            // Destroys the timer while it is still calling this listener, so the timer must not
            // use its own members once the call returns.
            timer.reset();
        }
    } owner;
    owner.timer = std::make_unique<Timer>(100);
    owner.timer->addEventListener(TimerEvent::TIMER, &owner, &Owner::onTimer);
    owner.timer->start();
    clock.advance(1000);
    EXPECT_EQ(owner.ticks, 1);
}

TEST_F(SchedulerTest, TimeoutsAndWallClock) {
    int fired = 0;
    const auto id = platform::setTimeout([&] { ++fired; }, 10);
    platform::setTimeout([&] { ++fired; }, 20);
    platform::clearTimeout(id);
    clock.advance(30);
    EXPECT_EQ(fired, 1);

    clock.setWallClock(86400000.0 * 365);  // 1971-01-01 00:00 UTC
    clock.advance(3723004);                 // 1 h 2 min 3 s 4 ms later
    const auto d = platform::Calendar::utc(clock.wallClockMs());
    EXPECT_EQ(d.year, 1971);
    // Months count from 0 while the date counts from 1. Weekdays count from Sunday as 0, which
    // makes Friday 5.
    EXPECT_EQ(d.month, 0);
    EXPECT_EQ(d.date, 1);
    EXPECT_EQ(d.day, 5);  // a Friday
    EXPECT_EQ(d.hours, 1);
    EXPECT_EQ(d.minutes, 2);
    EXPECT_EQ(d.seconds, 3);
    EXPECT_EQ(d.milliseconds, 4);
}

TEST(SchedulerRealClock, RunsUntilStoppedAndSleepsOtherwise) {
    Scheduler real(Scheduler::ClockKind::Real);
    int order = 0;
    int first = 0, second = 0;
    // Scheduled first but due later, so the posted callback gets order 1 and this one 2. Its
    // stop() is what lets run() return.
    real.callAfter(20, [&] { second = ++order; real.stop(); });
    real.post([&] { first = ++order; });
    real.run();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // A real sleep may overshoot, so only the lower bound is checked.
    EXPECT_GE(real.getTimer(), 20);
}
