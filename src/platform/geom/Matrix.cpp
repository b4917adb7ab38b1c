/*
 * Builds, combines and inverts 2D affine transforms and computes the boxes around transformed
 * rectangles. fromTransform takes exact sines and cosines for quarter turns from sinCos, and the
 * zeros they give let transformBounds use its shorter path for half turns.
 */
#include "platform/geom/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that quarter turns keep
// bounds whole.
void sinCos(double deg, double& s, double& c) {
    const double turns = deg / 90.0;
    if (turns == std::floor(turns)) {
        static constexpr double SIN[4] = {0, 1, 0, -1};
        static constexpr double COS[4] = {1, 0, -1, 0};
        // The inner fmod keeps the sign, so 4 is added before the second one to land in 0 to 3:
        // -90 degrees gives -1, then 3, so sine -1 and cosine 0.
        const auto q = static_cast<long long>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        s = SIN[q];
        c = COS[q];
        return;
    }
    const double rad = deg * std::numbers::pi / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}

}  // namespace

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double s = 0;
    double c = 1;
    if (rotationDeg != 0) sinCos(rotationDeg, s, c);
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

Matrix Matrix::concat(const Matrix& o) const {
    return {a * o.a + b * o.c,          a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d,          tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return std::nullopt;
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    // The new offset is the old one taken through the inverse and negated: scale 2 with tx 10
    // inverts to scale 0.5 with tx -5.
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rectangle Matrix::transformBounds(const Rectangle& r) const {
    if (b == 0 && c == 0) {
        // Scale and translation only: no corner arithmetic, and exact.
        const double x0 = a * r.x + tx;
        const double x1 = a * r.right() + tx;
        const double y0 = d * r.y + ty;
        const double y1 = d * r.bottom() + ty;
        // A negative scale swaps the edges: with a = -1 and tx = 0, edges 0 and 10 become 0 and
        // -10, giving x -10 and width 10.
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    const Point corners[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                              transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    // Seeded from a corner, not from 0, which would stretch the box to the origin.
    double l = corners[0].x;
    double t = corners[0].y;
    double rr = l;
    double bb = t;
    for (const auto& p : corners) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform
