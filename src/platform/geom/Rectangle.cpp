/*
 * Computes the box around two rectangles and normalises boxes given with negative sizes.
 */
#include "platform/geom/Rectangle.h"

#include <algorithm>

namespace platform {

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    const double l = std::min(left(), o.left());
    const double t = std::min(top(), o.top());
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::spanning(double x, double y, double w, double h) {
    if (w < 0) {
        // With x 10 and w -4 the box becomes x 6, width 4; x must move before w changes sign.
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, w, h};
}

}  // namespace platform
