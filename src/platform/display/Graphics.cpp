/*
 * Records drawing calls in two forms: commands to replay, and figures that carry the fill and line
 * set when they were made. Commands are kept even when neither is set, while figures are made only
 * if one is. Adding a shape or path segment widens two running boxes, so bounds need no walk over
 * the figures; a hit test asks the figures one by one. Successive lineTo calls extend one path
 * figure until a call ends the path, and the pen position carries over between them.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayChanges.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool insideBox(const Rectangle& r, const Point& p) { return r.containsPoint(p); }

// A box without width or height contains nothing, and returning early keeps the divisions from
// dividing by zero. In a 20 by 10 box at the origin, (16, 8) gives 0.6 for both dx and dy, and
// 0.72 lies inside.
bool insideEllipse(const Rectangle& r, const Point& p) {
    const double rx = r.width / 2;
    const double ry = r.height / 2;
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (p.x - (r.x + rx)) / rx;
    const double dy = (p.y - (r.y + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool insideRoundBox(const Rectangle& r, double cx, double cy, const Point& p) {
    if (!insideBox(r, p)) return false;
    if (cx <= 0 || cy <= 0) return true;
    // Outside the corner squares the box is plain; inside one the quarter ellipse decides.
    const double nearX = p.x < r.x + cx ? r.x + cx : (p.x > r.right() - cx ? r.right() - cx : p.x);
    const double nearY = p.y < r.y + cy ? r.y + cy : (p.y > r.bottom() - cy ? r.bottom() - cy : p.y);
    // Between the corners the nearest value is the point's own coordinate, so that term is 0 and
    // the test passes. With corners of 10 on a box at the origin, (2, 2) measures from (10, 10):
    // 0.64 + 0.64 is over 1, so it lies outside.
    const double dx = (p.x - nearX) / cx;
    const double dy = (p.y - nearY) / cy;
    return dx * dx + dy * dy <= 1.0;
}

// Even-odd rule: each edge crossed to the right of the point flips the answer. Starting j at the
// last point adds the closing edge, so an open path is filled as if closed.
bool insidePolygon(const std::vector<Point>& pts, const Point& p) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Comparing both ends with the same `>` counts a shared corner once where the outline
        // passes through it, and skips level edges, so b.y - a.y is not 0 in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double distanceToSegment(const Point& a, const Point& b, const Point& p) {
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    // The clamp makes points beyond an end measure to that end: from (0, 0) to (10, 0), the point
    // (13, 4) gives t = 1.3, held to 1, and distance 5. A segment without length measures to its
    // single point.
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

}  // namespace

void Graphics::clear() {
    revision_ = DisplayChanges::objectChanged();
    commands_.clear();
    figures_.clear();
    bareBounds_.reset();
    strokedBounds_.reset();
    // Fill, line and pen go too, so drawing after a clear needs a new beginFill or lineStyle to
    // leave figures.
    filling_ = false;
    strokeHalf_ = -1;
    pen_ = {};
    pathOpen_ = false;
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(BeginFill{color, alpha});
    filling_ = true;
    // A figure holds one fill state, so the next lineTo must start a new path from the pen.
    endPath();
}

void Graphics::endFill() {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(EndFill{});
    filling_ = false;
    endPath();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(LineStyle{thickness, color, alpha});
    // NaN is tested first because std::max would pass it on. A negative thickness becomes a
    // hairline, not "no line". An open path stays open across a change of line.
    strokeHalf_ = std::isnan(thickness) ? -1 : std::max(thickness, 0.0) / 2;
}

void Graphics::moveTo(double x, double y) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(MoveTo{x, y});
    pen_ = {x, y};
    endPath();
}

void Graphics::lineTo(double x, double y) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(LineTo{x, y});
    const Point to{x, y};
    if (drawing()) {
        // The path is started here rather than in moveTo, so a move with no line after it adds no
        // figure and no bounds.
        if (!pathOpen_) {
            Figure f;
            f.kind = Kind::Path;
            f.points = {pen_};
            addFigure(std::move(f));
            pathOpen_ = true;
        }
        // The open path is the last figure, since the shape methods end the path before they add
        // theirs.
        Figure& path = figures_.back();
        path.points.push_back(to);
        // A path keeps the widest line drawn along it.
        path.strokeHalf = std::max(path.strokeHalf, strokeHalf_);
        grow(Rectangle::spanning(pen_.x, pen_.y, x - pen_.x, y - pen_.y), path.strokeHalf);
    }
    pen_ = to;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(DrawRect{x, y, width, height});
    endPath();
    if (!drawing()) return;
    Figure f;
    f.box = Rectangle::spanning(x, y, width, height);
    addFigure(std::move(f));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    revision_ = DisplayChanges::objectChanged();
    // Settled before the command is stored, so the replayed command and the figure agree on the
    // height.
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    commands_.emplace_back(DrawRoundRect{x, y, width, height, ellipseWidth, ellipseHeight});
    endPath();
    if (!drawing()) return;
    Figure f;
    f.kind = Kind::RoundBox;
    f.box = Rectangle::spanning(x, y, width, height);
    // The ellipse sizes are full widths, so half is the corner radius, held to half the box: a 60
    // by 60 ellipse on a 100 by 40 box gives corners of 30 by 20.
    f.cornerX = std::clamp(ellipseWidth / 2, 0.0, f.box.width / 2);
    f.cornerY = std::clamp(ellipseHeight / 2, 0.0, f.box.height / 2);
    addFigure(std::move(f));
}

void Graphics::drawCircle(double x, double y, double radius) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(DrawCircle{x, y, radius});
    endPath();
    if (!drawing()) return;
    Figure f;
    f.kind = Kind::Ellipse;
    f.box = Rectangle::spanning(x - radius, y - radius, 2 * radius, 2 * radius);
    addFigure(std::move(f));
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    revision_ = DisplayChanges::objectChanged();
    commands_.emplace_back(DrawEllipse{x, y, width, height});
    endPath();
    if (!drawing()) return;
    Figure f;
    f.kind = Kind::Ellipse;
    f.box = Rectangle::spanning(x, y, width, height);
    addFigure(std::move(f));
}

void Graphics::addFigure(Figure f) {
    f.filled = filling_;
    f.strokeHalf = strokeHalf_;
    // A path has no box; lineTo grows the bounds segment by segment instead.
    if (f.kind != Kind::Path) grow(f.box, f.strokeHalf);
    figures_.push_back(std::move(f));
}

void Graphics::grow(const Rectangle& box, double strokeHalf) {
    bareBounds_ = bareBounds_ ? bareBounds_->unionWith(box) : box;
    const Rectangle stroked = strokeHalf > 0 ? box.inflated(strokeHalf, strokeHalf) : box;
    strokedBounds_ = strokedBounds_ ? strokedBounds_->unionWith(stroked) : stroked;
}

bool Graphics::hitTest(const Point& p) const {
    // The newest figure is asked first, which affects only how soon a hit is found, not the
    // answer.
    return std::any_of(figures_.rbegin(), figures_.rend(), [&](const Figure& f) { return hits(f, p); });
}

bool Graphics::hits(const Figure& f, const Point& p) {
    const bool stroked = f.strokeHalf >= 0;
    const double band = std::max(f.strokeHalf, 0.5);
    switch (f.kind) {
    case Kind::Box:
    case Kind::RoundBox: {
        const double cx = f.kind == Kind::RoundBox ? f.cornerX : 0;
        const double cy = f.kind == Kind::RoundBox ? f.cornerY : 0;
        if (f.filled && insideRoundBox(f.box, cx, cy, p)) return true;
        // The line is a ring: inside the box widened by the band but not inside the box narrowed
        // by it. A box no larger than two bands either way has no hole, so all of it counts.
        return stroked && insideBox(f.box.inflated(band, band), p) &&
               !(f.box.width > 2 * band && f.box.height > 2 * band && insideBox(f.box.inflated(-band, -band), p));
    }
    case Kind::Ellipse:
        if (f.filled && insideEllipse(f.box, p)) return true;
        return stroked && insideEllipse(f.box.inflated(band, band), p) &&
               !insideEllipse(f.box.inflated(-band, -band), p);
    case Kind::Path:
        if (f.filled && f.points.size() > 2 && insidePolygon(f.points, p)) return true;
        if (!stroked) return false;
        // Unlike the fill, the line is not closed: only segments between successive points count.
        for (std::size_t i = 1; i < f.points.size(); ++i) {
            if (distanceToSegment(f.points[i - 1], f.points[i], p) <= band) return true;
        }
        return false;
    }
    return false;
}

}  // namespace platform
