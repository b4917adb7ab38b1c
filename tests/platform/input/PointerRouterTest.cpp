/*
 * Drives a small display tree with simulated presses, moves, swipes and wheel turns, and checks
 * which objects hear which events and in what order. Listeners write a line per call into a log,
 * so comparing the whole log pins order, phase and the absence of extra events at once. A test
 * adds its listeners before it moves the pointer, and clears the log between steps, while the
 * pointer's place and the tree carry over.
 */
#include "platform/input/PointerRouter.h"

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TransformGestureEvent.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DisplayObject;
using platform::Event;
using platform::EventPhase;
using platform::MouseEvent;
using platform::Point;
using platform::Sprite;
using platform::TransformGestureEvent;

namespace {

// The phase's numeric value is the index, so the names have to stay in the order of the enum's
// values, 0 to 3.
const char* phaseName(EventPhase p) {
    static const char* const NAMES[] = {"none", "capture", "target", "bubble"};
    return NAMES[static_cast<int>(p)];
}

// Writes "type@object:phase" (and what it needs of the event) into one shared log.
struct Log : platform::Lifetime {
    void onMouse(MouseEvent& e) {
        std::string line = e.type() + "@" + e.currentTargetAs<DisplayObject>()->name() + ":" + phaseName(e.eventPhase());
        if (e.eventPhase() == EventPhase::AtTarget) {
            line += " local " + std::to_string(static_cast<int>(e.localX())) + "," +
                    std::to_string(static_cast<int>(e.localY()));
        }
        lines.push_back(line);
    }
    void onRelated(MouseEvent& e) {
        // The cast gives null both for no related object and for one that is not a display object.
        const auto* related = dynamic_cast<const DisplayObject*>(e.relatedObject());
        lines.push_back(e.type() + "@" + e.currentTargetAs<DisplayObject>()->name() + " from/to " +
                        (related ? related->name() : "none"));
    }
    void onSwipe(TransformGestureEvent& e) {
        lines.push_back("swipe@" + e.currentTargetAs<DisplayObject>()->name() + " target " +
                        e.targetAs<DisplayObject>()->name() + " " + std::to_string(e.offsetX()) + "," +
                        std::to_string(e.offsetY()));
    }
    void onStop(Event& e) {
        lines.push_back(e.type() + "@" + e.currentTargetAs<DisplayObject>()->name() + " stopped");
        e.stopPropagation();
    }
    std::vector<std::string> lines;
};

// stage > root > panel (100,100 300x300) > button (50,50 100x50); also a second button.
class PointerRouterTest : public testsupport::StageTest {
protected:
    // Stage positions follow from the nesting: the button starts at (150, 150) with its centre at
    // (200, 175), the other one at (150, 300) with its centre at (200, 325). Both are 100x50, so
    // the centre of either is 50,25 in its own coordinates.
    PointerRouterTest() {
        stage->setName("stage");
        root->setName("root");
        stage->addChild(root);
        root->addChild(panel);
        panel->addChild(button);
        panel->addChild(other);
    }
    void listen(DisplayObject& o, std::string_view type, bool capture = false) {
        o.addEventListener(type, &log, &Log::onMouse, capture);
    }
    void listenAlongTheRoute(std::string_view type) {
        // The element type is spelled out because stage and sprite pointers differ in type, and a
        // bare braced list would not deduce a common one.
        for (DisplayObject* o : std::initializer_list<DisplayObject*>{stage.get(), root.get(), panel.get(), button.get()}) {
            // The button gets both listeners too, yet a click aimed at it logs a single target
            // line.
            listen(*o, type, true);
            listen(*o, type, false);
        }
    }
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = testsupport::box("panel", 100, 100, 300, 300);
    std::shared_ptr<Sprite> button = testsupport::box("button", 50, 50, 100, 50);
    std::shared_ptr<Sprite> other = testsupport::box("other", 50, 200, 100, 50);
    Log log;
};

}  // namespace

TEST_F(PointerRouterTest, ATapOnANestedChildRunsCaptureTargetAndBubble) {
    listenAlongTheRoute(MouseEvent::CLICK);
    ui.tap(*button);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click@stage:capture", "click@root:capture", "click@panel:capture",
                                                   "click@button:target local 50,25", "click@panel:bubble",
                                                   "click@root:bubble", "click@stage:bubble"}));
}

TEST_F(PointerRouterTest, DownUpAndClickComeInThatOrder) {
    for (auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) listen(*button, type);
    ui.tap(*button);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseDown@button:target local 50,25",
                                                   "mouseUp@button:target local 50,25",
                                                   "click@button:target local 50,25"}));
}

TEST_F(PointerRouterTest, AContainerCatchingTapsInCaptureKeepsThemFromTheChild) {
    // The last argument makes this a capture listener: it runs on the way down, before the button,
    // and its stop also cancels the bubbling that root listens for.
    panel->addEventListener(MouseEvent::CLICK, &log, &Log::onStop, true);
    listen(*button, MouseEvent::CLICK);
    listen(*root, MouseEvent::CLICK);
    ui.tap(*button);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click@panel stopped"}));
}

