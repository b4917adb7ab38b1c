#include "platform/display/MovieClip.h"

#include "platform/display/Stage.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::MovieClip;
using platform::Sprite;

namespace {

constexpr int ONE_FRAME = 34;  // a little over 1000 / 30 ms

std::vector<std::string> childNames(const MovieClip& clip) {
    std::vector<std::string> names;
    for (int i = 0; i < clip.numChildren(); ++i) names.push_back(clip.getChildAt(i)->name());
    return names;
}

// A 5-frame clip labelled "up" (1), "over" (2), "down" (3) and "end" (5), with a background on
// every frame, art on frames 1-2 and 4-5, and a glow on frames 2-3.
std::shared_ptr<MovieClip> makeClip() {
    auto clip = std::make_shared<MovieClip>();
    clip->setTotalFrames(5);
    clip->addFrameLabel("up", 1);
    clip->addFrameLabel("over", 2);
    clip->addFrameLabel("down", 3);
    clip->addFrameLabel("end", 5);
    clip->addTimelineChild(testsupport::box("bg", 0, 0, 10, 10), 1, 5);
    clip->addTimelineChild(testsupport::box("art", 0, 0, 10, 10), 1, 2);
    clip->addTimelineChild(testsupport::box("glow", 0, 0, 10, 10), 2, 3);
    clip->addTimelineChild(testsupport::box("art2", 0, 0, 10, 10), 4, 5);
    return clip;
}

class MovieClipTest : public testsupport::StageTest {};

}  // namespace

TEST_F(MovieClipTest, JumpsByNumberAndLabelAndClamps) {
    auto clip = makeClip();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_TRUE(clip->isPlaying());

    struct Step {
        std::function<void()> go;
        int frame;
        std::string label;
    };
    const Step steps[] = {
        {[&] { clip->gotoAndStop(3); }, 3, "down"},
        {[&] { clip->gotoAndStop("over"); }, 2, "over"},
        {[&] { clip->gotoAndStop(4); }, 4, "down"},  // the nearest label before it
        {[&] { clip->gotoAndStop(99); }, 5, "end"},   // past the last frame
        {[&] { clip->gotoAndStop(0); }, 1, "up"},
        {[&] { clip->gotoAndStop(-3); }, 1, "up"},
    };
    for (const auto& s : steps) {
        s.go();
        EXPECT_EQ(clip->currentFrame(), s.frame);
        EXPECT_EQ(clip->currentLabel(), s.label);
        EXPECT_FALSE(clip->isPlaying());
    }
    EXPECT_THROW(clip->gotoAndStop("missing"), std::invalid_argument);
    EXPECT_THROW(clip->gotoAndPlay("missing"), std::invalid_argument);
    EXPECT_EQ(clip->currentFrame(), 1);
    ASSERT_EQ(clip->currentLabels().size(), 4u);
    EXPECT_EQ(clip->currentLabels()[3].name, "end");
    EXPECT_EQ(clip->currentLabels()[3].frame, 5);

    EXPECT_THROW(clip->addFrameLabel("late", 6), std::invalid_argument);
    EXPECT_THROW(clip->setTotalFrames(0), std::invalid_argument);
    EXPECT_THROW(clip->addTimelineChild(testsupport::box("x", 0, 0, 1, 1), 3, 2), std::invalid_argument);
}

TEST_F(MovieClipTest, EachFrameShowsItsOwnChildren) {
    auto clip = makeClip();
    auto label = clip->addChild(testsupport::box("label", 0, 0, 10, 10));  // added by code
    const auto art = clip->getChildByName("art");
    const std::vector<std::vector<std::string>> frames = {
        {"bg", "art", "label"},
        {"bg", "art", "glow", "label"},
        {"bg", "glow", "label"},
        {"bg", "art2", "label"},
        {"bg", "art2", "label"},
    };
    for (int f = 1; f <= 5; ++f) {
        clip->gotoAndStop(f);
        EXPECT_EQ(childNames(*clip), frames[static_cast<std::size_t>(f - 1)]) << "frame " << f;
    }
    // Coming back shows the same instance, under the children added by code.
    clip->gotoAndStop("up");
    EXPECT_EQ(clip->getChildByName("art"), art);
    EXPECT_EQ(childNames(*clip), frames[0]);
}

TEST_F(MovieClipTest, ATimelineChildThatCodeRemovesStaysRemoved) {
    auto clip = makeClip();
    clip->removeChild(clip->getChildByName("art").get());
    clip->gotoAndStop(3);
    clip->gotoAndStop(1);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg"}));

    // Put elsewhere by code, it stays there.
    auto glowHost = std::make_shared<Sprite>();
    clip->gotoAndStop(2);
    glowHost->addChild(clip->getChildByName("glow"));
    clip->gotoAndStop(3);
    EXPECT_EQ(glowHost->numChildren(), 1);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg"}));
}

