#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/geom/Matrix.h"
#include "platform/text/FontFiles.h"
#include "platform/text/TextFormat.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace platform {

class TextField;

// Draws texts with the font files they were measured with (Fonts::files()): each character is
// rendered white by SDL_ttf once per file, size, style and character, and tinted with its
// colour as it is copied to its place. A field's characters go where its layout put them,
// scaled with the field (`scale`: pixels per unit), upright, clipped to its box.
class SdlTextPainter {
public:
    SdlTextPainter() = default;
    ~SdlTextPainter();
    SdlTextPainter(const SdlTextPainter&) = delete;
    SdlTextPainter& operator=(const SdlTextPainter&) = delete;

    void paintField(SdlCanvas& canvas, const TextField& field, const Matrix& toPixels, double scale,
                    const ColorTransform& colors, double alpha);
    // One line in the format (its size in pixels) with its top left at `at`.
    void paintLine(SdlCanvas& canvas, std::string_view utf8, const TextFormat& format, const Point& at,
                   const Rgba& color);
    // The width in pixels of such a line.
    [[nodiscard]] static double lineWidth(std::string_view utf8, const TextFormat& format);

private:
    // One character with the left end of its baseline at (x, baseline).
    void paintGlyph(SdlCanvas& canvas, char32_t c, const TextFormat& format, int pixels, double x, double baseline,
                    const Rgba& color);
    [[nodiscard]] SDL_Surface* glyph(const FontFiles::Use& use, int pixels, char32_t c);

    std::unordered_map<std::uint64_t, SDL_Surface*> glyphs_;
};

}  // namespace platform
