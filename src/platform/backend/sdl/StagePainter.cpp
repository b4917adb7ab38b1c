/*
 * Paints a stage into a canvas, either whole or only where it has changed since the last frame. To
 * find the changes, draw() walks the display tree in a survey that paints nothing, compares each
 * object's look with the one recorded for it and gathers the differences in dirty_; then it
 * repaints that region, or everything if that is hardly dearer. visit() is the one walk behind the
 * survey, partial and whole passes, and enter() derives an object's matrix, alpha, colours, blend
 * and clip from its parent's. Vector drawings are traced to rings and rasterized to runs of
 * pixels, both kept between frames. canvas_ is set only while draw() runs, so the painting methods
 * need a draw in progress.
 */
#include "platform/backend/sdl/StagePainter.h"

#include "platform/backend/sdl/PictureRasters.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayChanges.h"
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

// Pixels round an object's box that its edges, hairlines and glyphs may still touch.
constexpr double BOX_MARGIN = 2;
constexpr std::uint64_t PURGE_EVERY = 64;
// Counted in painted frames, not in time: frame_ moves only in paintArea().
constexpr std::uint64_t KEEP_UNSEEN_FRAMES = 600;
// Runs moved further than this are traced again: their pixels would lose their exactness.
constexpr double MAX_SHIFT = 1 << 20;

// The square root of the area scale, one figure for uneven scaling too: 2 across and 8 down give
// 4. Rotation leaves it alone, and abs() covers mirrored matrices.
double pixelsPerUnit(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Empty boxes are passed over, since their coordinates would still count: {0,0,0,0} joined with
// {50,50,60,60} would otherwise reach from 0 to 60.
PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// An empty inner box is within nothing, which makes tracedOf() rasterize anew instead of moving
// runs whose extent is unknown.
bool within(const PixelBox& inner, const PixelBox& outer) {
    return !inner.empty() && inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

long pixelsIn(const PixelBox& box) {
    return box.empty() ? 0 : static_cast<long>(box.right - box.left) * (box.bottom - box.top);
}

const Graphics* graphicsOf(const DisplayObject& object) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) return &sprite->graphics();
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) return &shape->graphics();
    return nullptr;
}

// Objects without a drawing give a constant 0, so for them sameLook() rests on the other fields.
std::uint64_t contentRevision(const DisplayObject& object) {
    const Graphics* graphics = graphicsOf(object);
    return graphics ? graphics->revision() : 0;
}

// Where a focused field's caret stands, in the field's coordinates: after the character before
// it, else before the first, else at the empty box's start.
Rectangle caretLine(const TextField& field) {
    const double size = field.defaultTextFormat().size.value_or(12);
    const int caret = field.caretIndex();
    if (const auto before = field.getCharBoundaries(caret - 1)) return {before->right(), before->y, 0, before->height};
    if (const auto first = field.getCharBoundaries(caret)) return {first->x, first->y, 0, first->height};
    // With the fallback size of 12 the caret is 14.4 units high.
    return {TextLayout::GUTTER, TextLayout::GUTTER, 0, size * 1.2};
}

// The subtree box is left out on purpose: it changes whenever a child moves, and the child's own
// look already accounts for that. Comparing it would repaint every ancestor as well.
bool sameLook(const auto& a, const auto& b) {
    return a.revision == b.revision && a.content == b.content && a.matrix == b.matrix && a.alpha == b.alpha &&
           a.colors == b.colors && a.blend == b.blend && a.clip == b.clip && a.box == b.box;
}

}  // namespace

void StagePainter::paint(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area) {
    draw(canvas, stage, toPixels, area, true);
}

// Returns the pixels painted, for the caller to copy: empty if nothing changed, the whole area if
// a full frame was painted after all.
PixelBox StagePainter::paintChanges(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels,
                                    const PixelBox& area) {
    return draw(canvas, stage, toPixels, area, false);
}

