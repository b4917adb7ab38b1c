#include "platform/backend/sdl/StagePainter.h"

#include "platform/backend/sdl/PictureRasters.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int GLOW_BANDS = 3;
constexpr std::uint32_t SNAPSHOT_OUTLINE = 0x808080;
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFF;
constexpr int LABEL_PIXELS = 9;
constexpr double LABEL_MIN_WIDTH = 24;

double pixelsPerUnit(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

void StagePainter::paint(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area) {
    canvas_ = &canvas;
    ++frame_;
    toPixels_ = toPixels;
    canvas_->setClip(area);
    const ColorTransform none;
    const Context plain{Matrix{}, 1, &none, PaintBlend::Normal};
    const double l = area.left;
    const double t = area.top;
    const double r = area.right;
    const double b = area.bottom;
    fillRings({{{l, t}, {r, t}, {r, b}, {l, b}}}, FillRule::EvenOdd, Rgba::fromRgb(STAGE_COLOR, 1), plain, true);
    paintObject(stage, {toPixels, 1, &none, PaintBlend::Normal});
    canvas_->setClip(area);
    entries_.paint(*canvas_, toPixels, pixelsPerUnit(toPixels));
    std::erase_if(traced_, [this](const auto& entry) { return entry.second.frame != frame_; });
    canvas_ = nullptr;
}

StagePainter::Traced& StagePainter::tracedOf(const Graphics& graphics, const Matrix& matrix) {
    const double ppu = pixelsPerUnit(matrix);
    Traced& t = traced_[&graphics];
    if (t.frame == 0 || t.revision != graphics.revision() || t.pixelsPerUnit != ppu) {
        t.revision = graphics.revision();
        t.pixelsPerUnit = ppu;
        t.paints = GraphicsTracer::trace(graphics, ppu);
        t.spans.clear();
    }
    // Runs of pixels hold while the drawing stays where it was, under the same clip.
    if (t.spans.size() != t.paints.size() || !(t.matrix == matrix) || !(t.clip == canvas_->clip())) {
        t.matrix = matrix;
        t.clip = canvas_->clip();
        t.spans.resize(t.paints.size());
        for (std::size_t i = 0; i < t.paints.size(); ++i) {
            t.spans[i].clear();
            if (!t.paints[i].hairline) rasterize(t.paints[i].rings, t.paints[i].rule, &matrix, t.spans[i]);
        }
    }
    t.frame = frame_;
    return t;
}

void StagePainter::paintObject(const DisplayObject& object, const Context& parent) {
    if (!object.visible() || object.isMask()) return;
    Context ctx{object.transformMatrix().concat(parent.matrix), parent.alpha * object.alpha(), parent.colors,
                object.blendMode() == BlendMode::Screen ? PaintBlend::Screen : parent.blend};
    if (ctx.alpha <= 0) return;
    bool knockout = false;
    bool glows = false;
    ColorTransform colors;  // this object's filters, then its ancestors'
    if (!object.filters().empty()) {
        ColorTransform own;
        for (const auto& f : object.filters()) {
            if (const auto* cm = dynamic_cast<const ColorMatrixFilter*>(f.get())) own = own.then(ColorTransform(cm->matrix));
            if (const auto* g = dynamic_cast<const GlowFilter*>(f.get())) {
                glows = true;
                knockout = knockout || g->knockout;
            }
        }
        if (!own.identity()) {
            colors = own.then(*parent.colors);
            ctx.colors = &colors;
        }
    }

    const PixelBox outerClip = canvas_->clip();
    if (const auto& mask = object.mask()) {
        const auto box = mask->boundsThrough(mask->concatenatedMatrix().concat(toPixels_), false);
        const PixelBox clip = box ? outerClip.intersect(PixelBox::covering(*box)) : PixelBox{0, 0, 0, 0};
        if (clip.empty()) return;
        canvas_->setClip(clip);
    }
    if (glows) paintGlows(object, {ctx.matrix, ctx.alpha, parent.colors, ctx.blend}, false);
    if (!knockout) {
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
        paintContent(object, container, ctx);
        if (container) {
            for (int i = 0; i < container->numChildren(); ++i) paintObject(*container->getChildAt(i), ctx);
        }
    }
    if (glows) paintGlows(object, {ctx.matrix, ctx.alpha, parent.colors, ctx.blend}, true);
    if (!(canvas_->clip() == outerClip)) canvas_->setClip(outerClip);
}

void StagePainter::paintContent(const DisplayObject& object, const DisplayObjectContainer* container,
                                const Context& ctx) {
    if (container) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(container)) paintGraphics(sprite->graphics(), ctx);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        paintGraphics(shape->graphics(), ctx);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        paintBitmap(*bitmap, ctx);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        text_.paintField(*canvas_, *field, ctx.matrix, pixelsPerUnit(ctx.matrix), *ctx.colors, ctx.alpha, ctx.blend);
        if (field->focused()) paintCaret(*field, ctx);
    } else if (const auto* picture = dynamic_cast<const Picture*>(&object)) {
        paintPicture(*picture, ctx);
    }
    if (!object.className().empty() && Trace::enabled()) paintClassName(object, ctx);
}

