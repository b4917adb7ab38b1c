#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/geom/Point.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// How a paint meets what lies beneath it.
enum class PaintBlend { Normal, Screen };

// How much of each pixel of a box a shape covers (0 to 255), row by row: a character's shape.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Paints pixel runs, hairlines and characters into a 32-bit xRGB SDL surface (the window's frame
// or a picture in memory), within a clip box. Opaque runs go out through SDL_FillRect, runs that
// repeat row after row as one rectangle; translucent, covered and screen pixels are blended
// here, screen exactly: each channel becomes 1 - (1 - below) x (1 - paint).
class SdlCanvas {
public:
    // The surface must be SDL_PIXELFORMAT_ARGB8888 or RGB888 and outlive the canvas.
    explicit SdlCanvas(SDL_Surface* surface);

    [[nodiscard]] SDL_Surface* surface() const { return surface_; }
    [[nodiscard]] const PixelBox& clip() const { return clip_; }
    void setClip(const PixelBox& clip);

    void clear(std::uint32_t rgb);
    void fill(const std::vector<Span>& spans, const Rgba& color, PaintBlend blend);
    void lines(const std::vector<Point>& points, const Rgba& color, PaintBlend blend);
    // The colour through a coverage mask whose top left corner is at (x, y).
    void mask(const GlyphMask& m, int x, int y, const Rgba& color, PaintBlend blend);
    // Pixels (0xAARRGGBB, straight alpha, `width` a row) whose top left corner is at (x, y), each
    // multiplied by `tint` (its alpha too), then through `colors`.
    void pixels(const std::vector<std::uint32_t>& argb, int width, int height, int x, int y, const Rgba& tint,
                const ColorTransform& colors, PaintBlend blend);

private:
    struct Paint {
        Uint32 r, g, b, a;
        PaintBlend blend;
    };

    [[nodiscard]] static Paint paintOf(const Rgba& color, PaintBlend blend);
    void blendRun(int y, int x0, int x1, const Paint& p);
    void fillOpaque(const std::vector<Span>& spans, Uint32 pixel);
    [[nodiscard]] Uint32* rowAt(int y) const {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    }

    SDL_Surface* surface_;
    PixelBox clip_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace platform