PixelBox StagePainter::draw(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area,
                            bool whole) {
    canvas_ = &canvas;
    toPixels_ = toPixels;
    // What all recorded looks depend on. If any of it differs from the last frame, the looks no
    // longer describe what is on the canvas, and a partial frame would build on wrong pixels.
    const Surveyed now{canvas.surface(), canvas.surface()->w, canvas.surface()->h, toPixels, area,
                       DisplayChanges::wholeRevision()};
    // Tracing forces whole frames because the class names it draws are part of no recorded look.
    whole = whole || !surveyed_ || !(*surveyed_ == now) || Trace::enabled();
    surveyed_ = now;

    PixelBox drawn = area;
    // Taken for whole frames too, so that a change they cover is not left over for the next frame.
    const auto boxChanged = DisplayChanges::takeChangedBox();
    if (!whole) {
        // Marks the looks met by this walk; forgetUnseen() takes those with an older number as
        // gone.
        ++survey_;
        // Starts dirty_ afresh from the reported box; the survey and forgetUnseen() then add to
        // it.
        dirty_ = boxChanged ? PixelBox::covering(toPixels.transformBounds(*boxChanged).inflated(BOX_MARGIN, BOX_MARGIN))
                            : PixelBox{0, 0, 0, 0};
        const ColorTransform none;
        (void)visit(stage, {toPixels, 1, &none, PaintBlend::Normal}, area, Pass::Survey);
        forgetUnseen();
        drawn = dirty_.intersect(area);
        // Past half the area, a partial frame would cost about what a whole one does.
        whole = pixelsIn(drawn) * 2 > pixelsIn(area);
    }
    if (whole) {
        ++survey_;
        paintArea(stage, area, Pass::Whole);
        forgetUnseen();
        drawn = area;
    } else if (!drawn.empty()) {
        // This pass records no looks, as the survey has just brought them up to date.
        paintArea(stage, drawn, Pass::Partial);
    }
    // Drawings not painted are forgotten after a whole frame, or once long out of sight.
    if (whole || frame_ % PURGE_EVERY == 0) {
        // The min() keeps the unsigned difference from wrapping: at frame 128 everything is kept,
        // at frame 640 whatever was painted from frame 40 on.
        const std::uint64_t keepFrom = whole ? frame_ : frame_ - std::min(frame_, KEEP_UNSEEN_FRAMES);
        std::erase_if(traced_, [keepFrom](const auto& entry) { return entry.second.frame < keepFrom; });
    }
    canvas_ = nullptr;
    return drawn;
}

// Looks not met in this walk belong to objects removed, hidden or otherwise skipped, and the
// pixels they covered need repainting. Their descendants were not met either and add their own
// boxes. The keys are not followed, since the objects may no longer exist.
void StagePainter::forgetUnseen() {
    std::erase_if(looks_, [this](const auto& entry) {
        if (entry.second.survey == survey_) return false;
        dirty_ = unite(dirty_, entry.second.box);
        return true;
    });
}

void StagePainter::paintArea(const Stage& stage, const PixelBox& area, Pass pass) {
    ++frame_;
    canvas_->setClip(area);
    const ColorTransform none;
    const Context plain{Matrix{}, 1, &none, PaintBlend::Normal};
    const double l = area.left;
    const double t = area.top;
    const double r = area.right;
    const double b = area.bottom;
    // Covers the old pixels of the area first, so that translucent objects are not blended over
    // their own earlier picture. The corners are already in pixels, hence the last argument.
    fillRings({{{l, t}, {r, t}, {r, b}, {l, b}}}, FillRule::EvenOdd, Rgba::fromRgb(STAGE_COLOR, 1), plain, true);
    (void)visit(stage, {toPixels_, 1, &none, PaintBlend::Normal}, area, pass);
    canvas_->setClip(area);
    // Painted after the tree, so the entries lie on top of the stage.
    entries_.paint(*canvas_, toPixels_, pixelsPerUnit(toPixels_));
}

