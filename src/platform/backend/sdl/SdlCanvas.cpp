#include "platform/backend/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Uint8 channel(double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void SdlCanvas::setClip(const PixelBox& clip) {
    clip_ = clip;
    const SDL_Rect r{clip.left, clip.top, std::max(clip.right - clip.left, 0), std::max(clip.bottom - clip.top, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::clear(std::uint32_t rgb) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
    SDL_RenderClear(renderer_);
}

bool SdlCanvas::use(const Rgba& color, bool additive) {
    const Uint8 a = channel(color.a);
    if (a == 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), a);
    return true;
}

void SdlCanvas::fill(const std::vector<Span>& spans, const Rgba& color, bool additive) {
    if (spans.empty() || !use(color, additive)) return;
    rects_.clear();
    // Rows come top to bottom, each left to right. A row made of the same runs as the row
    // before lengthens that row's rectangles instead of adding its own.
    std::size_t prevBegin = 0;
    std::size_t prevEnd = 0;  // the previous row's rectangles: rects_[prevBegin, prevEnd)
    std::size_t i = 0;
    while (i < spans.size()) {
        std::size_t j = i;
        while (j < spans.size() && spans[j].y == spans[i].y) ++j;
        const std::size_t n = j - i;
        bool same = n == prevEnd - prevBegin;
        for (std::size_t k = 0; same && k < n; ++k) {
            const SDL_Rect& r = rects_[prevBegin + k];
            const Span& s = spans[i + k];
            same = r.x == s.x0 && r.x + r.w == s.x1 && r.y + r.h == s.y;
        }
        if (same) {
            for (std::size_t k = 0; k < n; ++k) ++rects_[prevBegin + k].h;
        } else {
            prevBegin = rects_.size();
            for (std::size_t k = i; k < j; ++k) rects_.push_back({spans[k].x0, spans[k].y, spans[k].x1 - spans[k].x0, 1});
            prevEnd = rects_.size();
        }
        i = j;
    }
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
}

void SdlCanvas::lines(const std::vector<Point>& points, const Rgba& color, bool additive) {
    if (points.size() < 2 || !use(color, additive)) return;
    points_.clear();
    for (const Point& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // On pixel centres, so that a line along whole coordinates lights one row of pixels.
        points_.push_back({static_cast<float>(std::floor(p.x)) + 0.5F, static_cast<float>(std::floor(p.y)) + 0.5F});
    }
    SDL_RenderDrawLinesF(renderer_, points_.data(), static_cast<int>(points_.size()));
}

}  // namespace platform
