/*
 * Checks what the shape helpers draw by reading back a sprite's bounds and the command list of its
 * graphics. paintOf folds that list into one Paint, which the tests compare with the colours and
 * opacities they passed in. The first two tests build new sprites through getShapeInstance, while
 * the last draws twice on one sprite to show that nothing of the first drawing is left.
 */
#include "utils/ShapeFactory.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using kestoria::ShapeFactory;
using platform::Graphics;

namespace {

// The fill and the line a drawing was made with.
struct Paint {
    std::uint32_t fill = 0;
    // The doubles start at -1, which no test expects, so a drawing that lacks the command fails
    // instead of matching a default.
    double fillAlpha = -1;
    double lineThickness = -1;
    std::uint32_t line = 0;
    double lineAlpha = -1;
};

Paint paintOf(const Graphics& g) {
    Paint p;
    for (const auto& c : g.commands()) {
        // A new fill carries the line fields over, so fill and line commands may come in either
        // order and the last of each kind wins.
        if (const auto* f = std::get_if<Graphics::BeginFill>(&c)) p = {f->color, f->alpha, p.lineThickness, p.line, p.lineAlpha};
        if (const auto* l = std::get_if<Graphics::LineStyle>(&c)) {
            p.lineThickness = l->thickness;
            p.line = l->color;
            p.lineAlpha = l->alpha;
        }
    }
    return p;
}

}  // namespace

TEST(ShapeFactory, RectanglesStandAtTheOriginInTheirColourAndOpacity) {
    for (const double alpha : {1.0, 0.0}) {
        const auto sprite = ShapeFactory::getShapeInstance(100, 50, 0xCCCCCC, ShapeFactory::Rectangle, alpha);
        EXPECT_EQ(sprite->getRect(*sprite), (platform::Rectangle{0, 0, 100, 50})) << alpha;
        const Paint p = paintOf(sprite->graphics());
        EXPECT_EQ(p.fill, 0xCCCCCCu);
        EXPECT_EQ(p.fillAlpha, alpha);
        EXPECT_EQ(p.lineThickness, 1);
        EXPECT_EQ(p.line, 0xCCCCCCu);
        EXPECT_EQ(p.lineAlpha, alpha);
        EXPECT_EQ(sprite->hitsShape({50, 25}), true) << alpha;  // an invisible fill still takes the pointer
    }
    // Any shape name other than the circle's draws a rectangle.
    EXPECT_EQ(ShapeFactory::getShapeInstance(10, 20, 0, "square")->getRect(platform::Sprite()),
              (platform::Rectangle{0, 0, 10, 20}));
}

TEST(ShapeFactory, CirclesAreCentredOnTheOriginWithTheWidthAsRadius) {
    const auto sprite = ShapeFactory::getShapeInstance(30, 999, 0x112233, ShapeFactory::Circle);
    // Radius 30 spans -30 to 30 both ways; the height of 999 has no effect.
    EXPECT_EQ(sprite->getRect(*sprite), (platform::Rectangle{-30, -30, 60, 60}));
}

TEST(ShapeFactory, EachDrawingReplacesTheLast) {
    platform::Sprite sprite;
    ShapeFactory::drawRect(sprite, 20, 10, 0xFF0000, 5, 6, 0.5);
    EXPECT_EQ(sprite.getRect(sprite), (platform::Rectangle{5, 6, 20, 10}));
    EXPECT_EQ(paintOf(sprite.graphics()).fillAlpha, 0.5);
    ShapeFactory::drawCircle(sprite, 4, 0x00FF00, 10, 10);
    // Radius 4 around (10, 10) spans 6 to 14. Had the rectangle stayed, the bounds would still
    // reach from 5 to 25 across.
    EXPECT_EQ(sprite.getRect(sprite), (platform::Rectangle{6, 6, 8, 8}));
    EXPECT_EQ(paintOf(sprite.graphics()).fill, 0x00FF00u);
}
