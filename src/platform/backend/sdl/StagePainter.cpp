#include "platform/backend/sdl/StagePainter.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int GLOW_BANDS = 3;
constexpr std::uint32_t SNAPSHOT_OUTLINE = 0x808080;
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;

double pixelsPerUnit(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

PixelBox pixelBoxOf(const Rectangle& r) {
    return {static_cast<int>(std::ceil(r.x - 0.5)), static_cast<int>(std::ceil(r.y - 0.5)),
            static_cast<int>(std::ceil(r.right() - 0.5)), static_cast<int>(std::ceil(r.bottom() - 0.5))};
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool emptyBox(const PixelBox& b) { return b.left >= b.right || b.top >= b.bottom; }

bool sameBox(const PixelBox& a, const PixelBox& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void StagePainter::paint(const Stage& stage, const Matrix& toPixels, const PixelBox& area) {
    masks_.clear();
    collectMasks(stage);
    toPixels_ = toPixels;
    canvas_.setClip(area);
    const Context plain{Matrix{}, 1, {}, false};
    const double l = area.left;
    const double t = area.top;
    const double r = area.right;
    const double b = area.bottom;
    fillRings({{{l, t}, {r, t}, {r, b}, {l, b}}}, FillRule::EvenOdd, Rgba::fromRgb(STAGE_COLOR, 1), plain, true);
    paintObject(stage, {toPixels, 1, {}, false});
}

void StagePainter::collectMasks(const DisplayObject& object) {
    if (object.mask()) masks_.insert(object.mask().get());
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < c->numChildren(); ++i) collectMasks(*c->getChildAt(i));
    }
}

void StagePainter::paintObject(const DisplayObject& object, const Context& parent) {
    if (!object.visible() || masks_.count(&object) != 0) return;
    Context ctx{object.transformMatrix().concat(parent.matrix), parent.alpha * object.alpha(), {},
                parent.additive || object.blendMode() == BlendMode::Screen};
    if (ctx.alpha <= 0) return;
    ColorTransform own;
    bool knockout = false;
    bool glows = false;
    for (const auto& f : object.filters()) {
        if (const auto* cm = dynamic_cast<const ColorMatrixFilter*>(f.get())) own = own.then(ColorTransform(cm->matrix));
        if (const auto* g = dynamic_cast<const GlowFilter*>(f.get())) {
            glows = true;
            knockout = knockout || g->knockout;
        }
    }
    ctx.colors = own.then(parent.colors);

    const PixelBox outerClip = canvas_.clip();
    if (const auto& mask = object.mask()) {
        const auto box = mask->boundsThrough(mask->concatenatedMatrix().concat(toPixels_), false);
        const PixelBox clip = box ? intersect(outerClip, pixelBoxOf(*box)) : PixelBox{0, 0, 0, 0};
        if (emptyBox(clip)) return;
        canvas_.setClip(clip);
    }
    if (glows) paintGlows(object, {ctx.matrix, ctx.alpha, parent.colors, ctx.additive}, false);
    if (!knockout) {
        paintContent(object, ctx);
        if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < c->numChildren(); ++i) paintObject(*c->getChildAt(i), ctx);
        }
    }
    if (glows) paintGlows(object, {ctx.matrix, ctx.alpha, parent.colors, ctx.additive}, true);
    if (!sameBox(canvas_.clip(), outerClip)) canvas_.setClip(outerClip);
}

void StagePainter::paintContent(const DisplayObject& object, const Context& ctx) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        paintGraphics(sprite->graphics(), ctx);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        paintGraphics(shape->graphics(), ctx);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        paintBitmap(*bitmap, ctx);
    }
}