// Fills `scope` with what applies to the object and its children. False means that the object and
// everything below it are skipped.
bool StagePainter::enter(const DisplayObject& object, const Context& parent, const PixelBox& outerClip,
                         Scope& scope) const {
    if (!object.visible() || object.isMask()) return false;
    // Alpha multiplies down the tree, and Screen, once set, holds for everything below; other
    // blend modes take the parent's.
    scope.ctx = {object.transformMatrix().concat(parent.matrix), parent.alpha * object.alpha(), parent.colors,
                 object.blendMode() == BlendMode::Screen ? PaintBlend::Screen : parent.blend};
    if (scope.ctx.alpha <= 0) return false;
    if (!object.filters().empty()) {
        ColorTransform own;  // this object's filters, then its ancestors'
        for (const auto& f : object.filters()) {
            if (const auto* cm = dynamic_cast<const ColorMatrixFilter*>(f.get())) own = own.then(ColorTransform(cm->matrix));
            if (const auto* g = dynamic_cast<const GlowFilter*>(f.get())) {
                scope.glows = true;
                scope.knockout = scope.knockout || g->knockout;
            }
        }
        if (!own.identity()) {
            scope.colors = own.then(*parent.colors);
            // The context now points into its own scope, so a Scope must stay in place, uncopied,
            // for as long as its context is used.
            scope.ctx.colors = &scope.colors;
        }
    }
    scope.clip = outerClip;
    if (const auto& mask = object.mask()) {
        // The mask counts as the pixel box around its bounds, placed by its own position on the
        // stage and not by that of the object it masks. A mask without bounds gives an empty clip
        // and hides the object.
        const auto box = mask->boundsThrough(mask->concatenatedMatrix().concat(toPixels_), false);
        scope.clip = box ? outerClip.intersect(PixelBox::covering(*box)) : PixelBox{0, 0, 0, 0};
        if (scope.clip.empty()) return false;
    }
    return true;
}

// Paints in the order outer glows, own content, children, inner glows, so inner glows lie over the
// content. When painting, the canvas clip must equal `outerClip` on entry and is put back to it
// before returning. The result, the pixels the subtree may touch, has meaning only in the survey
// and whole passes.
PixelBox StagePainter::visit(const DisplayObject& object, const Context& parent, const PixelBox& outerClip, Pass pass) {
    Scope scope;
    // Not recorded: whatever it drew last is stale and repainted.
    if (!enter(object, parent, outerClip, scope)) return {0, 0, 0, 0};
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (pass == Pass::Partial) {
        // The survey has just recorded the subtree's box, so a branch that misses the region can
        // be left out without walking it.
        const auto at = looks_.find(&object);
        if (at != looks_.end() && at->second.subtree.intersect(outerClip).empty()) return {0, 0, 0, 0};
    }
    const bool painting = pass != Pass::Survey;
    if (painting && !(scope.clip == outerClip)) canvas_->setClip(scope.clip);
    const Context& ctx = scope.ctx;
    // Glows take the ancestors' colour filters but not the object's own, hence the parent's
    // colours with the object's matrix and alpha.
    const Context glowContext{ctx.matrix, ctx.alpha, parent.colors, ctx.blend};
    if (painting && scope.glows) paintGlows(object, glowContext, false);
    if (painting && !scope.knockout) paintContent(object, container, ctx);
    const PixelBox own = pass == Pass::Partial ? PixelBox{0, 0, 0, 0} : ownBox(object, scope);
    PixelBox subtree = own;
    // With a knockout glow the children are neither painted nor recorded, so forgetUnseen() drops
    // any looks they had.
    if (container && !scope.knockout) {
        for (int i = 0; i < container->numChildren(); ++i) {
            subtree = unite(subtree, visit(*container->getChildAt(i), ctx, scope.clip, pass));
        }
    }
    if (painting && scope.glows) paintGlows(object, glowContext, true);
    if (painting && !(canvas_->clip() == outerClip)) canvas_->setClip(outerClip);
    if (pass != Pass::Partial) record(object, scope, own, subtree);
    return subtree;
}

