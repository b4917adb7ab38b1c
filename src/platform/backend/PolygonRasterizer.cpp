/*
 * Fills rings by scanline: edges are sorted by their top, kept active while a row's centre crosses
 * them, and their crossings paired into runs of pixels. A lone upright box takes a shortcut with
 * the same rounding. Runs are appended to the caller's vector, which is not cleared. The working
 * vectors are members, so one rasterizer cannot serve two calls at once.
 */
#include "platform/backend/PolygonRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A single ring that is an upright box (the most common figure) needs no edge walk.
bool uprightBox(const std::vector<Ring>& rings, const PixelBox& clip, std::vector<Span>& out) {
    if (rings.size() != 1 || rings[0].size() != 4) return false;
    const Ring& r = rings[0];
    // The corners may start along either axis and run either way round. The comparisons are exact,
    // so a box even slightly tilted goes to the edge walk.
    const bool alongX = r[0].y == r[1].y && r[1].x == r[2].x && r[2].y == r[3].y && r[3].x == r[0].x;
    const bool alongY = r[0].x == r[1].x && r[1].y == r[2].y && r[2].x == r[3].x && r[3].y == r[0].y;
    if (!alongX && !alongY) return false;
    const double left = std::min(r[0].x, r[2].x);
    const double right = std::max(r[0].x, r[2].x);
    const double top = std::min(r[0].y, r[2].y);
    const double bottom = std::max(r[0].y, r[2].y);
    // True means handled: a box with a non-finite side paints nothing and must not reach the edge
    // walk.
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return true;
    // A pixel belongs to the box when its centre is in [left, right): from 1.5 to 3.5 gives x0 = 1
    // and x1 = 3, pixels 1 and 2. Boxes that share a side thus neither overlap nor leave a gap.
    const int x0 = std::max(clip.left, static_cast<int>(std::ceil(left - 0.5)));
    const int x1 = std::min(clip.right, static_cast<int>(std::ceil(right - 0.5)));
    const int y0 = std::max(clip.top, static_cast<int>(std::ceil(top - 0.5)));
    const int y1 = std::min(clip.bottom, static_cast<int>(std::ceil(bottom - 0.5)));
    if (x0 >= x1) return true;
    for (int y = y0; y < y1; ++y) out.push_back({y, x0, x1});
    return true;
}

}  // namespace

PixelBox PixelBox::covering(const Rectangle& r) {
    const auto edge = [](double v) {
        // The clamp keeps the conversion within the range of int for huge rectangles.
        return static_cast<int>(std::ceil(std::clamp(v, -1e9, 1e9) - 0.5));
    };
    return {edge(r.x), edge(r.y), edge(r.right()), edge(r.bottom())};
}

PixelBox PixelBox::intersect(const PixelBox& o) const {
    // Boxes that do not meet give reversed sides, which empty() reports.
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

void PolygonRasterizer::spans(const std::vector<Ring>& rings, FillRule rule, const PixelBox& clip,
                              std::vector<Span>& out) {
    if (uprightBox(rings, clip, out)) return;
    auto& edges = edges_;
    edges.clear();
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const Ring& ring : rings) {
        if (ring.size() < 3) continue;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            Point a = ring[j];
            Point b = ring[i];
            // One non-finite point drops the whole set of rings, not just its own.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
            // Level edges cross no row centre, and their slope would divide by zero.
            if (a.y == b.y) continue;
            int winding = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -1;
            }
            // Wholly above or below the clip: it crosses no row drawn.
            if (b.y < clip.top || a.y > clip.bottom) continue;
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
            top = std::min(top, a.y);
            bottom = std::max(bottom, b.y);
        }
    }
    if (edges.empty()) return;
    // Sorting by top lets pending only move forward. It must precede the row loop, as active holds
    // pointers into this vector.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });

    // Rows whose centre y + 0.5 lies in [top, bottom).
    const int firstRow = std::max(clip.top, static_cast<int>(std::ceil(top - 0.5)));
    const int endRow = std::min(clip.bottom, static_cast<int>(std::ceil(bottom - 0.5)));
    auto& crossings = crossings_;
    auto& active = active_;
    active.clear();
    std::size_t pending = 0;  // edges before this index may have begun
    for (int row = firstRow; row < endRow; ++row) {
        const double yc = row + 0.5;
        while (pending < edges.size() && edges[pending].y0 <= yc) active.push_back(&edges[pending++]);
        // An edge covers [y0, y1), so a corner shared by two edges going the same way counts once.
        // Erasing after adding also drops edges that fit between two row centres.
        std::erase_if(active, [yc](const Edge* e) { return e->y1 <= yc; });
        crossings.clear();
        for (const Edge* e : active) {
            // An edge from (0, 0) to (4, 8) has slope 0.5, so on row 2, centre 2.5, it crosses at
            // x = 1.25.
            if (e->y0 <= yc) crossings.push_back({e->x0 + (yc - e->y0) * e->slope, e->winding});
        }
        // Mostly two or four crossings: an insertion sort beats a general one here.
        for (std::size_t k = 1; k < crossings.size(); ++k) {
            const Crossing c = crossings[k];
            std::size_t m = k;
            for (; m > 0 && crossings[m - 1].x > c.x; --m) crossings[m] = crossings[m - 1];
            crossings[m] = c;
        }
        int inside = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            // With windings +1 +1 -1 -1 the non-zero count runs 1, 2, 1 and fills all three gaps,
            // while even-odd runs 1, 0, 1 and leaves the middle one empty.
            inside = rule == FillRule::EvenOdd ? inside ^ 1 : inside + crossings[k].winding;
            if (inside == 0) continue;
            // Pixels whose centre x + 0.5 lies in [from, to).
            const int x0 = std::max(clip.left, static_cast<int>(std::ceil(crossings[k].x - 0.5)));
            const int x1 = std::min(clip.right, static_cast<int>(std::ceil(crossings[k + 1].x - 0.5)));
            if (x0 >= x1) continue;
            if (!out.empty() && out.back().y == row && out.back().x1 == x0) {
                out.back().x1 = x1;  // joins a run that the non-zero rule split at a crossing
            } else {
                out.push_back({row, x0, x1});
            }
        }
    }
}

}  // namespace platform
