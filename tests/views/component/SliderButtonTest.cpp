/*
 * Checks a slider that turns the knob's place on its track into a whole number from 0 to 100. The
 * simulated pointer taps or drags, and the tests compare the knob's x, the slider's value and the
 * list of values its change events carried. Pointer input raises events, while writing the value
 * from code moves the knob silently. During a drag the slider listens on the stage, so it follows
 * the pointer outside its own area until the release.
 */
#include "views/component/SliderButton.h"

#include "events/SliderEvent.h"
#include "platform/events/MouseEvent.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kestoria::SliderButton;
using kestoria::SliderEvent;

namespace {

// Keeps each event's value in order, repeats included, so a test sees how many events came as well
// as what they carried.
struct Values : platform::Lifetime {
    void onChange(SliderEvent& e) { seen.push_back(e.getValue()); }
    std::vector<int> seen;
};

// A 200-wide track with a 20-wide knob, the slider at x 100 of the stage: the knob travels 180.
class SliderButtonTest : public testsupport::StageTest {
protected:
    SliderButtonTest() {
        skin->setX(100);
        skin->setY(50);
        skin->addChild(testsupport::box("bgMc", 0, 0, 200, 20));
        skin->addChild(testsupport::box("maskMc", 0, 0, 20, 20));
        stage->addChild(skin);
        slider = std::make_unique<SliderButton>(skin);
        slider->addEventListener(SliderEvent::SLIDER_CHANGE, &values, &Values::onChange);
    }

    [[nodiscard]] double knobX() const { return skin->getChildByName("maskMc")->x(); }
    // A point of the slider's row, `x` pixels from its origin.
    static platform::Point at(double x) { return {100 + x, 60}; }

    std::shared_ptr<platform::Sprite> skin = std::make_shared<platform::Sprite>();
    std::unique_ptr<SliderButton> slider;
    Values values;
};

}  // namespace

TEST_F(SliderButtonTest, ATapOnTheTrackPutsTheKnobsLeftEdgeUnderThePointerAndRaisesItsValue) {
    // The value is the knob's share of its 180 pixels with the fraction cut: 30 gives 16.7, so 16,
    // and 2 gives 1.1, so 1. A tap at 199 is held to 180.
    const struct {
        double x;
        double knob;
        int value;
    } cases[] = {
        {90, 90, 50}, {199, 180, 100}, {30, 30, 16}, {2, 2, 1},  // each clear of the knob as it stands
    };
    for (const auto& c : cases) {
        values.seen.clear();
        ui.tapAt(at(c.x));
        EXPECT_EQ(knobX(), c.knob) << c.x;
        EXPECT_EQ(slider->value(), c.value) << c.x;
        EXPECT_EQ(values.seen, std::vector<int>{c.value}) << c.x;
        EXPECT_FALSE(slider->dragging()) << "a tap on the track starts no drag";
    }
}

TEST_F(SliderButtonTest, ADragOnTheKnobFollowsEveryMoveOnTheStageHeldToTheTrackUntilTheRelease) {
    ui.pressAt(at(10));
    EXPECT_TRUE(slider->dragging());
    EXPECT_TRUE(values.seen.empty()) << "the press itself moves nothing";
    // The knob's left edge goes to the pointer and the grab point is not kept: grabbed at 10 and
    // moved to 90, the knob stands at 90 with value 50, not at 80 with 44.
    ui.moveTo(at(90));
    ui.moveTo({900, 600});  // far off the slider, still on the stage
    EXPECT_EQ(knobX(), 180);
    // Changes the height alone, which gives the second 100 in the list below.
    ui.moveTo({900, 10});
    ui.moveTo({0, 300});
    EXPECT_EQ(knobX(), 0);
    EXPECT_EQ(values.seen, (std::vector<int>{50, 100, 100, 0})) << "every move raises, also without a change";

    ui.release();
    EXPECT_FALSE(slider->dragging());
    ui.moveTo(at(120));
    EXPECT_EQ(knobX(), 0);
    EXPECT_EQ(values.seen.size(), 4u);
}

TEST_F(SliderButtonTest, WritingTheValueHoldsItTo0To100AndRaisesNothing) {
    // The reverse sum, value x 180 / 100, after holding the value to its range: 25 puts the knob
    // at 45, and 150 counts as 100.
    const struct {
        int write;
        int value;
        double knob;
    } cases[] = {{150, 100, 180}, {50, 50, 90}, {-5, 0, 0}, {25, 25, 45}};
    for (const auto& c : cases) {
        slider->setValue(c.write);
        EXPECT_EQ(slider->value(), c.value) << c.write;
        EXPECT_EQ(knobX(), c.knob) << c.write;
    }
    EXPECT_TRUE(values.seen.empty());
}

TEST_F(SliderButtonTest, DestroyingTheSliderMidDragEndsTheDragAndLeavesTheStage) {
    ui.pressAt(at(10));
    // Makes sure the drag did put a listener on the stage, or its absence below would prove
    // nothing.
    ASSERT_TRUE(stage->hasEventListener(platform::MouseEvent::MOUSE_MOVE));
    slider->destroy();
    EXPECT_FALSE(slider->dragging());
    EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_UP));
    ui.moveTo(at(150));
    ui.release();
    EXPECT_EQ(knobX(), 0);
    EXPECT_TRUE(values.seen.empty());
}

TEST_F(SliderButtonTest, AKnobAsWideAsTheTrackStaysAtZero) {
    // No travel is left, 200 - 200, so the value must come out as 0 without a division by zero.
    // The wide knob also makes the press at 150 start a drag, and the one event comes from the
    // move.
    skin->getChildByName("maskMc")->setWidth(200);
    ui.pressAt(at(150));
    ui.moveTo(at(170));
    EXPECT_EQ(knobX(), 0);
    EXPECT_EQ(values.seen, std::vector<int>{0});
}