void StagePainter::paintGraphics(const Graphics& graphics, const Context& ctx) {
    if (graphics.commands().empty()) return;
    for (const TracedPaint& p : GraphicsTracer::trace(graphics, pixelsPerUnit(ctx.matrix))) {
        const Rgba color = colorOf(p.color, p.alpha, ctx);
        if (!p.hairline) {
            fillRings(p.rings, p.rule, color, ctx);
            continue;
        }
        for (const Ring& ring : p.rings) {
            linePoints_.clear();
            for (const Point& q : ring) linePoints_.push_back(ctx.matrix.transformPoint(q));
            canvas_.lines(linePoints_, color, ctx.additive);
        }
    }
}

void StagePainter::paintBitmap(const Bitmap& bitmap, const Context& ctx) {
    const auto& data = bitmap.bitmapData();
    if (!data) return;
    const double w = data->width();
    const double h = data->height();
    const double fillAlpha = data->transparent() ? ((data->fillColor() >> 24) & 0xFF) / 255.0 : 1.0;
    fillRings({{{0, 0}, {w, 0}, {w, h}, {0, h}}}, FillRule::EvenOdd, colorOf(data->fillColor() & 0xFFFFFF, fillAlpha, ctx),
              ctx);
    const Rgba outline = colorOf(SNAPSHOT_OUTLINE, 1, ctx);
    for (const auto& item : data->snapshot()) {
        const Rectangle& r = item.bounds;
        linePoints_ = {ctx.matrix.transformPoint({r.x, r.y}), ctx.matrix.transformPoint({r.right(), r.y}),
                       ctx.matrix.transformPoint({r.right(), r.bottom()}), ctx.matrix.transformPoint({r.x, r.bottom()}),
                       ctx.matrix.transformPoint({r.x, r.y})};
        canvas_.lines(linePoints_, outline, ctx.additive);
    }
}

void StagePainter::paintGlows(const DisplayObject& object, const Context& ctx, bool inner) {
    const auto box = object.boundsThrough(ctx.matrix, true);
    if (!box) return;
    const double scale = pixelsPerUnit(ctx.matrix);
    for (const auto& f : object.filters()) {
        const auto* g = dynamic_cast<const GlowFilter*>(f.get());
        if (!g || g->inner != inner) continue;
        const double reach = std::max(g->blurX, g->blurY) / 2 * scale;
        if (reach <= 0) continue;
        // Bands nearer the edge overlap more, so the glow fades outwards (or inwards).
        const Rgba color = colorOf(g->color, g->alpha * std::clamp(g->strength, 0.0, 2.0) * 0.25, ctx);
        for (int i = GLOW_BANDS; i >= 1; --i) {
            const double d = reach * i / GLOW_BANDS;
            std::vector<Ring> band;
            if (inner) {
                band = {GraphicsTracer::roundBox(*box, 0, 0, 1), GraphicsTracer::roundBox(box->inflated(-d, -d), d, d, 1)};
            } else {
                band = {GraphicsTracer::roundBox(box->inflated(d, d), d, d, 1), GraphicsTracer::roundBox(*box, 0, 0, 1)};
            }
            fillRings(band, FillRule::EvenOdd, color, ctx, true);
        }
    }
}

void StagePainter::fillRings(const std::vector<Ring>& rings, FillRule rule, const Rgba& color, const Context& ctx,
                             bool pixelRings) {
    if (color.a <= 0) return;
    const std::vector<Ring>* toFill = &rings;
    if (!pixelRings) {
        pixelRings_.resize(rings.size());
        for (std::size_t i = 0; i < rings.size(); ++i) {
            pixelRings_[i].clear();
            for (const Point& q : rings[i]) pixelRings_[i].push_back(ctx.matrix.transformPoint(q));
        }
        toFill = &pixelRings_;
    }
    spans_.clear();
    PolygonRasterizer::spans(*toFill, rule, canvas_.clip(), spans_);
    canvas_.fill(spans_, color, ctx.additive);
}

Rgba StagePainter::colorOf(std::uint32_t rgb, double alpha, const Context& ctx) const {
    Rgba c = ctx.colors.apply(Rgba::fromRgb(rgb, std::clamp(alpha, 0.0, 1.0)));
    c.a *= ctx.alpha;
    return c;
}

}  // namespace platform
