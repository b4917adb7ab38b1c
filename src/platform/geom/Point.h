#pragma once

namespace platform {

// A position or an offset in some display object's coordinates.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

}  // namespace platform
