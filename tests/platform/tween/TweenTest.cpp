/*
 * Runs single tweens on sprites under a manual clock and compares property values at chosen times
 * with results worked out by hand. A tween reads its starting values when its delay ends, changes
 * its target on frames, then reports completion once. Tweens hold their targets weakly and can be
 * killed per target, and in both cases the completion stays silent. Several tests also check that
 * the engine drops finished tweens and lets the frame pulse stop.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Ease;
using platform::Easing;
using platform::Sprite;
using platform::Tween;
using platform::TweenEngine;
using platform::TweenProperty;

namespace {

class TweenTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(TweenTest, PositionsAtSampledTimesFollowEachEasing) {
    struct Case {
        std::string name;
        Easing ease;
        // The values are 100 times the eased fraction. At 100 ms, t is 0.1: quadIn gives 0.1
        // squared, so 1, and quadOut gives 1 - 0.9 squared, so 19. At 500 ms, circOut gives sqrt(1
        // - 0.25), so 86.602540.
        double at100, at500, at900;  // x of a 0 -> 100 move over 1000 ms
    };
    const std::vector<Case> cases = {
        {"linear", Ease::linear, 10, 50, 90},
        {"quadIn", Ease::quadIn, 1, 25, 81},
        {"quadOut", Ease::quadOut, 19, 75, 99},
        {"circIn", Ease::circIn, 0.501256, 13.397460, 56.411011},
        {"circOut", Ease::circOut, 43.588989, 86.602540, 99.498744},
    };
    for (const Case& c : cases) {
        auto box = std::make_shared<Sprite>();
        int completions = 0;
        Tween::to(box, 1000, {.to = {{TweenProperty::x(), 100}}, .ease = c.ease, .onComplete = [&] { ++completions; }});
        EXPECT_EQ(box->x(), 0) << c.name << ": nothing moves before the first frame";
        advance(100);
        EXPECT_NEAR(box->x(), c.at100, 1e-5) << c.name;
        advance(400);
        EXPECT_NEAR(box->x(), c.at500, 1e-5) << c.name;
        advance(400);
        EXPECT_NEAR(box->x(), c.at900, 1e-5) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
        advance(100);
        EXPECT_EQ(box->x(), 100) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
        // Runs well past the end to show that completion is not reported twice.
        advance(1000);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_FALSE(clock.framePulseRunning()) << c.name << ": an idle engine holds no frames";
    }
}

TEST_F(TweenTest, MovesSeveralPropertiesFromWhereTheyStandWhenTheDelayEnds) {
    auto board = std::make_shared<Sprite>();
    board->setY(300);
    board->setAlpha(0);
    Tween::to(board, 600, {.to = {{TweenProperty::y(), 250}, {TweenProperty::alpha(), 1}},
                           .delayMs = 200,
                           .ease = Ease::linear});
    advance(100);
    EXPECT_EQ(board->y(), 300);
    board->setY(350);  // moved during the wait: the tween starts from here
    // The clock is now at 500, which is 300 ms into a 600 ms move. Halfway from 350 to 250 is 300,
    // and halfway from 0 to 1 is 0.5.
    advance(400);
    EXPECT_DOUBLE_EQ(board->y(), 300);
    EXPECT_DOUBLE_EQ(board->alpha(), 0.5);
    // Reaches 800, the 200 of delay plus the 600 of movement, where the end values have to be
    // exact.
    advance(300);
    EXPECT_EQ(board->y(), 250);
    EXPECT_EQ(board->alpha(), 1);
}

TEST_F(TweenTest, DefaultsToQuadraticEaseOutAndZeroLengthArrivesOnTheNextFrame) {
    auto shot = std::make_shared<Sprite>();
    Tween::to(shot, 1000, {.to = {{TweenProperty::x(), 100}}});
    auto snap = std::make_shared<Sprite>();
    bool arrived = false;
    // A duration of 0 still waits for a frame, so the caller can finish its own work before the
    // completion runs.
    Tween::to(snap, 0, {.to = {{TweenProperty::scaleX(), -1}}, .onComplete = [&] { arrived = true; }});
    EXPECT_FALSE(arrived);
    advance(500);
    // With no easing given, half the time covers 1 - 0.5 squared = 0.75 of the way.
    EXPECT_DOUBLE_EQ(shot->x(), 75);
    EXPECT_EQ(snap->scaleX(), -1);
    EXPECT_TRUE(arrived);
}

TEST_F(TweenTest, KillTweensOfStopsThatObjectsTweensOnlyWithoutCompleting) {
    auto army = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    std::vector<std::string> done;
    Tween::to(army, 2000, {.to = {{TweenProperty::x(), 200}}, .ease = Ease::linear, .onComplete = [&] { done.push_back("walk"); }});
    // A second tween on the same target but another property. It runs beside the walk, and both
    // have to stop on one kill.
    Tween::to(army, 2000, {.to = {{TweenProperty::alpha(), 0}}, .onComplete = [&] { done.push_back("fade"); }});
    Tween::to(other, 1000, {.to = {{TweenProperty::x(), 10}}, .onComplete = [&] { done.push_back("other"); }});
    advance(1000);
    EXPECT_DOUBLE_EQ(army->x(), 100);

    // Both tweens are halfway through their 2000 ms. Killing them leaves x at 100 and alpha at its
    // value of that moment; neither jumps to its end or back to its start.
    Tween::killTweensOf(*army);
    EXPECT_EQ(TweenEngine::instance().running(), 0u);  // the other one completed at 1000
    // A new movement replaces the old one: from where the army stands.
    Tween::to(army, 200, {.to = {{TweenProperty::x(), 105}}, .ease = Ease::linear});
    advance(3000);
    EXPECT_EQ(army->x(), 105);
    // The fade stayed where the kill left it. Had it gone on, it would have reached 0 and added
    // "fade" to the list.
    EXPECT_LT(army->alpha(), 1);
    EXPECT_EQ(done, (std::vector<std::string>{"other"}));
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneStopsWithoutTouchingIt) {
    auto effect = std::make_shared<Sprite>();
    bool completed = false;
    // The completion holds the target weakly, as callers must.
    Tween::to(effect, 500, {.to = {{TweenProperty::alpha(), 0}},
                            .onComplete = [&, weak = std::weak_ptr<Sprite>(effect)] {
                                completed = true;
                                if (auto e = weak.lock()) e->setVisible(false);
                            }});
    advance(100);
    // Watching through a weak pointer proves that the reset below frees the sprite, which it could
    // not if the tween owned it.
    std::weak_ptr<Sprite> watch = effect;
    effect.reset();  // the tween does not keep it alive
    EXPECT_TRUE(watch.expired());
    advance(1000);  // a touch of the freed object would be reported by the address sanitizer
    EXPECT_FALSE(completed);
    // The orphaned tween must also leave the engine, or it would keep the frame pulse running for
    // nothing.
    EXPECT_EQ(TweenEngine::instance().running(), 0u);
    EXPECT_FALSE(clock.framePulseRunning());
}

TEST_F(TweenTest, ACompletionCanStartTheNextMoveOfItsTarget) {
    auto unit = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weak = unit;
    Tween::to(unit, 200, {.to = {{TweenProperty::x(), -5}},
                          .ease = Ease::linear,
                          .onComplete = [weak] {
                              if (auto u = weak.lock()) {
                                  // The kill has to come before the new tween is made, since it
                                  // would otherwise stop that one too.
                                  Tween::killTweensOf(*u);  // its own tween, already ended
                                  Tween::to(u, 200, {.to = {{TweenProperty::x(), 0}}, .ease = Ease::linear});
                              }
                          }});
    advance(200);
    EXPECT_EQ(unit->x(), -5);
    // The second move began at 200, inside the completion, so at 300 it is halfway from -5 to 0.
    advance(100);
    EXPECT_DOUBLE_EQ(unit->x(), -2.5);
    advance(100);
    EXPECT_EQ(unit->x(), 0);
}

TEST_F(TweenTest, AnyNumericPropertyOfADisplayClass) {
    class Gauge : public Sprite {
    public:
        [[nodiscard]] double level() const { return level_; }
        void setLevel(double v) { level_ = v; }

    private:
        double level_ = 10;
    };
    auto gauge = std::make_shared<Gauge>();
    auto plain = std::make_shared<Sprite>();
    // Builds a property from a getter and setter pair, so a class outside the platform can be
    // tweened without registering anything.
    const auto level = TweenProperty::of(&Gauge::level, &Gauge::setLevel);
    Tween::to(gauge, 100, {.to = {{level, 20}}});
    // A plain Sprite is no Gauge, so the level entry does not apply to it. The rotation in the
    // same list still has to reach 90.
    Tween::to(plain, 100, {.to = {{level, 20}, {TweenProperty::rotation(), 90}}});
    advance(100);
    EXPECT_EQ(gauge->level(), 20);
    EXPECT_EQ(plain->rotation(), 90);  // the foreign property is skipped, the rest moves
}
