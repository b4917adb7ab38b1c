#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/geom/Point.h"

#include <SDL.h>

#include <vector>

namespace platform {

// Paints pixel runs and hairlines into an SDL renderer (the software one, in the window and in
// memory), within a clip box. Additive painting stands in for the screen blend mode, which the
// software renderer lacks: it matches screen over dark ground, where the game uses it, and
// saturates sooner over light ground. Runs that repeat row after row go out as one rectangle.
class SdlCanvas {
public:
    explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] const PixelBox& clip() const { return clip_; }
    void setClip(const PixelBox& clip);

    void clear(std::uint32_t rgb);
    void fill(const std::vector<Span>& spans, const Rgba& color, bool additive);
    void lines(const std::vector<Point>& points, const Rgba& color, bool additive);

private:
    [[nodiscard]] bool use(const Rgba& color, bool additive);

    SDL_Renderer* renderer_;
    PixelBox clip_{0, 0, 0, 0};
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_FPoint> points_;
};

}  // namespace platform
