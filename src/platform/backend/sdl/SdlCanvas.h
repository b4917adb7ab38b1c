#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/geom/Point.h"

#include <SDL.h>

#include <vector>

namespace platform {

// How a paint meets what lies beneath it.
enum class PaintBlend { Normal, Screen };

// Paints pixel runs, hairlines and pictures into a 32-bit xRGB SDL surface (the window's frame
// or a picture in memory), within a clip box. Opaque runs go out through SDL_FillRect, runs that
// repeat row after row as one rectangle; translucent and screen runs are blended here, screen
// exactly: each channel becomes 1 - (1 - below) x (1 - paint).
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
    // A picture with its own alpha (a line of text) with its top left corner at (x, y).
    void blit(SDL_Surface* picture, int x, int y, double alpha);

private:
    struct Paint {
        Uint32 r, g, b, a;
        PaintBlend blend;
    };

    [[nodiscard]] static Paint paintOf(const Rgba& color, PaintBlend blend);
    void blendRun(int y, int x0, int x1, const Paint& p);
    void fillOpaque(const std::vector<Span>& spans, Uint32 pixel);

    SDL_Surface* surface_;
    PixelBox clip_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace platform
