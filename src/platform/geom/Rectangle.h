#pragma once

#include "platform/geom/Point.h"

namespace platform {

// An axis-aligned rectangle. Its left and top edges are inside it, its right and bottom edges
// outside, as the original runtime's contains() has it.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double left() const { return x; }
    [[nodiscard]] double top() const { return y; }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    [[nodiscard]] bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    // The smallest rectangle holding both; unlike the original it keeps zero-sized extents, so a
    // hairline or a point still widens a bounding box.
    [[nodiscard]] Rectangle unionWith(const Rectangle& o) const;
    // The box from (x, y) by (w, h), a negative width or height measured back from x or y.
    [[nodiscard]] static Rectangle spanning(double x, double y, double w, double h);
    [[nodiscard]] Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace platform
