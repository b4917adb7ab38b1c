/*
 * Draws text by stamping cached character shapes onto an SdlCanvas. glyph() renders a character
 * with SDL_ttf and keeps only its coverage, and paintGlyph() places that shape in a colour.
 * paintField() and paintHalo() share eachGlyph(), which walks a field's layout, works out where
 * each character lands in pixels and calls back to paint it; paintLine() walks a plain string by
 * measured advances instead. All of them draw from the one cache, which is emptied whole when
 * full.
 */
#include "platform/backend/sdl/SdlTextPainter.h"

#include "platform/core/Utf16.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Rendered characters kept before the cache starts over.
constexpr std::size_t MAX_GLYPHS = 4096;

}  // namespace

const SdlTextPainter::Glyph& SdlTextPainter::glyph(const FontFiles::Use& use, int pixels, char32_t c) {
    // Each part has its own bits: the character 0 to 20, the style from 24, the size from 28, the
    // font from 44. Keys stay distinct while style is below 16 and size below 65536.
    const std::uint64_t key = (static_cast<std::uint64_t>(use.id) << 44) | (static_cast<std::uint64_t>(pixels) << 28) |
                              (static_cast<std::uint64_t>(use.style) << 24) | static_cast<std::uint64_t>(c & 0x1FFFFF);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // This ends every reference given out before, so a caller must finish with one glyph before
    // asking for another.
    if (glyphs_.size() >= MAX_GLYPHS) glyphs_.clear();
    // The render call takes no size, so the font must have it first.
    FontFiles::prepare(use, pixels);
    Glyph& out = glyphs_[key];  // a character the font cannot draw is kept as nothing
    // White, since only the alpha is kept: the colour comes in at mask(), and one shape serves
    // every colour.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(use.font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return out;
    // Kept to the rows and columns the shape covers.
    int x0 = argb->w, y0 = argb->h, x1 = 0, y1 = 0;
    const auto alphaAt = [argb](int x, int y) {
        return static_cast<std::uint8_t>(
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    // False when no pixel was covered; the glyph then keeps its empty mask, which draws nothing.
    if (x0 < x1) {
        out.mask.width = x1 - x0;
        out.mask.height = y1 - y0;
        out.mask.coverage.reserve(static_cast<std::size_t>(out.mask.width * out.mask.height));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) out.mask.coverage.push_back(alphaAt(x, y));
        }
        out.left = x0;
        // Measured from the baseline: with an ascent of 12 and the first covered row at 4, top is
        // -8, eight rows above it.
        out.top = y0 - TTF_FontAscent(use.font);
    }
    SDL_FreeSurface(argb);
    return out;
}

void SdlTextPainter::paintGlyph(SdlCanvas& canvas, char32_t c, const TextFormat& format, int pixels, double x,
                                double baseline, const Rgba& color, PaintBlend blend) {
    if (c == ' ' || c == '\r' || color.a <= 0) return;
    const auto use = Fonts::files().use(format, &c);
    if (!use) return;
    const Glyph& g = glyph(*use, pixels, c);
    // The pen is rounded to whole pixels before the offsets are added, so a character has the same
    // shape wherever it stands.
    canvas.mask(g.mask, static_cast<int>(std::lround(x)) + g.left, static_cast<int>(std::lround(baseline)) + g.top,
                color, blend);
}

