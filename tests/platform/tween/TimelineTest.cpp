/*
 * Chains tweens into timelines and samples the sprites while a manual clock advances. Each tween
 * starts when the one before it has ended, and the timeline reports completion after its last
 * tween. Killing or releasing targets removes their tweens, and a timeline with none left ends as
 * killed, without calling its completion.
 */
#include "platform/tween/Timeline.h"

#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using platform::Ease;
using platform::Sprite;
using platform::Timeline;
using platform::Tween;
using platform::TweenEngine;
using platform::TweenProperty;

namespace {

class TimelineTest : public testsupport::ManualClockTest {
protected:
    std::vector<std::string> log;
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.getTimer())); }
};

}  // namespace

TEST_F(TimelineTest, TweensRunOneAfterAnotherEachFromWhereTheLastLeftOff) {
    auto parent = std::make_shared<Sprite>();
    auto board = parent->addChild(std::make_shared<Sprite>());
    board->setY(300);
    board->setAlpha(0);
    std::weak_ptr<Sprite> weak = board;
    auto timeline = Timeline::create({.onComplete = [&] { note("timeline"); }});
    timeline->to(board, 500, {.to = {{TweenProperty::y(), 250}, {TweenProperty::alpha(), 1}},
                              .ease = Ease::circIn,
                              .onComplete = [&] { note("risen"); }})
        .to(board, 2000, {.to = {{TweenProperty::alpha(), 0}},
                          .delayMs = 100,
                          .ease = Ease::circIn,
                          .onComplete = [&, weak] {
                              note("faded");
                              // The callback holds the board weakly, so the timeline does not keep
                              // its own target alive. The test's own pointer keeps the board valid
                              // after its parent lets go.
                              if (auto b = weak.lock()) b->parent()->removeChild(b.get());
                          }});
    // 500 for the rise, 100 of delay and 2000 for the fade.
    EXPECT_EQ(timeline->durationMs(), 2600);

    advance(500);
    EXPECT_EQ(board->y(), 250);
    EXPECT_EQ(board->alpha(), 1);
    advance(100);  // the second tween's delay
    EXPECT_EQ(board->alpha(), 1);
    advance(1000);
    // Halfway through the fade, circIn gives 1 - sqrt(1 - 0.25), about 0.134, so alpha is about
    // 0.866. The fade starts from the 1 left by the first tween, not from the 0 set when the
    // timeline was built.
    EXPECT_NEAR(board->alpha(), 1 - (1 - std::sqrt(0.75)), 1e-9);
    advance(1000);
    EXPECT_EQ(board->alpha(), 0);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"risen@500", "faded@2600", "timeline@2600"}));
}

TEST_F(TimelineTest, KillingTheTweensOfATargetStopsItsPartOfATimeline) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto both = Timeline::create({.onComplete = [&] { note("both"); }});
    both->to(a, 100, {.to = {{TweenProperty::x(), 10}}, .onComplete = [&] { note("a"); }})
        .to(b, 100, {.to = {{TweenProperty::x(), 10}}, .onComplete = [&] { note("b"); }});
    auto onlyA = Timeline::create({.delayMs = 50, .onComplete = [&] { note("onlyA"); }});
    onlyA->to(a, 100, {.to = {{TweenProperty::y(), 10}}});

    // At 50 the first tween of "both" is halfway through its time, while "onlyA" has only just
    // used up its delay, so y has not moved.
    advance(50);
    Tween::killTweensOf(*a);
    EXPECT_TRUE(onlyA->killed());  // nothing of it is left
    // The tween of b is still to come, so this timeline lives on. The killed tween keeps its time
    // slot: b runs from 100 to 200, as the log shows.
    EXPECT_TRUE(both->active());
    advance(500);
    EXPECT_LT(a->x(), 10);
    EXPECT_EQ(a->y(), 0);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"b@200", "both@200"}));
}

TEST_F(TimelineTest, ATimelineWhoseTargetsAreAllGoneStopsWithoutCompleting) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto timeline = Timeline::create({.onComplete = [&] { note("timeline"); }});
    timeline->to(a, 100, {.to = {{TweenProperty::x(), 10}}, .onComplete = [&] { note("a"); }})
        .to(b, 100, {.to = {{TweenProperty::x(), 10}}, .onComplete = [&] { note("b"); }});
    advance(50);
    // These are the last owning pointers. The timeline holds its targets weakly, so both sprites
    // are destroyed here, one in mid-move and one before its turn.
    a.reset();
    b.reset();
    advance(500);
    EXPECT_TRUE(timeline->killed());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenEngine::instance().running(), 0u);
}
