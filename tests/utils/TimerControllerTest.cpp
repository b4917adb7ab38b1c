/*
 * Drives the shared once-a-second ticker with a manual clock and compares the order in which it
 * calls its handlers. Small owner types write their names to one log, and some of them add or
 * remove handlers from inside their own call. The tests cover registration order, changes during a
 * tick, stopping and restarting, and owners destroyed while still registered.
 */
#include "utils/TimerController.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kestoria::TimerController;

namespace {

// The log outlives each test, so SetUp empties it.
std::vector<std::string> calls;

// Logs its name on each tick and unregisters itself when the count reaches zero: 1 means on the
// first call, while 100 outlasts every test here.
struct Countdown : platform::Lifetime {
    Countdown(std::string n, int s) : name(std::move(n)), seconds(s) {}
    void tick() {
        calls.push_back(name);
        // Runs while the ticker is still going through its handlers, so the ticker must stand a
        // removal in the middle of a tick.
        if (--seconds == 0) TimerController::getInstance().removeTimerHander(this, &Countdown::tick);
    }
    std::string name;
    int seconds;
};

// Registers `late` on its first tick only. The pointer must be set before that tick.
struct Adder : platform::Lifetime {
    Countdown* late = nullptr;
    bool added = false;
    void tick() {
        calls.push_back("adder");
        if (!added) TimerController::getInstance().addTimerHandler(late, &Countdown::tick);
        added = true;
    }
};

// Removes the victim on every tick; from the second tick on there is nothing left to remove, which
// must do no harm.
struct Remover : platform::Lifetime {
    Countdown* victim = nullptr;
    void tick() {
        calls.push_back("remover");
        TimerController::getInstance().removeTimerHander(victim, &Countdown::tick);
    }
};

class TimerControllerTest : public testsupport::ManualClockTest {
protected:
    void SetUp() override { calls.clear(); }
    TimerController& ticker = TimerController::getInstance();
};

}  // namespace

TEST_F(TimerControllerTest, CallsHandlersOncePerTickInRegistrationOrder) {
    Countdown a("a", 100), b("b", 100);
    ticker.addTimerHandler(&a, &Countdown::tick);
    ticker.addTimerHandler(&b, &Countdown::tick);
    ticker.addTimerHandler(&a, &Countdown::tick);  // already registered
    EXPECT_TRUE(ticker.hasExit(&a, &Countdown::tick));
    // One millisecond short of the first tick.
    clock.advance(999);
    EXPECT_TRUE(calls.empty());
    clock.advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    clock.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(TimerControllerTest, RemovalAndAdditionDuringATick) {
    Countdown first("first", 1), second("second", 100), victim("victim", 100), late("late", 100);
    Remover remover;
    remover.victim = &victim;
    Adder adder;
    adder.late = &late;
    ticker.addTimerHandler(&first, &Countdown::tick);   // removes itself on its first call
    ticker.addTimerHandler(&second, &Countdown::tick);  // must not miss the tick
    ticker.addTimerHandler(&remover, &Remover::tick);
    ticker.addTimerHandler(&victim, &Countdown::tick);  // removed before its turn
    ticker.addTimerHandler(&adder, &Adder::tick);       // adds `late`, called at the end
    clock.advance(1000);
    // The victim loses its turn in the very tick that removes it, while `late` gets one in the
    // tick that adds it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "remover", "adder", "late"}));
    calls.clear();
    clock.advance(1000);
    // Neither `first` nor the victim returns, and `late` keeps its place at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "remover", "adder", "late"}));
}

TEST_F(TimerControllerTest, AHandlerAddedAfterOneRemovedItselfIsStillCalledInThatTick) {
    // The removed handler's entry is freed during the tick; the one added next must not be taken
    // for it (its storage may be reused) and skipped.
    Countdown once("once", 1), late("late", 100);
    Adder adder;
    adder.late = &late;
    ticker.addTimerHandler(&once, &Countdown::tick);
    ticker.addTimerHandler(&adder, &Adder::tick);
    clock.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "adder", "late"}));
}

TEST_F(TimerControllerTest, StopsWhenEmptyAndRestartsAFullSecondAfterTheNextRegistration) {
    Countdown a("a", 100), never("never", 1);
    ticker.removeTimerHander(&never, &Countdown::tick);  // never registered: nothing changes
    ticker.addTimerHandler(&a, &Countdown::tick);
    ticker.removeTimerHander(&never, &Countdown::tick);
    EXPECT_TRUE(ticker.running());
    // One tick falls at 1000; the 500 ms after it are lost when the last handler goes.
    clock.advance(1500);
    ticker.removeTimerHander(&a, &Countdown::tick);
    EXPECT_FALSE(ticker.running());
    clock.advance(300);  // 1800
    ticker.addTimerHandler(&a, &Countdown::tick);
    // Reaches 2799. Had the old rhythm gone on, a call would have come at 2000.
    clock.advance(999);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    clock.advance(1);  // 2800: 1000 ms after the new registration
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(TimerControllerTest, AnOwnerDestroyedWithoutRemovingIsNeverCalled) {
    auto gone = std::make_unique<Countdown>("gone", 100);
    Countdown stays("stays", 100);
    ticker.addTimerHandler(gone.get(), &Countdown::tick);
    ticker.addTimerHandler(&stays, &Countdown::tick);
    gone.reset();
    clock.advance(1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    // The dead owner's entry no longer counts after the tick.
    EXPECT_EQ(ticker.handlerCount(), 1u);
}

TEST_F(TimerControllerTest, RemovingAHandlerNeverTakesTheDeadOneOfAnEarlierOwnerAtTheSameAddress) {
    // An optional builds its value inside itself, so both owners have the same address and only
    // their lifetimes tell them apart.
    std::optional<Countdown> slot;
    slot.emplace("old", 100);
    ticker.addTimerHandler(&*slot, &Countdown::tick);
    slot.reset();  // destroyed without removing its handler
    slot.emplace("new", 100);
    ticker.addTimerHandler(&*slot, &Countdown::tick);
    // Must take the live entry: if the dead one went instead, the new owner would still be called.
    ticker.removeTimerHander(&*slot, &Countdown::tick);
    EXPECT_FALSE(ticker.hasExit(&*slot, &Countdown::tick));
    clock.advance(1000);
    EXPECT_TRUE(calls.empty());
    // An entry left by a dead owner does not keep the ticker running.
    EXPECT_FALSE(ticker.running());
}
