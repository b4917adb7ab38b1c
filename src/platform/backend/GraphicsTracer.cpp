/*
 * Turns recorded drawing commands into rings to paint by replaying them through one stateful
 * visitor. Figures are emitted at once, while successive lines gather in an open path and, per
 * line style, in a run. Whatever would change the fill, move the pen or draw a figure first closes
 * that path, so paints come out in command order. The replay must end with finish(), or the last
 * path would be lost.
 */
#include "platform/backend/GraphicsTracer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>

namespace platform {

namespace {

struct Paint {
    std::uint32_t color;
    double alpha;
};

struct Line {
    double thickness;
    Paint paint;
};

// The outline of a box with quarter-ellipse corners of radii (cx, cy); plain or an ellipse at
// the extremes. Points run clockwise on screen (y down).
Ring outline(const Rectangle& r, double cx, double cy, double pixelsPerUnit) {
    // Radii are held to half the box, so opposite corners meet at most and never overlap.
    cx = std::clamp(cx, 0.0, r.width / 2);
    cy = std::clamp(cy, 0.0, r.height / 2);
    if (cx <= 0 || cy <= 0) return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    const double arc = std::max(cx, cy) * pixelsPerUnit * std::numbers::pi / 2;
    // About one segment per three pixels of arc: a radius of 10 at scale 1 gives an arc of 15.7
    // and so 6 steps, 7 points a corner.
    const int steps = std::clamp(static_cast<int>(std::ceil(arc / 3)), 2, 48);
    const Point centres[4] = {{r.right() - cx, r.y + cy}, {r.right() - cx, r.bottom() - cy},
                              {r.x + cx, r.bottom() - cy}, {r.x + cx, r.y + cy}};
    Ring ring;
    ring.reserve(static_cast<std::size_t>(4 * (steps + 1)));
    for (int q = 0; q < 4; ++q) {
        // Top right corner from -90 degrees to 0, and so on round.
        const double start = (q - 1) * std::numbers::pi / 2;
        for (int i = 0; i <= steps; ++i) {
            const double t = start + (std::numbers::pi / 2) * i / steps;
            ring.push_back({centres[q].x + cx * std::cos(t), centres[q].y + cy * std::sin(t)});
        }
    }
    return ring;
}

// Shoelace sum, positive for a ring that runs clockwise with y down: the unit box from (0, 0)
// through (1, 0) gives +1.
double signedArea(const Ring& ring) {
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        sum += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
    }
    return sum / 2;
}

// All pieces of a thick path line turn the same way, so that where they overlap they add up
// under the non-zero rule instead of cancelling out.
Ring clockwise(Ring ring) {
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    return ring;
}

Ring disc(const Point& c, double radius, double pixelsPerUnit) {
    return outline({c.x - radius, c.y - radius, 2 * radius, 2 * radius}, radius, radius, pixelsPerUnit);
}

// Holds the current fill, line style and pen between commands. Pending lines depend on these, so
// each handler flushes what was drawn under the old values before it changes them.
class Replay {
public:
    // The comparison also turns a NaN scale into 1.
    explicit Replay(double pixelsPerUnit) : ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}

    void operator()(const Graphics::BeginFill& c) {
        endPath();
        fill_ = Paint{c.color, c.alpha};
    }
    void operator()(const Graphics::EndFill&) {
        endPath();
        fill_.reset();
    }
    void operator()(const Graphics::LineStyle& c) {
        // Only the run ends here, not the path: one filled shape may have sides in several styles.
        // It must end before line_ changes, since endRun() reads the style from it.
        endRun();
        // NaN thickness means no line at all, whereas zero or a negative value gives a hairline.
        if (std::isnan(c.thickness)) {
            line_.reset();
        } else {
            line_ = Line{std::max(c.thickness, 0.0), {c.color, c.alpha}};
        }
    }
    void operator()(const Graphics::MoveTo& c) {
        endPath();
        pen_ = {c.x, c.y};
    }
    void operator()(const Graphics::LineTo& c) {
        const Point to{c.x, c.y};
        if (fill_ || line_) {
            // The path keeps the fill in force at its first line. With neither fill nor line set,
            // only the pen moves.
            if (!path_) path_ = Path{{pen_}, fill_, {}};
            path_->points.push_back(to);
            if (line_) {
                // A run opened after a style change starts at the pen, so it joins the end of the
                // previous run.
                if (run_.empty()) run_.push_back(pen_);
                run_.push_back(to);
            }
        }
        pen_ = to;
    }
    void operator()(const Graphics::DrawRect& c) { figure(Rectangle::spanning(c.x, c.y, c.width, c.height), 0, 0); }
    void operator()(const Graphics::DrawRoundRect& c) {
        // The ellipse sizes are full widths, halved into corner radii below; a height left as NaN
        // follows the width.
        const double ew = std::isnan(c.ellipseWidth) ? 0 : c.ellipseWidth;
        const double eh = std::isnan(c.ellipseHeight) ? ew : c.ellipseHeight;
        figure(Rectangle::spanning(c.x, c.y, c.width, c.height), ew / 2, eh / 2);
    }
    void operator()(const Graphics::DrawCircle& c) {
        const Rectangle r = Rectangle::spanning(c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius);
        figure(r, r.width / 2, r.height / 2);
    }
    void operator()(const Graphics::DrawEllipse& c) {
        const Rectangle r = Rectangle::spanning(c.x, c.y, c.width, c.height);
        figure(r, r.width / 2, r.height / 2);
    }