TEST_F(MovieClipTest, PlaysOnTheFramePulseOnlyWhileOnTheStage) {
    auto clip = makeClip();
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 1);  // off the stage it holds its frame
    EXPECT_FALSE(clock.framePulseRunning());

    stage->addChild(clip);
    EXPECT_TRUE(clock.framePulseRunning());
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"bg", "art", "glow"}));
    advance(3 * ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 5);
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 1);  // loops

    clip->stop();
    EXPECT_FALSE(clock.framePulseRunning());
    advance(5 * ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndPlay("down");
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 4);
    stage->removeChild(clip.get());
    EXPECT_FALSE(clock.framePulseRunning());
    EXPECT_TRUE(clip->isPlaying());

    // A playing clip inside a subtree that joins the stage starts moving too.
    auto holder = std::make_shared<Sprite>();
    holder->addChild(clip);
    stage->addChild(holder);
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 5);

    // A one-frame clip never needs a frame.
    stage->removeChild(holder.get());
    stage->addChild(std::make_shared<MovieClip>());
    EXPECT_FALSE(clock.framePulseRunning());
}

TEST_F(MovieClipTest, ASegmentRunStopsOnTheFrameBeforeTheNextLabelAndRestsThePulse) {
    // {where it starts, the frame it stops on}: "up" and "over" are one frame long, "down" runs
    // to frame 4, an unlabelled frame 4 stops before "end", and "end" stops on the last frame.
    struct Case {
        int from;
        int stopsOn;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{4, 4}, Case{5, 5}}) {
        auto clip = makeClip();
        stage->addChild(clip);
        clip->playSegment(c.from);
        advance(6 * ONE_FRAME);
        EXPECT_EQ(clip->currentFrame(), c.stopsOn) << "from " << c.from;
        EXPECT_FALSE(clip->isPlaying()) << "from " << c.from;
        EXPECT_FALSE(clock.framePulseRunning()) << "from " << c.from;
        stage->removeChild(clip.get());
    }
    // By label, and a plain play afterwards loops again.
    auto clip = makeClip();
    stage->addChild(clip);
    clip->playSegment("down");
    EXPECT_TRUE(clip->isPlaying());
    advance(2 * ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay("end");
    advance(ONE_FRAME);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
}

namespace {

// Arms hooks the way a battle screen does: a one-shot effect takes itself down on its last frame.
struct Effects : platform::Lifetime {
    void arm(const std::shared_ptr<MovieClip>& clip) {
        std::weak_ptr<MovieClip> weak = clip;
        clip->setFrameHook(clip->totalFrames(), [this, weak] {
            ++ends;
            if (auto c = weak.lock()) {
                c->stop();
                if (c->parent()) c->parent()->removeChild(c.get());
            }
        });
    }
    int ends = 0;
};

}  // namespace

TEST_F(MovieClipTest, FrameHooksRunOnEnteringTheirFrame) {
    auto clip = makeClip();
    std::vector<std::string> calls;
    clip->setFrameHook(3, [&] { calls.push_back("3:" + std::to_string(clip->numChildren())); });
    clip->setFrameHook(1, [&] { calls.push_back("1"); });

    clip->gotoAndStop(3);  // by a jump, after the frame's children are in place
    clip->gotoAndStop(3);  // the frame already shown: nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"3:2"}));

    stage->addChild(clip);
    clip->play();
    advance(3 * ONE_FRAME);  // 4, 5, then 1 by looping
    EXPECT_EQ(calls, (std::vector<std::string>{"3:2", "1"}));
    advance(2 * ONE_FRAME);
    EXPECT_EQ(calls, (std::vector<std::string>{"3:2", "1", "3:2"}));

    clip->clearFrameHook(3);
    clip->setFrameHook(1, nullptr);
    advance(5 * ONE_FRAME);
    EXPECT_EQ(calls.size(), 3u);

    // A hook that stops the clip and takes it off the stage.
    Effects effects;
    auto effect = makeClip();
    effects.arm(effect);
    stage->addChild(effect);
    effect.reset();
    advance(4 * ONE_FRAME);
    EXPECT_EQ(effects.ends, 1);
    EXPECT_EQ(stage->numChildren(), 1);  // only the first clip is left
    stage->removeChild(clip.get());
    EXPECT_FALSE(clock.framePulseRunning());
}

TEST_F(MovieClipTest, ChildClipsCanBeWalkedAndPlayed) {
    // A unit clip whose figures each play their own timeline.
    auto unit = std::make_shared<MovieClip>();
    for (int i = 1; i <= 3; ++i) {
        auto figure = makeClip();
        figure->setName("A_" + std::to_string(i));
        figure->gotoAndStop(1);
        unit->addChild(figure);
    }
    stage->addChild(unit);
    for (int i = 0; i < unit->numChildren(); ++i) {
        if (auto figure = std::dynamic_pointer_cast<MovieClip>(unit->getChildAt(i))) figure->gotoAndPlay("over");
    }
    advance(ONE_FRAME);
    for (int i = 0; i < unit->numChildren(); ++i) {
        EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(unit->getChildAt(i))->currentFrame(), 3);
    }
}
