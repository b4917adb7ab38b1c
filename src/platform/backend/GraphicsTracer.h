#pragma once

#include "platform/display/Graphics.h"
#include "platform/geom/Point.h"

#include <cstdint>
#include <vector>

namespace platform {

enum class FillRule { EvenOdd, NonZero };

using Ring = std::vector<Point>;

// One area or set of lines to paint, in the drawing's own coordinates.
struct TracedPaint {
    std::vector<Ring> rings;
    std::uint32_t color = 0;
    double alpha = 1;
    FillRule rule = FillRule::EvenOdd;
    // Lines one screen pixel wide along each ring (closed when it ends where it began).
    bool hairline = false;
};

// Replays a drawing's commands as areas to paint, back to front, the way the figures were made:
// each box, round box and ellipse is filled and then outlined (a ring of the line's thickness,
// centred on the edge); a path of lines is filled when it ends (closed back to its start) and
// its lines, with round joins and ends, go on top. A line thinner than one screen pixel at
// `pixelsPerUnit` is a hairline. Curves get more segments the larger they show.
class GraphicsTracer {
public:
    [[nodiscard]] static std::vector<TracedPaint> trace(const Graphics& graphics, double pixelsPerUnit);
    // The outline of a box with quarter-ellipse corners of radii (cx, cy), clockwise on screen.
    [[nodiscard]] static Ring roundBox(const Rectangle& box, double cx, double cy, double pixelsPerUnit);
};

}  // namespace platform
