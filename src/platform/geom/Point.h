#pragma once

#include <cmath>

namespace platform {

// A position or an offset in some display object's coordinates.
struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const { return std::hypot(x, y); }
    [[nodiscard]] Point add(const Point& o) const { return {x + o.x, y + o.y}; }
    [[nodiscard]] Point subtract(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

}  // namespace platform