    std::vector<TracedPaint> finish() {
        endPath();
        return std::move(out_);
    }

private:
    // The lines wait here until the path ends, because the fill must be emitted beneath them and
    // its outline is not known sooner.
    struct Path {
        std::vector<Point> points;
        std::optional<Paint> fill;
        std::vector<TracedPaint> lines;
    };

    [[nodiscard]] bool hairline() const { return line_->thickness * ppu_ < 1; }

    void figure(const Rectangle& r, double cx, double cy) {
        endPath();
        if (fill_ && r.width > 0 && r.height > 0) {
            out_.push_back({{outline(r, cx, cy, ppu_)}, fill_->color, fill_->alpha});
        }
        if (!line_) return;
        if (hairline()) {
            Ring ring = outline(r, cx, cy, ppu_);
            // Repeating the first point closes the hairline, which would otherwise lack its last
            // side.
            ring.push_back(ring.front());
            out_.push_back({{std::move(ring)}, line_->paint.color, line_->paint.alpha, FillRule::EvenOdd, true});
            return;
        }
        const double h = line_->thickness / 2;
        // Outer and inner outlines make a band under the even-odd rule: a 10 x 10 box with a line
        // of 2 gives 12 x 12 around 8 x 8. Adding h to the radii rounds even a square box's outer
        // corners, while its inner ones stay square.
        TracedPaint ringPaint{{outline(r.inflated(h, h), cx + h, cy + h, ppu_)}, line_->paint.color,
                              line_->paint.alpha};
        // A line at least as thick as the box leaves no hole, so the outer ring alone is painted.
        if (r.width > 2 * h && r.height > 2 * h) {
            ringPaint.rings.push_back(outline(r.inflated(-h, -h), std::max(cx - h, 0.0), std::max(cy - h, 0.0), ppu_));
        }
        out_.push_back(std::move(ringPaint));
    }

    // The lines drawn since the style last changed, as one paint.
    void endRun() {
        if (run_.size() < 2 || !line_) {
            run_.clear();
            return;
        }
        TracedPaint paint{{}, line_->paint.color, line_->paint.alpha, FillRule::NonZero, false};
        if (hairline()) {
            paint.hairline = true;
            paint.rings.push_back(std::move(run_));
        } else {
            const double h = line_->thickness / 2;
            for (std::size_t i = 0; i < run_.size(); ++i) {
                // A disc at every point makes the round ends and joins; the quads between them
                // cover the straight parts.
                paint.rings.push_back(disc(run_[i], h, ppu_));
                if (i == 0) continue;
                const Point a = run_[i - 1];
                const Point b = run_[i];
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                // A repeated point has no direction and would divide by zero; its disc is enough.
                if (len == 0) continue;
                // (nx, ny) is the segment's normal, scaled to half the thickness: from (0, 0) to
                // (10, 0) with h = 2 it is (0, 2), giving a quad from y = -2 to 2.
                const double nx = -(b.y - a.y) / len * h;
                const double ny = (b.x - a.x) / len * h;
                paint.rings.push_back(
                    clockwise({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
            }
        }
        // The hairline branch has moved the points out, so clearing puts run_ back into a known
        // empty state.
        run_.clear();
        if (path_) {
            path_->lines.push_back(std::move(paint));
        } else {
            out_.push_back(std::move(paint));
        }
    }

    void endPath() {
        // The open run must join path_->lines before they are emitted below.
        endRun();
        if (!path_) return;
        // Two points enclose no area. The ring is not closed here, as filling joins the last point
        // to the first.
        if (path_->fill && path_->points.size() > 2) {
            out_.push_back({{std::move(path_->points)}, path_->fill->color, path_->fill->alpha});
        }
        for (auto& l : path_->lines) out_.push_back(std::move(l));
        path_.reset();
    }

    double ppu_;
    std::optional<Paint> fill_;
    std::optional<Line> line_;
    Point pen_;
    std::optional<Path> path_;
    std::vector<Point> run_;
    std::vector<TracedPaint> out_;
};

}  // namespace

Ring GraphicsTracer::roundBox(const Rectangle& box, double cx, double cy, double pixelsPerUnit) {
    return outline(box, cx, cy, pixelsPerUnit > 0 ? pixelsPerUnit : 1);
}

std::vector<TracedPaint> GraphicsTracer::trace(const Graphics& graphics, double pixelsPerUnit) {
    Replay replay(pixelsPerUnit);
    for (const auto& command : graphics.commands()) std::visit(replay, command);
    return replay.finish();
}

}  // namespace platform
