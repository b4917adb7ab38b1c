/*
 * Runs small drawings through Graphics and compares the bounds, hit tests and recorded commands
 * with figures worked out by hand. In the table tests, a lambda draws on a fresh Graphics, so one
 * case cannot affect the next. The fill and line set before a shape decide whether that shape
 * counts in bounds and hits, which makes the order of calls within a drawing matter. The command
 * list is separate from this: it keeps shapes that are neither filled nor outlined.
 */
#include "platform/display/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

using platform::Graphics;
using platform::Point;
using platform::Rectangle;

namespace {

// The two boxes expected for one drawing: bare for bounds(false), the geometry alone, and stroked
// for bounds(true), which adds half the line width on each side. A 4 px line round a 100 by 50 box
// at 0,0 gives -2,-2 and 104 by 54.
struct BoundsCase {
    std::string what;
    std::function<void(Graphics&)> draw;
    Rectangle bare;
    Rectangle stroked;
};

}  // namespace

TEST(Graphics, BoundsWithAndWithoutStrokes) {
    // Rectangles are x, y, width, height. A drawRect(100, 100, -40, -20) spans 60 to 100 and 80 to
    // 100, hence {60, 80, 40, 20}. drawCircle takes a centre, but drawEllipse takes the corner of
    // its box: 50 + 20 and 50 + 10 give the far corner 70,60 of the union.
    const BoundsCase cases[] = {
        {"filled rectangle", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(10, 20, 100, 50); },
         {10, 20, 100, 50}, {10, 20, 100, 50}},
        {"outlined rectangle, 4 px line",
         [](Graphics& g) { g.lineStyle(4, 0); g.drawRect(0, 0, 100, 50); },
         {0, 0, 100, 50}, {-2, -2, 104, 54}},
        {"transparent fill with a hairline keeps the exact box",
         [](Graphics& g) { g.beginFill(0, 0); g.lineStyle(0, 0, 0); g.drawRect(0, 0, 60, 60); },
         {0, 0, 60, 60}, {0, 0, 60, 60}},
        {"negative size is normalised", [](Graphics& g) { g.beginFill(1); g.drawRect(100, 100, -40, -20); },
         {60, 80, 40, 20}, {60, 80, 40, 20}},
        {"circle round its centre", [](Graphics& g) { g.beginFill(1); g.lineStyle(2); g.drawCircle(0, 0, 10); },
         {-10, -10, 20, 20}, {-11, -11, 22, 22}},
        {"lines", [](Graphics& g) { g.lineStyle(2); g.moveTo(0, 0); g.lineTo(30, 0); g.lineTo(30, 40); },
         {0, 0, 30, 40}, {-1, -1, 32, 42}},
        {"union of two shapes",
         [](Graphics& g) { g.beginFill(1); g.drawRect(0, 0, 10, 10); g.drawEllipse(50, 50, 20, 10); },
         {0, 0, 70, 60}, {0, 0, 70, 60}},
    };
    for (const auto& c : cases) {
        Graphics g;
        c.draw(g);
        // An ASSERT, because the lines below dereference the optional and an empty one must not
        // get that far. A failure ends the whole test, so the remaining cases are not run.
        ASSERT_TRUE(g.bounds(false).has_value()) << c.what;
        EXPECT_EQ(*g.bounds(false), c.bare) << c.what;
        EXPECT_EQ(*g.bounds(true), c.stroked) << c.what;
    }
}

TEST(Graphics, DrawsNothingWithoutFillOrLineAndClearForgetsAll) {
    Graphics g;
    g.drawRect(0, 0, 10, 10);
    g.moveTo(0, 0);
    g.lineTo(5, 5);
    EXPECT_FALSE(g.bounds(true).has_value());
    EXPECT_FALSE(g.hitTest({1, 1}));
    EXPECT_EQ(g.commands().size(), 3u);  // still kept for the back end, which draws nothing either

    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    // Line and fill are both off from here on, so the rectangle at 50,50 adds nothing. If either
    // were still on, the bounds would reach 60,60.
    g.lineStyle();  // no line
    g.endFill();
    g.drawRect(50, 50, 10, 10);
    EXPECT_EQ(*g.bounds(true), (Rectangle{0, 0, 10, 10}));

    g.clear();
    EXPECT_TRUE(g.commands().empty());
    EXPECT_FALSE(g.bounds(false).has_value());
    g.drawRect(0, 0, 5, 5);  // clear also dropped the fill
    // The point lies inside the 5 by 5 rectangle, so a fill that survived clear() would make this
    // a hit.
    EXPECT_FALSE(g.hitTest({1, 1}));
}