void SdlTextPainter::eachGlyph(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                               double margin,
                               const std::function<void(const TextLayout::Glyph&, int, const Point&, const Point&)>& paint) {
    const auto& layout = field.layout();
    if (layout.glyphs().empty()) return;
    const auto box = field.boundsThrough(toPixels, false);
    if (!box) return;
    const PixelBox outer = canvas.clip();
    // The margin is added after the transform, so it is in pixels; paintHalo() passes its reach
    // here, or the band would be cut at the field's edge.
    const PixelBox clip = outer.intersect(PixelBox::covering(box->inflated(margin, margin)));
    if (clip.empty()) return;
    canvas.setClip(clip);
    const double scrolled = field.scrollOffset();
    const double sideways = field.scrollH();
    for (const auto& g : layout.glyphs()) {
        if (g.c == '\r' || !g.format) continue;
        const auto& line = layout.lines()[g.line];
        const double baseline = line.y + line.ascent - scrolled;
        const Point at = toPixels.transformPoint({line.x + g.x - sideways, baseline});
        const Point end = toPixels.transformPoint({line.x + g.x + g.advance - sideways, baseline});
        paint(g, FontFiles::pixelsOf(g.format->size.value_or(12) * scale), at, end);
    }
    canvas.setClip(outer);
}

void SdlTextPainter::paintField(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                                const ColorTransform& colors, double alpha, PaintBlend blend) {
    const bool password = field.displayAsPassword();
    eachGlyph(canvas, field, toPixels, scale, 0, [&](const TextLayout::Glyph& g, int pixels, const Point& at, const Point& end) {
        Rgba color = colors.apply(Rgba::fromRgb(g.format->color.value_or(0), 1));
        color.a *= alpha;
        paintGlyph(canvas, password ? U'*' : g.c, *g.format, pixels, at.x, at.y, color, blend);
        if (g.format->underline.value_or(false)) {
            // The underline starts one row under the baseline and is a fourteenth of the size
            // thick, at least one row: size 12 gives 1, size 28 gives 2.
            const int y = static_cast<int>(std::lround(at.y)) + 1;
            std::vector<Span> spans;
            for (int k = 0; k < std::max(1, pixels / 14); ++k) {
                spans.push_back({y + k, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(end.x))});
            }
            canvas.fill(spans, color, blend);
        }
    });
}

void SdlTextPainter::paintHalo(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                               const Rgba& color, double reach, PaintBlend blend) {
    if (color.a <= 0) return;
    const bool password = field.displayAsPassword();
    const int rings = std::max(1, static_cast<int>(std::lround(reach)));
    eachGlyph(canvas, field, toPixels, scale, reach, [&](const TextLayout::Glyph& g, int pixels, const Point& at, const Point&) {
        // Each letter's shape moved out ring by ring in the eight directions: a band that
        // follows the letters.
        for (int r = 1; r <= rings; ++r) {
            // Steps of r visit -r, 0 and r. A reach of 2 stamps each letter 16 times, and a
            // translucent colour grows stronger where stamps overlap.
            for (int dy = -r; dy <= r; dy += r) {
                for (int dx = -r; dx <= r; dx += r) {
                    if (dx == 0 && dy == 0) continue;
                    paintGlyph(canvas, password ? U'*' : g.c, *g.format, pixels, at.x + dx, at.y + dy, color, blend);
                }
            }
        }
    });
}

void SdlTextPainter::paintLine(SdlCanvas& canvas, std::string_view utf8, const TextFormat& format, const Point& at,
                               const Rgba& color) {
    const auto use = Fonts::files().use(format, nullptr);
    if (!use) return;
    const int pixels = FontFiles::pixelsOf(format);
    FontFiles::prepare(*use, pixels);
    // `at` is the line's top left corner. One baseline, from the format's own font, serves every
    // character, whichever font paintGlyph() picks for it.
    const double baseline = at.y + TTF_FontAscent(use->font);
    double x = at.x;
    for (char32_t c : utf16::codePoints(utf8)) {
        paintGlyph(canvas, c, format, pixels, x, baseline, color, PaintBlend::Normal);
        // Moves on even past a character that draws nothing, such as a space, and by the same
        // measure that lineWidth() adds up.
        x += Fonts::measurer().advance(c, format);
    }
}

double SdlTextPainter::lineWidth(std::string_view utf8, const TextFormat& format) {
    double width = 0;
    for (char32_t c : utf16::codePoints(utf8)) width += Fonts::measurer().advance(c, format);
    return width;
}

}  // namespace platform
