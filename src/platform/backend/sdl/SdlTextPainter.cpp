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

Uint8 channel(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

SdlTextPainter::~SdlTextPainter() {
    for (auto& [key, surface] : glyphs_) SDL_FreeSurface(surface);
}

SDL_Surface* SdlTextPainter::glyph(const FontFiles::Use& use, int pixels, char32_t c) {
    const std::uint64_t key = (static_cast<std::uint64_t>(use.id) << 44) | (static_cast<std::uint64_t>(pixels) << 28) |
                              (static_cast<std::uint64_t>(use.style) << 24) | static_cast<std::uint64_t>(c & 0x1FFFFF);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() >= MAX_GLYPHS) {
        for (auto& [k, surface] : glyphs_) SDL_FreeSurface(surface);
        glyphs_.clear();
    }
    FontFiles::prepare(use, pixels);
    // A character the font cannot draw is remembered as nothing.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(use.font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    glyphs_.emplace(key, rendered);
    return rendered;
}

void SdlTextPainter::paintGlyph(SdlCanvas& canvas, char32_t c, const TextFormat& format, int pixels, double x,
                                double baseline, const Rgba& color) {
    if (c == ' ' || c == '\r' || color.a <= 0) return;
    const auto use = Fonts::files().use(format, &c);
    if (!use) return;
    SDL_Surface* surface = glyph(*use, pixels, c);
    if (!surface) return;
    FontFiles::prepare(*use, pixels);
    SDL_SetSurfaceColorMod(surface, channel(color.r), channel(color.g), channel(color.b));
    canvas.blit(surface, static_cast<int>(std::lround(x)),
                static_cast<int>(std::lround(baseline)) - TTF_FontAscent(use->font), color.a / 255);
}

void SdlTextPainter::paintField(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                                const ColorTransform& colors, double alpha) {
    const auto& layout = field.layout();
    if (layout.glyphs().empty()) return;
    const auto box = field.boundsThrough(toPixels, false);
    if (!box) return;
    const PixelBox outer = canvas.clip();
    const PixelBox clip = outer.intersect(PixelBox::covering(*box));
    if (clip.empty()) return;
    canvas.setClip(clip);
    const bool password = field.displayAsPassword();
    for (const auto& g : layout.glyphs()) {
        if (g.c == '\r' || !g.format) continue;
        const auto& line = layout.lines()[g.line];
        const Point at = toPixels.transformPoint({line.x + g.x, line.y + line.ascent});
        const int pixels = FontFiles::pixelsOf(g.format->size.value_or(12) * scale);
        Rgba color = colors.apply(Rgba::fromRgb(g.format->color.value_or(0), 1));
        color.a *= alpha;
        paintGlyph(canvas, password ? U'*' : g.c, *g.format, pixels, at.x, at.y, color);
        if (g.format->underline.value_or(false)) {
            const Point end = toPixels.transformPoint({line.x + g.x + g.advance, line.y + line.ascent});
            const int y = static_cast<int>(std::lround(at.y)) + 1;
            std::vector<Span> spans;
            for (int k = 0; k < std::max(1, pixels / 14); ++k) {
                spans.push_back({y + k, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(end.x))});
            }
            canvas.fill(spans, color, PaintBlend::Normal);
        }
    }
    canvas.setClip(outer);
}

void SdlTextPainter::paintLine(SdlCanvas& canvas, std::string_view utf8, const TextFormat& format, const Point& at,
                               const Rgba& color) {
    const auto use = Fonts::files().use(format, nullptr);
    if (!use) return;
    const int pixels = FontFiles::pixelsOf(format);
    FontFiles::prepare(*use, pixels);
    const double baseline = at.y + TTF_FontAscent(use->font);
    double x = at.x;
    for (char32_t c : utf16::codePoints(utf8)) {
        paintGlyph(canvas, c, format, pixels, x, baseline, color);
        x += Fonts::measurer().advance(c, format);
    }
}

double SdlTextPainter::lineWidth(std::string_view utf8, const TextFormat& format) {
    double width = 0;
    for (char32_t c : utf16::codePoints(utf8)) width += Fonts::measurer().advance(c, format);
    return width;
}

}  // namespace platform