TEST(Graphics, KeepsCommandsForTheBackEnd) {
    Graphics g;
    g.beginFill(0x112233, 0.5);
    g.drawRoundRect(0, 0, 20, 10, 4);
    g.endFill();
    ASSERT_EQ(g.commands().size(), 3u);
    // std::get throws if the command holds another type, so these reads also check the order in
    // which the calls were recorded.
    const auto& fill = std::get<Graphics::BeginFill>(g.commands()[0]);
    EXPECT_EQ(fill.color, 0x112233u);
    EXPECT_EQ(fill.alpha, 0.5);
    const auto& round = std::get<Graphics::DrawRoundRect>(g.commands()[1]);
    EXPECT_EQ(round.ellipseHeight, 4);  // defaults to the width
}

TEST(Graphics, HitTestsFillsAndLines) {
    struct Case {
        std::string what;
        std::function<void(Graphics&)> draw;
        Point at;
        bool hit;
    };
    // The circle's corner point is 4.5 px from the centre on both axes, about 6.4 px away and so
    // beyond the radius of 5. A 4 px line reaches 2 px to each side: 1.5 hits, 3 misses. The
    // triangle's last side is never drawn, yet the fill treats the path as closed.
    const Case cases[] = {
        {"inside a fill at alpha 0", [](Graphics& g) { g.beginFill(0, 0); g.drawRect(0, 0, 10, 10); }, {5, 5}, true},
        {"right edge is outside", [](Graphics& g) { g.beginFill(0); g.drawRect(0, 0, 10, 10); }, {10, 5}, false},
        {"left edge is inside", [](Graphics& g) { g.beginFill(0); g.drawRect(0, 0, 10, 10); }, {0, 5}, true},
        {"middle of an outline only", [](Graphics& g) { g.lineStyle(2); g.drawRect(0, 0, 20, 20); }, {10, 10}, false},
        {"on an outline", [](Graphics& g) { g.lineStyle(2); g.drawRect(0, 0, 20, 20); }, {0.5, 10}, true},
        {"circle centre", [](Graphics& g) { g.beginFill(0); g.drawCircle(10, 10, 5); }, {10, 10}, true},
        {"circle bounding-box corner", [](Graphics& g) { g.beginFill(0); g.drawCircle(10, 10, 5); }, {5.5, 5.5}, false},
        {"rounded corner cut off", [](Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 40, 40, 20); }, {1, 1}, false},
        {"rounded rectangle side", [](Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 40, 40, 20); }, {1, 20}, true},
        {"filled triangle path",
         [](Graphics& g) { g.beginFill(0); g.moveTo(0, 0); g.lineTo(20, 0); g.lineTo(0, 20); g.endFill(); }, {4, 4}, true},
        {"outside the triangle",
         [](Graphics& g) { g.beginFill(0); g.moveTo(0, 0); g.lineTo(20, 0); g.lineTo(0, 20); g.endFill(); }, {15, 15}, false},
        {"near a line", [](Graphics& g) { g.lineStyle(4); g.moveTo(0, 0); g.lineTo(100, 0); }, {50, 1.5}, true},
        {"off a line", [](Graphics& g) { g.lineStyle(4); g.moveTo(0, 0); g.lineTo(100, 0); }, {50, 3}, false},
    };
    for (const auto& c : cases) {
        Graphics g;
        c.draw(g);
        EXPECT_EQ(g.hitTest(c.at), c.hit) << c.what;
    }
}