// Replaces the object's recorded look and adds to dirty_ what the difference makes stale.
void StagePainter::record(const DisplayObject& object, const Scope& scope, const PixelBox& own,
                          const PixelBox& subtree) {
    Look now{object.lookRevision(), contentRevision(object), scope.ctx.matrix, scope.ctx.alpha, *scope.ctx.colors,
             scope.ctx.blend, scope.clip, own, subtree, survey_};
    auto [at, fresh] = looks_.try_emplace(&object);
    Look& was = at->second;
    if (fresh) {
        // The own box is enough for a new object, because its children are recorded separately.
        dirty_ = unite(dirty_, now.box);
    } else if (!sameLook(was, now)) {
        // Both places count, the old one to be uncovered and the new one to be painted: a move
        // from x 0..10 to 5..15 dirties 0..15.
        dirty_ = unite(dirty_, unite(was.box, now.box));
        // Children added, removed or reordered: the whole subtree, before and after.
        if (was.revision != now.revision) dirty_ = unite(dirty_, unite(was.subtree, now.subtree));
    }
    was = now;
}

// The pixels the object itself may touch, cut to its clip. Children are left to their own boxes,
// except under a glow. A box too small here would leave traces behind in partial frames.
PixelBox StagePainter::ownBox(const DisplayObject& object, const Scope& scope) const {
    const Matrix& m = scope.ctx.matrix;
    std::optional<Rectangle> box;
    const auto add = [&box](const std::optional<Rectangle>& r) {
        if (!r) return;
        if (!box) {
            box = *r;
            return;
        }
        const double left = std::min(box->x, r->x);
        const double top = std::min(box->y, r->y);
        box = Rectangle{left, top, std::max(box->right(), r->right()) - left, std::max(box->bottom(), r->bottom()) - top};
    };
    if (const auto* graphics = graphicsOf(object)) {
        if (const auto b = graphics->bounds(true)) add(m.transformBounds(*b));
    } else if (dynamic_cast<const DisplayObjectContainer*>(&object)) {
        // Nothing of its own.
    } else if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->focused()) {
        add(object.boundsThrough(m, true));
        add(m.transformBounds(caretLine(*field)));  // its caret can stand past its box
    } else {
        add(object.boundsThrough(m, true));
        if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
            // paintBitmap() outlines these items wherever they lie, even beyond the bitmap's own
            // box.
            for (const auto& item : bitmap->bitmapData()->snapshot()) add(m.transformBounds(item.bounds));
        }
    }
    if (scope.glows) {
        // A container's glow is drawn around its descendants, so the bounds of everything it holds
        // count here.
        if (const auto all = object.boundsThrough(m, true)) {
            double reach = 0;
            for (const auto& f : object.filters()) {
                if (const auto* g = dynamic_cast<const GlowFilter*>(f.get())) reach = std::max({reach, g->blurX, g->blurY});
            }
            // Has to agree with the reach in paintGlows(): a blur of 8 at 2 pixels per unit
            // reaches 8 / 2 * 2 = 8 pixels.
            reach = reach / 2 * pixelsPerUnit(m);
            add(all->inflated(reach, reach));
        }
    }
    if (!box) return {0, 0, 0, 0};
    return PixelBox::covering(box->inflated(BOX_MARGIN, BOX_MARGIN)).intersect(scope.clip);
}

