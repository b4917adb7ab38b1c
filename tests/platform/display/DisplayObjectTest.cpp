/*
 * Covers what a display object reports about itself and how events travel through its ancestors.
 * The first half checks geometry: bounds in different coordinate spaces, size setters that work by
 * changing the scale, and the ranges of rotation and alpha, along with the copying of filters. The
 * second half builds root, panel and button in the Routing fixture and dispatches events at the
 * button, logging each call with its phase. There the route is capture from the top down, then the
 * target, then bubbling back up, and it is fixed before any listener runs.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using platform::ColorMatrixFilter;
using platform::DisplayObject;
using platform::Event;
using platform::EventPhase;
using platform::GlowFilter;
using platform::Point;
using platform::Rectangle;
using platform::Shape;
using platform::Sprite;

namespace {

// A 100 x 50 rectangle from (10, 20) with a 4-pixel line: 2 pixels more on every side with strokes.
std::shared_ptr<Shape> outlinedShape() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().lineStyle(4, 0);
    s->graphics().drawRect(10, 20, 100, 50);
    return s;
}

}  // namespace

TEST(DisplayObject, BoundsWithAndWithoutStrokesUnderScaleAndMirroring) {
    struct Case {
        std::string what;
        double x, y, sx, sy, rot;
        Rectangle rect;    // getRect(parent)
        Rectangle bounds;  // getBounds(parent)
    };
    // Mirroring negates the edges and swaps them: x from 10 to 110 becomes -110 to -10, so the
    // left edge is -110 and the width stays positive. The quarter turn maps (x, y) to (-y, x), so
    // y from 20 to 70 gives x from -70 to -20, and width and height change places. Strokes scale
    // with the object: the outlined 104 x 54 at 2 and 0.5 becomes 208 x 27.
    const Case cases[] = {
        {"untransformed", 0, 0, 1, 1, 0, {10, 20, 100, 50}, {8, 18, 104, 54}},
        {"moved", 5, -5, 1, 1, 0, {15, 15, 100, 50}, {13, 13, 104, 54}},
        {"scaled", 0, 0, 2, 0.5, 0, {20, 10, 200, 25}, {16, 9, 208, 27}},
        {"mirrored", 0, 0, -1, 1, 0, {-110, 20, 100, 50}, {-112, 18, 104, 54}},
        {"mirrored and moved back", 120, 0, -1, 1, 0, {10, 20, 100, 50}, {8, 18, 104, 54}},
        {"flipped upside down", 0, 0, 1, -2, 0, {10, -140, 100, 100}, {8, -144, 104, 108}},
        {"quarter turn", 0, 0, 1, 1, 90, {-70, 10, 50, 100}, {-72, 8, 54, 104}},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto s = parent->addChild(outlinedShape());
        s->setX(c.x);
        s->setY(c.y);
        s->setScaleX(c.sx);
        s->setScaleY(c.sy);
        s->setRotation(c.rot);
        EXPECT_EQ(s->getRect(*parent), c.rect) << c.what;
        EXPECT_EQ(s->getBounds(*parent), c.bounds) << c.what;
        // Width and height are those of the box in the parent's space, strokes included, so they
        // follow scale and rotation.
        EXPECT_EQ(s->width(), c.bounds.width) << c.what;
        EXPECT_EQ(s->height(), c.bounds.height) << c.what;
        // In its own space the transform plays no part.
        EXPECT_EQ(s->getRect(*s), (Rectangle{10, 20, 100, 50})) << c.what;
    }
}

TEST(DisplayObject, BoundsOfNestedChildrenInAnySpace) {
    auto stage = std::make_shared<platform::Stage>();
    // With x at 100 and a horizontal scale of 2, a local x lands on the stage at 100 + 2x, while y
    // is unchanged.
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->setX(100);
    outer->setScaleX(2);
    auto inner = outer->addChild(testsupport::box("inner", 10, 10, 20, 20));
    auto hidden = outer->addChild(testsupport::box("hidden", -50, 0, 10, 10));
    hidden->setVisible(false);
    auto sibling = stage->addChild(std::make_shared<Sprite>());
    sibling->setX(50);
    sibling->setY(50);

    // Hidden children count, as they did in the original runtime.
    EXPECT_EQ(outer->getRect(*outer), (Rectangle{-50, 0, 80, 30}));
    // The local box runs from x -50 to 30 because the hidden child reaches furthest left. On the
    // stage that is 100 - 100 = 0 to 100 + 60 = 160.
    EXPECT_EQ(outer->getRect(*stage), (Rectangle{0, 0, 160, 30}));
    EXPECT_EQ(inner->getRect(*stage), (Rectangle{120, 10, 40, 20}));
    // Goes up to the stage and down into the sibling: (120, 10) less the sibling's (50, 50) gives
    // (70, -40).
    EXPECT_EQ(inner->getRect(*sibling), (Rectangle{70, -40, 40, 20}));
    EXPECT_EQ(outer->width(), 160);

    // The inner box sits at (10, 10), so its (5, 5) is (15, 15) in outer and 100 + 2 * 15 = 130
    // across on the stage.
    EXPECT_EQ(inner->localToGlobal({5, 5}), (Point{130, 15}));
    EXPECT_EQ(inner->globalToLocal({130, 15}), (Point{5, 5}));
    EXPECT_EQ(sibling->globalToLocal(inner->localToGlobal({0, 0})), (Point{70, -40}));

    // Nothing drawn: an empty box at the origin.
    EXPECT_EQ(sibling->getBounds(*stage), (Rectangle{50, 50, 0, 0}));

    // A mask does not clip bounds.
    auto mask = stage->addChild(testsupport::box("mask", 0, 0, 5, 5));
    outer->setMask(mask);
    EXPECT_EQ(outer->getRect(*stage), (Rectangle{0, 0, 160, 30}));
}

TEST(DisplayObject, WidthAndHeightSettersSetTheScale) {
    auto picture = testsupport::box("picture", 0, 0, 100, 50);
    picture->setWidth(60);
    picture->setHeight(30);
    // The scale is the wanted size over the unscaled one: 60 / 100 and 30 / 50 are both 0.6.
    EXPECT_DOUBLE_EQ(picture->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(picture->scaleY(), 0.6);
    EXPECT_DOUBLE_EQ(picture->width(), 60);

    // A mirror stays a mirror.
    picture->setScaleX(-1);
    picture->setWidth(200);
    // The setter changes the size of the scale and keeps its sign, so 200 over 100 gives -2 and
    // not 2.
    EXPECT_DOUBLE_EQ(picture->scaleX(), -2);
    EXPECT_DOUBLE_EQ(picture->width(), 200);

    // Strokes are part of the size.
    auto outlined = outlinedShape();
    outlined->setWidth(52);
    // The outlined shape is 104 wide with its line, and 52 / 104 is 0.5; without strokes the
    // result would be 0.52.
    EXPECT_DOUBLE_EQ(outlined->scaleX(), 0.5);

    // Nothing drawn: the scale stays.
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100);
    // With no width to divide by, the setter must leave the scale alone and not produce infinity
    // or NaN.
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->width(), 0);
}

TEST(DisplayObject, PropertiesKeepTheirRanges) {
    auto s = std::make_shared<Sprite>();
    // Angles are brought above -180 and up to 180 by whole turns: 270 - 360 is -90, 540 - 360 is
    // 180, and -180 itself is reported as 180.
    const std::pair<double, double> rotations[] = {{90, 90}, {180, 180}, {270, -90}, {-180, 180}, {540, 180}, {-450, -90}};
    for (auto [in, want] : rotations) {
        s->setRotation(in);
        EXPECT_EQ(s->rotation(), want) << in;
    }
    s->setAlpha(1.5);
    // Alpha is held between 0 and 1, so values beyond either end stop there.
    EXPECT_EQ(s->alpha(), 1);
    s->setAlpha(-1);
    EXPECT_EQ(s->alpha(), 0);
}

TEST(DisplayObject, FiltersAreCopiedAndReplacedWhole) {
    auto s = std::make_shared<Sprite>();
    auto glow = std::make_shared<GlowFilter>(0x111111, 0.9, 2, 2, 20, 1);
    auto grey = std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Values{
        0.5, 0, 0, 0, -18.25, 0, 0.5, 0, 0, -18.25, 0, 0, 0.5, 0, -18.25, 0, 0, 0, 1, 0});
    s->setFilters({glow, grey});
    glow->color = 0xFF0000;  // the object kept its own copy
    ASSERT_EQ(s->filters().size(), 2u);
    // The cast shows that the copy kept the concrete filter class, not just the base part.
    const auto* kept = dynamic_cast<const GlowFilter*>(s->filters()[0].get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->color, 0x111111u);
    EXPECT_EQ(kept->strength, 20);
    // Index 4 is the last entry of the matrix's first row of five.
    EXPECT_EQ(dynamic_cast<const ColorMatrixFilter*>(s->filters()[1].get())->matrix[4], -18.25);

    // The new list takes the place of the old one, so one filter remains, not three; an empty list
    // then removes the last.
    s->setFilters({grey});
    ASSERT_EQ(s->filters().size(), 1u);
    s->setFilters({});
    EXPECT_TRUE(s->filters().empty());
}

namespace {

// Records "name:phase" for each call, in order.
struct Log : platform::Lifetime {
    void onEvent(Event& e) {
        static const char* const PHASES[] = {"none", "capture", "target", "bubble"};
        // The phase is used as an index, so these texts must stay in the order of the EventPhase
        // values.
        seen.push_back(e.currentTargetAs<DisplayObject>()->name() + ":" + PHASES[static_cast<int>(e.eventPhase())]);
        targets.push_back(e.targetAs<DisplayObject>()->name());
    }
    void onStop(Event& e) {
        // Logs before stopping, so the stopping listener's own call shows up in the record.
        onEvent(e);
        e.stopPropagation();
    }
    void onStopNow(Event& e) {
        onEvent(e);
        e.stopImmediatePropagation();
    }
    std::vector<std::string> seen;
    std::vector<std::string> targets;
};

// Holds the tree root, panel, button that the routing tests share, plus one log. The sprites are
// created by their member initialisers, so they exist by the time the constructor body names and
// links them.
class Routing : public ::testing::Test {
protected:
    Routing() {
        root->setName("root");
        panel->setName("panel");
        button->setName("button");
        root->addChild(panel);
        panel->addChild(button);
    }
    void listenEverywhere(std::string_view type) {
        // The casts give the list one element type, since the three shared pointers yield Sprite
        // pointers.
        for (DisplayObject* o : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(panel.get()),
                                 static_cast<DisplayObject*>(button.get())}) {
            // Each object gets the handler twice, once for capture and once for target and bubble,
            // so a full route would show any extra or missing call.
            o->addEventListener(type, &log, &Log::onEvent, true);
            o->addEventListener(type, &log, &Log::onEvent, false);
        }
    }
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    Log log;
};

}  // namespace

TEST_F(Routing, CaptureDownTheAncestorsThenTargetThenBubbleBackUp) {
    listenEverywhere("tap");
    button->dispatchEvent(Event("tap", true));
    // A capture listener on the target itself is not called for its own event.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"root:capture", "panel:capture", "button:target", "panel:bubble",
                                                  "root:bubble"}));
    // The target stays the button for all five calls; what changes on the way is the current
    // target.
    EXPECT_EQ(log.targets, std::vector<std::string>(5, "button"));

    log.seen.clear();
    button->dispatchEvent(Event("tap", false));
    // An event that does not bubble still passes down through the ancestors' capture listeners.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"root:capture", "panel:capture", "button:target"}));
}

TEST_F(Routing, AStopOnTheWayEndsTheRoute) {
    // A container catching its children's taps in the capture phase keeps them from the child.
    panel->addEventListener("tap", &log, &Log::onStop, true);
    button->addEventListener("tap", &log, &Log::onEvent);
    root->addEventListener("tap", &log, &Log::onEvent);
    button->dispatchEvent(Event("tap", true));
    EXPECT_EQ(log.seen, (std::vector<std::string>{"panel:capture"}));

    // stopPropagation lets the other listeners of the same object run; the immediate stop does not.
    Log other;
    // The capturing flag is part of what identifies a listener, so the removal repeats it. The
    // button and root listeners stay registered for the next steps.
    panel->removeEventListener("tap", &log, &Log::onStop, true);
    // Priority 10 puts this listener ahead of the log's, which was added earlier without one. That
    // order is needed to show what a stop does to listeners that come after it.
    button->addEventListener("tap", &other, &Log::onStop, false, 10);
    log.seen.clear();
    button->dispatchEvent(Event("tap", true));
    EXPECT_EQ(other.seen, (std::vector<std::string>{"button:target"}));
    // The root also logs here, so its absence shows that bubbling ended at the button.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"button:target"}));

    // The old handler has to go first, or the button would be logged twice through the same
    // object.
    button->removeEventListener("tap", &other, &Log::onStop);
    button->addEventListener("tap", &other, &Log::onStopNow, false, 10);
    other.seen.clear();
    log.seen.clear();
    button->dispatchEvent(Event("tap", true));
    EXPECT_EQ(other.seen, (std::vector<std::string>{"button:target"}));
    EXPECT_TRUE(log.seen.empty());
}

namespace {

// Moves the target to another parent from its own listener.
struct Mover : platform::Lifetime {
    // Adding the target elsewhere takes it out of its old parent while the event is still being
    // delivered.
    void onTap() { elsewhere->addChild(target); }
    std::shared_ptr<Sprite> target;
    std::shared_ptr<Sprite> elsewhere;
};

}  // namespace

TEST_F(Routing, TheRouteIsFixedBeforeTheFirstListener) {
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->setName("elsewhere");
    // The empty braces initialise the Lifetime base; target and elsewhere follow.
    Mover mover{{}, button, elsewhere};
    listenEverywhere("tap");
    elsewhere->addEventListener("tap", &log, &Log::onEvent);
    // Priority 5 moves the button before the log's own target listener runs, so the rest of the
    // route happens after the change of parent.
    button->addEventListener("tap", &mover, &Mover::onTap, false, 5);
    button->dispatchEvent(Event("tap", true));
    EXPECT_EQ(button->parent(), elsewhere.get());
    // Bubbling still visits panel and root, the ancestors at dispatch time. The new parent writes
    // to the same log, so a route worked out again on the way would show up as "elsewhere:bubble".
    EXPECT_EQ(log.seen, (std::vector<std::string>{"root:capture", "panel:capture", "button:target", "panel:bubble",
                                                  "root:bubble"}));
}

TEST_F(Routing, WillTriggerLooksUpTheParentChain) {
    EXPECT_FALSE(button->willTrigger("tap"));
    root->addEventListener("tap", &log, &Log::onEvent);
    EXPECT_TRUE(button->willTrigger("tap"));
    // hasEventListener looks at the object alone, while willTrigger also counts listeners on its
    // ancestors.
    EXPECT_FALSE(button->hasEventListener("tap"));
    EXPECT_FALSE(root->willTrigger("other"));
}
