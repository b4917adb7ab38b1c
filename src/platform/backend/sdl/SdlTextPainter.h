#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/geom/Matrix.h"
#include "platform/text/FontFiles.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace platform {

class TextField;

// Draws texts with the font files they were measured with (Fonts::files()): each character's
// shape is rendered by SDL_ttf once per file, size, style and character, kept as a coverage
// mask, and painted in its colour (through the colour filters, in the blend mode) at its place.
// A field's characters go where its layout put them, scaled with the field (`scale`: pixels per
// unit), upright, clipped to its box.
class SdlTextPainter {
public:
    void paintField(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                    const ColorTransform& colors, double alpha, PaintBlend blend);
    // The field's letters, each moved out by up to `reach` pixels all round, in one colour: the
    // band a glow filter draws around a text's letters.
    void paintHalo(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale, const Rgba& color,
                   double reach, PaintBlend blend);
    // One line in the format (its size in pixels) with its top left at `at`.
    void paintLine(SdlCanvas& canvas, std::string_view utf8, const TextFormat& format, const Point& at,
                   const Rgba& color);
    // The width in pixels of such a line.
    [[nodiscard]] static double lineWidth(std::string_view utf8, const TextFormat& format);

private:
    // A character's shape, placed from the left end of its baseline.
    struct Glyph {
        GlyphMask mask;
        int left = 0;
        int top = 0;  // negative: above the baseline
    };

    // One character with the left end of its baseline at (x, baseline).
    void paintGlyph(SdlCanvas& canvas, char32_t c, const TextFormat& format, int pixels, double x, double baseline,
                    const Rgba& color, PaintBlend blend);
    // Every character of the field with its size in pixels and the two ends of its baseline, the
    // canvas clipped meanwhile to the field's box grown by `margin` pixels.
    static void eachGlyph(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale, double margin,
                          const std::function<void(const TextLayout::Glyph&, int, const Point&, const Point&)>& paint);
    [[nodiscard]] const Glyph& glyph(const FontFiles::Use& use, int pixels, char32_t c);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace platform
