#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <optional>

namespace platform {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
// concat(outer) is this transform followed by `outer`, so a child's transform concatenated with
// its parent's gives the child's transform into the parent's space.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    // Scale, then rotate (degrees, clockwise on screen), then translate: a display object's
    // transform from its properties. Quarter turns are exact.
    [[nodiscard]] static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);

    [[nodiscard]] Matrix concat(const Matrix& outer) const;
    // Nothing for a transform that flattens the plane (a scale of 0).
    [[nodiscard]] std::optional<Matrix> inverted() const;
    [[nodiscard]] Point transformPoint(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The axis-aligned box around the transformed corners of `r`.
    [[nodiscard]] Rectangle transformBounds(const Rectangle& r) const;

    bool operator==(const Matrix& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace platform
