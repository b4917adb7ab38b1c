#include "platform/backend/PolygonRasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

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

}  // namespace

void PolygonRasterizer::spans(const std::vector<Ring>& rings, FillRule rule, const PixelBox& clip,
                              std::vector<Span>& out) {
    std::vector<Edge> edges;
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const Ring& ring : rings) {
        if (ring.size() < 3) continue;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            Point a = ring[j];
            Point b = ring[i];
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
            if (a.y == b.y) continue;
            int winding = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -1;
            }
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
            top = std::min(top, a.y);
            bottom = std::max(bottom, b.y);
        }
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });

    // Rows whose centre y + 0.5 lies in [top, bottom).
    const int firstRow = std::max(clip.top, static_cast<int>(std::ceil(top - 0.5)));
    const int endRow = std::min(clip.bottom, static_cast<int>(std::ceil(bottom - 0.5)));
    std::vector<Crossing> crossings;
    std::size_t pending = 0;  // edges before this index may have begun
    std::vector<const Edge*> active;
    for (int row = firstRow; row < endRow; ++row) {
        const double yc = row + 0.5;
        while (pending < edges.size() && edges[pending].y0 <= yc) active.push_back(&edges[pending++]);
        std::erase_if(active, [yc](const Edge* e) { return e->y1 <= yc; });
        crossings.clear();
        for (const Edge* e : active) {
            if (e->y0 <= yc) crossings.push_back({e->x0 + (yc - e->y0) * e->slope, e->winding});
        }
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int inside = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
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
