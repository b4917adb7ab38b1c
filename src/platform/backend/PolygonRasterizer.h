#pragma once

#include "platform/backend/GraphicsTracer.h"
#include "platform/geom/Rectangle.h"

#include <vector>

namespace platform {

// A run of pixels [x0, x1) on row y.
struct Span {
    int y;
    int x0;
    int x1;
    bool operator==(const Span& o) const { return y == o.y && x0 == o.x0 && x1 == o.x1; }
};

// A whole-pixel box that drawing stays inside: [left, right) x [top, bottom).
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    // The pixels whose centres lie in the rectangle.
    [[nodiscard]] static PixelBox covering(const Rectangle& r);
    [[nodiscard]] PixelBox intersect(const PixelBox& o) const;
    [[nodiscard]] bool empty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelBox&) const = default;
};

// Turns rings in pixel coordinates into the runs of pixels whose centres lie inside them, by
// the even-odd or the non-zero rule, row by row from the top, within `clip`. No anti-aliasing:
// the placeholder look needs none, and whole pixels keep screenshots exact. One rasterizer
// keeps its working space from call to call.
class PolygonRasterizer {
public:
    void spans(const std::vector<Ring>& rings, FillRule rule, const PixelBox& clip, std::vector<Span>& out);

private:
    struct Edge {
        double y0, y1;  // y0 < y1
        double x0;      // x at y0
        double slope;   // dx per dy
        int winding;    // +1 downwards, -1 upwards
    };
    struct Crossing {
        double x;
        int winding;
    };

    std::vector<Edge> edges_;
    std::vector<const Edge*> active_;
    std::vector<Crossing> crossings_;
};

}  // namespace platform
