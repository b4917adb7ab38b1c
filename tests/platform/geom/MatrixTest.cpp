/*
 * Checks matrices built from position, scale and rotation in degrees by mapping points and boxes
 * through them and comparing with fixed results. Whole-number results are compared exactly; the
 * inverse and the 45 degree turn get a small tolerance.
 */
#include "platform/geom/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Matrix;
using platform::Point;
using platform::Rectangle;

TEST(Matrix, BuildsFromPropertiesAndMapsPoints) {
    struct Case {
        double x, y, sx, sy, rot;
        Point in, want;
    };
    // In the last row (1, 1) scales to (2, 1), turns to (-1, 2) and moves to (4, 7).
    const Case cases[] = {
        {0, 0, 1, 1, 0, {3, 4}, {3, 4}},
        {10, 20, 1, 1, 0, {3, 4}, {13, 24}},
        {0, 0, 2, 3, 0, {3, 4}, {6, 12}},
        {0, 0, -1, 1, 0, {3, 4}, {-3, 4}},     // mirrored
        {0, 0, 1, 1, 90, {1, 0}, {0, 1}},      // clockwise on screen (y down)
        {0, 0, 1, 1, 180, {1, 2}, {-1, -2}},
        {0, 0, 1, 1, -90, {1, 0}, {0, -1}},
        {5, 5, 2, 1, 90, {1, 1}, {4, 7}},      // scale, then rotate, then move
    };
    for (const auto& c : cases) {
        const Point p = Matrix::fromTransform(c.x, c.y, c.sx, c.sy, c.rot).transformPoint(c.in);
        // Quarter turns are exact, so no tolerance is needed.
        EXPECT_EQ(p, c.want) << "x=" << c.x << " y=" << c.y << " sx=" << c.sx << " rot=" << c.rot;
    }
}

TEST(Matrix, ConcatAppliesInnerFirstAndInvertsBack) {
    // The point (1, 1) goes to (12, 2) under the child; the parent's quarter turn makes that (-2,
    // 12) and its move gives (98, 62).
    const Matrix child = Matrix::fromTransform(10, 0, 2, 2, 0);
    const Matrix parent = Matrix::fromTransform(100, 50, 1, 1, 90);
    const Point p = child.concat(parent).transformPoint({1, 1});
    EXPECT_EQ(p, parent.transformPoint(child.transformPoint({1, 1})));
    EXPECT_EQ(p, (Point{98, 62}));

    const auto inverse = child.concat(parent).inverted();
    ASSERT_TRUE(inverse.has_value());
    const Point back = inverse->transformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);

    // A zero scale flattens every x to one value, so no inverse exists and the optional is empty.
    EXPECT_FALSE(Matrix::fromTransform(0, 0, 0, 1, 0).inverted().has_value());
}

TEST(Matrix, TransformBoundsIsTheBoxRoundTheCorners) {
    const Rectangle r{0, 0, 100, 50};
    EXPECT_EQ(Matrix::fromTransform(10, 10, -1, 1, 0).transformBounds(r), (Rectangle{-90, 10, 100, 50}));
    EXPECT_EQ(Matrix::fromTransform(0, 0, 1, 1, 90).transformBounds(r), (Rectangle{-50, 0, 50, 100}));
    // The square's corners land at x = 0, 7.07, -7.07 and 0, so the box starts left of the origin
    // and is 14.14 wide.
    const Rectangle turned = Matrix::fromTransform(0, 0, 1, 1, 45).transformBounds({0, 0, 10, 10});
    EXPECT_NEAR(turned.width, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(turned.x, -5 * std::sqrt(2.0), 1e-9);
}