TEST_F(PointerRouterTest, AClickNeedsTheDownAndTheUpOnTheSameObject) {
    // The panel would hear a click on either button by bubbling, so an empty log shows that
    // neither got one; sharing a parent is not enough.
    listen(*panel, MouseEvent::CLICK);
    ui.press(*button);
    ui.moveTo(ui.centreOf(*other));
    ui.release();
    EXPECT_TRUE(log.lines.empty());

    // Leaving and coming back before the release still clicks.
    ui.press(*button);
    ui.moveTo({700, 500});
    ui.moveTo(ui.centreOf(*button));
    ui.release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click@panel:bubble"}));

    // The pressed object is off the stage at the release: no click. Put back in time, it is
    // still the object that took the down.
    log.lines.clear();
    ui.press(*button);
    // The fixture's shared pointer keeps the button alive while it is off the tree, so the same
    // object can be put back.
    panel->removeChild(button.get());
    ui.release();
    EXPECT_TRUE(log.lines.empty());
    // The release above ended that press, so putting the button back raises nothing by itself; a
    // click needs a new press.
    panel->addChild(button);
    ui.press(*button);
    panel->removeChild(button.get());
    panel->addChild(button);
    ui.release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click@panel:bubble"}));
}

TEST_F(PointerRouterTest, TheStageHearsEveryMoveAndUp) {
    listen(*stage, MouseEvent::MOUSE_MOVE);
    listen(*stage, MouseEvent::MOUSE_UP);
    ui.press(*button);
    ui.moveTo(ui.centreOf(*other));
    ui.moveTo({900, 600});  // over nothing: the stage is the target
    ui.release();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseMove@stage:bubble", "mouseMove@stage:target local 900,600",
                                                   "mouseUp@stage:target local 900,600"}));
}

TEST_F(PointerRouterTest, OverOutAndRollFollowThePointer) {
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{panel.get(), button.get(), other.get()}) {
        for (auto type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT}) {
            o->addEventListener(type, &log, &Log::onRelated);
        }
    }
    // Parks the pointer over the bare stage, so that the next hover enters panel and button
    // together; whatever this move logs is dropped.
    ui.moveTo({800, 600});
    log.lines.clear();

    // rollOver goes to each newly entered object, outermost first, without bubbling; mouseOver
    // goes to the button and bubbles to the panel.
    ui.hover(*button);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"rollOver@panel from/to stage", "rollOver@button from/to stage",
                                                   "mouseOver@button from/to stage", "mouseOver@panel from/to stage"}));
    log.lines.clear();
    ui.hover(*other);  // within the panel: it gets the bubbling out and over, but no roll
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseOut@button from/to other", "mouseOut@panel from/to other",
                                                   "rollOut@button from/to other", "rollOver@other from/to button",
                                                   "mouseOver@other from/to button", "mouseOver@panel from/to button"}));
    log.lines.clear();
    // On leaving both at once the rollOut order is reversed, innermost first.
    ui.moveTo({800, 600});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseOut@other from/to stage", "mouseOut@panel from/to stage",
                                                   "rollOut@other from/to stage", "rollOut@panel from/to stage"}));
    log.lines.clear();
    ui.moveTo({801, 600});  // still over the same object: nothing
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PointerRouterTest, ASwipeGoesToWhereThePressBegan) {
    panel->addEventListener(TransformGestureEvent::GESTURE_SWIPE, &log, &Log::onSwipe);
    // The listener sits on the panel, so the log shows both the bubbling and that the button stays
    // the target; -1 is a swipe to the left.
    ui.swipe(*button, -1);
    ui.swipe(*button, +1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"swipe@panel target button -1,0", "swipe@panel target button 1,0"}));

    // Too slow: a drag, not a swipe.
    log.lines.clear();
    ui.drag(*button, -150, 0, 3, 200);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PointerRouterTest, AWheelTurnGoesToTheObjectUnderThePointerAndBubblesWithItsSteps) {
    std::vector<std::string> seen;
    struct Wheel : platform::Lifetime {
        // A local struct cannot use the test's local variables, so it reaches the vector through
        // this pointer, which must be set before the first event.
        std::vector<std::string>* seen = nullptr;
        void onWheel(MouseEvent& e) {
            seen->push_back(e.currentTargetAs<DisplayObject>()->name() + " " + std::to_string(e.delta()) + " at " +
                            std::to_string(static_cast<int>(e.localX())) + "," +
                            std::to_string(static_cast<int>(e.localY())));
        }
    } wheel;
    wheel.seen = &seen;
    button->addEventListener(MouseEvent::MOUSE_WHEEL, &wheel, &Wheel::onWheel);
    panel->addEventListener(MouseEvent::MOUSE_WHEEL, &wheel, &Wheel::onWheel);
    listen(*button, MouseEvent::MOUSE_OVER);

    // In the panel's own coordinates this spot is (100, 75), so the 50,25 it logs shows that the
    // values stay the button's.
    stage->pointerWheel(ui.centreOf(*button), -2);
    // Local coordinates are the target's all the way up.
    EXPECT_EQ(seen, (std::vector<std::string>{"button -2 at 50,25", "panel -2 at 50,25"}));
    // The turn moved the pointer there, as a move would.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"mouseOver@button:target local 50,25"}));

    seen.clear();
    // The second button has no wheel listener, so the panel's line is the only one; its 50,25 is
    // now measured in that button.
    stage->pointerWheel(ui.centreOf(*other), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"panel 1 at 50,25"}));
}
