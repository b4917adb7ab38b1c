/*
 * Checks that enter-frame events follow a clock pulse that runs just while somebody listens.
 * Tickers listen on themselves and count frames, and the tests advance the fixture's clock by
 * hand, at 30 frames a second. Delivery goes straight to the listening object, on the stage or off
 * it, with no route through its parents.
 */
#include "platform/display/FramePulse.h"

#include "platform/display/Sprite.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Event;
using platform::Sprite;

namespace {

// Counts its own enter-frame events; it may also listen on other objects.
class Ticker : public Sprite {
public:
    void listen() { addEventListener(Event::ENTER_FRAME, this, &Ticker::onFrame); }
    void unlisten() { removeEventListener(Event::ENTER_FRAME, this, &Ticker::onFrame); }
    void onFrame() {
        ++frames;
        // Runs on every frame of this ticker, so the partner's listener is added again and again;
        // it must still be called once per pulse.
        if (partner) partner->listen();
    }
    int frames = 0;
    std::shared_ptr<Ticker> partner;  // starts listening during this one's frame
};

class FramePulseTest : public testsupport::StageTest {};

}  // namespace

TEST_F(FramePulseTest, EnterFrameRunsOnThePulseOnlyWhileSomeoneListens) {
    auto onStage = stage->addChild(std::make_shared<Ticker>());
    auto offStage = std::make_shared<Ticker>();
    EXPECT_FALSE(clock.framePulseRunning());

    onStage->listen();
    offStage->listen();
    EXPECT_TRUE(clock.framePulseRunning());
    advance(1000);
    EXPECT_EQ(onStage->frames, 30);
    EXPECT_EQ(offStage->frames, 30);  // on the stage or not

    onStage->unlisten();
    advance(100);
    EXPECT_EQ(onStage->frames, 30);
    EXPECT_TRUE(clock.framePulseRunning());
    // Drops the last reference to the last listener, and the pulse must stop without an unlisten()
    // call.
    offStage.reset();  // dying unregisters it
    EXPECT_FALSE(clock.framePulseRunning());
}

TEST_F(FramePulseTest, EnterFrameGoesStraightToTheObject) {
    struct Capture : platform::Lifetime {
        void onFrame() { ++seen; }
        int seen = 0;
    } capture;
    auto parent = stage->addChild(std::make_shared<Sprite>());
    auto child = parent->addChild(std::make_shared<Ticker>());
    parent->addEventListener(Event::ENTER_FRAME, &capture, &Capture::onFrame, true);
    child->listen();
    advance(100);
    // A frame takes about 33.3 ms, so 100 ms holds three.
    EXPECT_EQ(child->frames, 3);
    EXPECT_EQ(capture.seen, 0);  // the parent's capture listener is not on the child's route
}

TEST_F(FramePulseTest, AListenerAddedDuringAPulseWaitsForTheNext) {
    auto first = std::make_shared<Ticker>();
    auto second = std::make_shared<Ticker>();
    first->partner = second;
    first->listen();
    // 34 ms just passes the first pulse at 33.3 ms, and the next 34 ms reach 68, past the second
    // at 66.7, so each step gives exactly one.
    advance(34);
    EXPECT_EQ(first->frames, 1);
    // The second ticker was registered while this pulse was being delivered and must not be called
    // by it.
    EXPECT_EQ(second->frames, 0);
    advance(34);
    EXPECT_EQ(second->frames, 1);
}