// Keeps two stages of work per drawing: the traced rings, which hold for one revision and scale,
// and the runs of pixels, which hold for one matrix and clip as well. Moving an object therefore
// does not trace it again.
StagePainter::Traced& StagePainter::tracedOf(const Graphics& graphics, const Matrix& matrix) {
    const double ppu = pixelsPerUnit(matrix);
    Traced& t = traced_[&graphics];
    // paintArea() raises frame_ before any painting, so a frame of 0 marks an entry just created.
    if (t.frame == 0 || t.revision != graphics.revision() || t.pixelsPerUnit != ppu) {
        t.revision = graphics.revision();
        t.pixelsPerUnit = ppu;
        t.paints = GraphicsTracer::trace(graphics, ppu);
        // With the runs gone their number no longer matches the paints, which sends the code below
        // to rasterizing.
        t.spans.clear();
    }
    // Runs of pixels hold while the drawing stays where it was, under the same clip; moved by
    // whole pixels, clear of the clip's edges before and after, they move with it.
    const PixelBox& clip = canvas_->clip();
    if (t.spans.size() != t.paints.size() || !(t.matrix == matrix) || !(t.clip == clip)) {
        const double dx = matrix.tx - t.matrix.tx;
        const double dy = matrix.ty - t.matrix.ty;
        // Going from tx 10.25 to 13.25 is a shift by 3 and keeps the runs; going to 13.5 is 3.25,
        // which changes how edges cover pixels, so they are made anew.
        const bool shifted = t.spans.size() == t.paints.size() && matrix.a == t.matrix.a && matrix.b == t.matrix.b &&
                             matrix.c == t.matrix.c && matrix.d == t.matrix.d && dx == std::trunc(dx) &&
                             dy == std::trunc(dy) && std::abs(dx) < MAX_SHIFT && std::abs(dy) < MAX_SHIFT;
        // Converted only after the size check, as a double too large for an int must not be cast.
        const int sx = shifted ? static_cast<int>(dx) : 0;
        const int sy = shifted ? static_cast<int>(dy) : 0;
        const PixelBox moved{t.reach.left + sx, t.reach.top + sy, t.reach.right + sx, t.reach.bottom + sy};
        // Runs cut off at the old clip's edge would lack pixels once moved inwards, and runs moved
        // across the new edge would paint outside it.
        if (shifted && within(t.reach, t.clip) && within(moved, clip)) {
            for (auto& runs : t.spans) {
                for (Span& run : runs) run = {run.y + sy, run.x0 + sx, run.x1 + sx};
            }
            t.reach = moved;
        } else {
            t.spans.resize(t.paints.size());
            for (std::size_t i = 0; i < t.paints.size(); ++i) {
                t.spans[i].clear();
                // Hairlines keep an empty slot, so that spans[i] still belongs to paints[i];
                // paintGraphics() draws them as lines.
                if (!t.paints[i].hairline) rasterize(t.paints[i].rings, t.paints[i].rule, &matrix, t.spans[i]);
            }
            const auto bounds = graphics.bounds(true);
            t.reach = bounds ? PixelBox::covering(matrix.transformBounds(*bounds).inflated(1, 1)) : PixelBox{0, 0, 0, 0};
        }
        t.matrix = matrix;
        t.clip = clip;
    }
    // Marks the drawing as in use, which keeps it from being dropped at the end of draw().
    t.frame = frame_;
    return t;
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
        // Comes after the text, so that the caret stands over the letters.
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
    // Asked for at the box's size in whole pixels. The raster may come back in another size, which
    // is why its own width and height are used to centre it.
    const PictureRaster* raster = PictureRasters::instance().raster(picture.file(), width, height);
    if (!raster) return;
    // Centred in its box, at whole pixels so that the edges stay crisp.
    const int x = static_cast<int>(std::lround(box->x + (box->width - raster->width) / 2));
    const int y = static_cast<int>(std::lround(box->y + (box->height - raster->height) / 2));
    const std::uint32_t tint = picture.tint();
    if (raster->oneColor) {
        // Multiplies one colour channel by the tint's: 0x80 under a tint of 0x80 gives 128 * 128 /
        // 255 = 64, while a white tint changes nothing.
        const auto mix = [&](int shift) {
            return static_cast<std::uint32_t>(((raster->color >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift;
        };
        canvas_->mask(raster->coverage, x, y, colorOf(mix(16) | mix(8) | mix(0), 1, ctx), ctx.blend);
        return;
    }
    // There is no single colour here to run through colorOf(), so tint, alpha and colour filters
    // go to the canvas along with the pixels.
    Rgba multiply = Rgba::fromRgb(tint, ctx.alpha);
    canvas_->pixels(raster->pixels, raster->width, raster->height, x, y, multiply, *ctx.colors, ctx.blend);
}

void StagePainter::paintCaret(const TextField& field, const Context& ctx) {
    const Rectangle at = caretLine(field);
    // Both ends go through the matrix, so the caret leans with a rotated field. linePoints_ is
    // scratch space shared with the other line drawing and is refilled before each use.
    linePoints_ = {ctx.matrix.transformPoint({at.x, at.y}), ctx.matrix.transformPoint({at.x, at.bottom()})};
    canvas_->lines(linePoints_, colorOf(field.defaultTextFormat().color.value_or(0x000000), 1, ctx), ctx.blend);
}

void StagePainter::paintClassName(const DisplayObject& object, const Context& ctx) {
    const auto box = object.boundsThrough(ctx.matrix, false);
    // Boxes narrower than 24 or lower than 11 pixels get no label.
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
    // The clip is put back because the object's children are painted next under the same one.
    canvas_->setClip(outer);
}

void StagePainter::paintGraphics(const Graphics& graphics, const Context& ctx) {
    if (graphics.commands().empty()) return;
    const Traced& t = tracedOf(graphics, ctx.matrix);
    // Paints go down in their traced order, later ones over earlier ones. Fills use the runs kept
    // in tracedOf(), while hairlines are mapped to pixels again each time.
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
    // A transparent bitmap has its alpha in the top byte: 0x80FF0000 fills red at 128 / 255, about
    // half. For an opaque one that byte is ignored.
    const double fillAlpha = data->transparent() ? ((data->fillColor() >> 24) & 0xFF) / 255.0 : 1.0;
    fillRings({{{0, 0}, {w, 0}, {w, h}, {0, h}}}, FillRule::EvenOdd, colorOf(data->fillColor() & 0xFFFFFF, fillAlpha, ctx),
              ctx);
    const Rgba outline = colorOf(SNAPSHOT_OUTLINE, 1, ctx);
    for (const auto& item : data->snapshot()) {
        const Rectangle& r = item.bounds;
        // The first corner is repeated at the end to close the outline.
        linePoints_ = {ctx.matrix.transformPoint({r.x, r.y}), ctx.matrix.transformPoint({r.right(), r.y}),
                       ctx.matrix.transformPoint({r.right(), r.bottom()}), ctx.matrix.transformPoint({r.x, r.bottom()}),
                       ctx.matrix.transformPoint({r.x, r.y})};
        canvas_->lines(linePoints_, outline, ctx.blend);
    }
}

// visit() calls this twice for an object that glows, before its content and after it; `inner`
// selects the filters that belong to each call.
void StagePainter::paintGlows(const DisplayObject& object, const Context& ctx, bool inner) {
    const double scale = pixelsPerUnit(ctx.matrix);
    for (const auto& f : object.filters()) {
        const auto* g = dynamic_cast<const GlowFilter*>(f.get());
        if (!g || g->inner != inner) continue;
        const double reach = std::max(g->blurX, g->blurY) / 2 * scale;
        if (reach <= 0) continue;
        // Letters get the full colour at once. Bands get a quarter because they overlap: at alpha
        // 1 and strength 1, three layers of 0.25 in normal blending come to 1 - 0.75 * 0.75 *
        // 0.75, about 0.58.
        const Glow glow{colorOf(g->color, g->alpha * std::clamp(g->strength, 0.0, 1.0), ctx),
                        // Bands nearer the edge overlap more, so the glow fades outwards (or inwards).
                        colorOf(g->color, g->alpha * std::clamp(g->strength, 0.0, 2.0) * 0.25, ctx), reach, scale,
                        inner};
        glowAround(object, ctx.matrix, glow, ctx);
    }
}

// Walks the parts by itself, building each child's matrix from its parent's, because outer glows
// are painted before visit() reaches the children.
void StagePainter::glowAround(const DisplayObject& part, const Matrix& matrix, const Glow& glow, const Context& ctx) {
    if (!part.visible() || part.isMask()) return;
    // A text's glow follows its letters, as the filter draws it; an inner glow stays inside them.
    if (const auto* field = dynamic_cast<const TextField*>(&part)) {
        if (!glow.inner) text_.paintHalo(*canvas_, *field, matrix, glow.scale, glow.letters, glow.reach, ctx.blend);
        return;
    }
    // A container's glow goes around what it holds, each part by its own outline.
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&part); container && container->numChildren() > 0) {
        for (int i = 0; i < container->numChildren(); ++i) {
            const DisplayObject& child = *container->getChildAt(i);
            glowAround(child, child.transformMatrix().concat(matrix), glow, ctx);
        }
        return;
    }
    const auto box = part.boundsThrough(matrix, true);
    if (!box) return;
    // From the widest band to the narrowest: a reach of 9 gives 9, 6 and 3 pixels. The 3 pixels
    // next to the edge are covered three times, the outermost 3 only once.
    for (int i = GLOW_BANDS; i >= 1; --i) {
        const double d = glow.reach * i / GLOW_BANDS;
        std::vector<Ring> band;
        if (glow.inner) {
            // Two nested rings under the even-odd rule fill only the strip between them.
            band = {GraphicsTracer::roundBox(*box, 0, 0, 1), GraphicsTracer::roundBox(box->inflated(-d, -d), d, d, 1)};
        } else {
            band = {GraphicsTracer::roundBox(box->inflated(d, d), d, d, 1), GraphicsTracer::roundBox(*box, 0, 0, 1)};
        }
        // The box has already been through the matrix, so the rings must not be transformed a
        // second time.
        fillRings(band, FillRule::EvenOdd, glow.bands, ctx, true);
    }
}

// For shapes made on the spot, whose runs are not worth keeping: spans_ is reused by the next
// call. `pixelRings` says that the rings are in canvas pixels and leaves out the context's matrix.
void StagePainter::fillRings(const std::vector<Ring>& rings, FillRule rule, const Rgba& color, const Context& ctx,
                             bool pixelRings) {
    if (color.a <= 0) return;
    spans_.clear();
    rasterize(rings, rule, pixelRings ? nullptr : &ctx.matrix, spans_);
    canvas_->fill(spans_, color, ctx.blend);
}

// A null `toPixels` means the rings are already in pixels. Callers empty `out` beforehand.
void StagePainter::rasterize(const std::vector<Ring>& rings, FillRule rule, const Matrix* toPixels,
                             std::vector<Span>& out) {
    const std::vector<Ring>* toFill = &rings;
    if (toPixels) {
        // The ring buffers are cleared, not released, so their memory serves the next drawing.
        pixelRings_.resize(rings.size());
        for (std::size_t i = 0; i < rings.size(); ++i) {
            pixelRings_[i].clear();
            for (const Point& q : rings[i]) pixelRings_[i].push_back(toPixels->transformPoint(q));
        }
        toFill = &pixelRings_;
    }
    // Runs are cut to the clip in force at this moment, which is why tracedOf() remembers the clip
    // they were made under.
    rasterizer_.spans(*toFill, rule, canvas_->clip(), out);
}

Rgba StagePainter::colorOf(std::uint32_t rgb, double alpha, const Context& ctx) const {
    Rgba c = ctx.colors->apply(Rgba::fromRgb(rgb, std::clamp(alpha, 0.0, 1.0)));
    // The inherited alpha comes after the colour filters, so fading an object scales their result
    // and does not alter what they work on.
    c.a *= ctx.alpha;
    return c;
}

}  // namespace platform
