#include "utils/DisplayObjUtils.h"

#include "support/StageTest.h"

#include <gtest/gtest.h>

using kestoria::DisplayObjUtils;
using platform::Point;
using platform::Rectangle;

namespace {

class DisplayObjUtilsTest : public testsupport::StageTest {};

}  // namespace

TEST_F(DisplayObjUtilsTest, CentresByTheDrawnBoundsNotTheOrigin) {
    auto art = testsupport::box("art", 0, 0, 200, 100);
    art->graphics().clear();
    art->graphics().beginFill(0);
    art->graphics().drawRect(-10, 0, 200, 100);
    EXPECT_EQ(DisplayObjUtils::getCenterShowPoint(*art, 960, 640), (Point{390, 270}));

    auto odd = testsupport::box("odd", 0, 0, 101, 51);
    EXPECT_EQ(DisplayObjUtils::getCenterShowPoint(*odd, 960, 640), (Point{430, 295}));  // 429.5, 294.5 rounded up
    DisplayObjUtils::setCenterShowPosition(*odd, 960, 640);
    EXPECT_EQ(odd->x(), 430);
    EXPECT_EQ(odd->y(), 295);
}

TEST_F(DisplayObjUtilsTest, BringsAPointOfAMapOntoTheStageWithinBounds) {
    auto map = stage->addChild(testsupport::box("map", 0, 0, 2000, 1500));
    const Rectangle drag{-1040, -860, 1040, 860};  // the map's position keeps the stage covered
    const struct {
        Point point;
        Point want;
    } cases[] = {
        {{1000, 700}, {-520, -380}},  // inside: the point comes to the centre
        {{100, 700}, {0, -380}},      // too far left: x stops at the right edge
        {{1900, 100}, {-1040, 0}},    // too far right and up: each axis is held alone
        {{1900.5, 1400.25}, {-1040, -860}},
        {{1000.4, 700.6}, {-520, -380}},  // rounded up
    };
    for (const auto& c : cases) {
        map->setX(-300);
        map->setY(-200);
        DisplayObjUtils::setPointShowPosition(*map, c.point, {480, 320}, drag);
        EXPECT_EQ((Point{map->x(), map->y()}), c.want) << c.point.x << "," << c.point.y;
    }
    DisplayObjUtils::setPointShowPosition(*map, {100, 700}, {480, 320});
    EXPECT_EQ((Point{map->x(), map->y()}), (Point{380, -380}));  // no bounds: no clamp
}