void StagePainter::paintPicture(const Picture& picture, const Context& ctx) {
    const auto box = picture.boundsThrough(ctx.matrix, false);
    if (!box) return;
    const int width = static_cast<int>(std::lround(box->width));
    const int height = static_cast<int>(std::lround(box->height));
    const PictureRaster* raster = PictureRasters::instance().raster(picture.file(), width, height);
    if (!raster) return;
    // Centred in its box, at whole pixels so that the edges stay crisp.
    const int x = static_cast<int>(std::lround(box->x + (box->width - raster->width) / 2));
    const int y = static_cast<int>(std::lround(box->y + (box->height - raster->height) / 2));
    const std::uint32_t tint = picture.tint();
    if (raster->oneColor) {
        const auto mix = [&](int shift) {
            return static_cast<std::uint32_t>(((raster->color >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift;
        };
        canvas_->mask(raster->coverage, x, y, colorOf(mix(16) | mix(8) | mix(0), 1, ctx), ctx.blend);
        return;
    }
    Rgba multiply = Rgba::fromRgb(tint, ctx.alpha);
    canvas_->pixels(raster->pixels, raster->width, raster->height, x, y, multiply, *ctx.colors, ctx.blend);
}

void StagePainter::paintCaret(const TextField& field, const Context& ctx) {
    // After the character before the caret, else before the first, else at the empty box's start.
    const double size = field.defaultTextFormat().size.value_or(12);
    Rectangle at{TextLayout::GUTTER, TextLayout::GUTTER, 0, size * 1.2};
    const int caret = field.caretIndex();
    if (const auto before = field.getCharBoundaries(caret - 1)) {
        at = {before->right(), before->y, 0, before->height};
    } else if (const auto first = field.getCharBoundaries(caret)) {
        at = {first->x, first->y, 0, first->height};
    }
    linePoints_ = {ctx.matrix.transformPoint({at.x, at.y}), ctx.matrix.transformPoint({at.x, at.bottom()})};
    canvas_->lines(linePoints_, colorOf(field.defaultTextFormat().color.value_or(0x000000), 1, ctx), ctx.blend);
}

void StagePainter::paintClassName(const DisplayObject& object, const Context& ctx) {
    const auto box = object.boundsThrough(ctx.matrix, false);
    if (!box || box->width < LABEL_MIN_WIDTH || box->height < LABEL_PIXELS + 2) return;
    const PixelBox outer = canvas_->clip();
    const PixelBox clip = outer.intersect(PixelBox::covering(*box));
    if (clip.empty()) return;
    canvas_->setClip(clip);
    TextFormat format;
    format.size = LABEL_PIXELS;
    // A dark shadow under light letters reads on light and dark fills alike.
    text_.paintLine(*canvas_, object.className(), format, {box->x + 3, box->y + 2}, {0, 0, 0, 150 * ctx.alpha});
    text_.paintLine(*canvas_, object.className(), format, {box->x + 2, box->y + 1}, {255, 255, 255, 230 * ctx.alpha});
    canvas_->setClip(outer);
}

void StagePainter::paintGraphics(const Graphics& graphics, const Context& ctx) {
    if (graphics.commands().empty()) return;
    const Traced& t = tracedOf(graphics, ctx.matrix);
    for (std::size_t i = 0; i < t.paints.size(); ++i) {
        const TracedPaint& p = t.paints[i];
        const Rgba color = colorOf(p.color, p.alpha, ctx);
        if (!p.hairline) {
            canvas_->fill(t.spans[i], color, ctx.blend);
            continue;
        }
        for (const Ring& ring : p.rings) {
            linePoints_.clear();
            for (const Point& q : ring) linePoints_.push_back(ctx.matrix.transformPoint(q));
            canvas_->lines(linePoints_, color, ctx.blend);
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
        canvas_->lines(linePoints_, outline, ctx.blend);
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
    spans_.clear();
    rasterize(rings, rule, pixelRings ? nullptr : &ctx.matrix, spans_);
    canvas_->fill(spans_, color, ctx.blend);
}

void StagePainter::rasterize(const std::vector<Ring>& rings, FillRule rule, const Matrix* toPixels,
                             std::vector<Span>& out) {
    const std::vector<Ring>* toFill = &rings;
    if (toPixels) {
        pixelRings_.resize(rings.size());
        for (std::size_t i = 0; i < rings.size(); ++i) {
            pixelRings_[i].clear();
            for (const Point& q : rings[i]) pixelRings_[i].push_back(toPixels->transformPoint(q));
        }
        toFill = &pixelRings_;
    }
    rasterizer_.spans(*toFill, rule, canvas_->clip(), out);
}

Rgba StagePainter::colorOf(std::uint32_t rgb, double alpha, const Context& ctx) const {
    Rgba c = ctx.colors->apply(Rgba::fromRgb(rgb, std::clamp(alpha, 0.0, 1.0)));
    c.a *= ctx.alpha;
    return c;
}

}  // namespace platform
