/*
 * Paints the stage through SdlCanvas and StagePainter into a temporary SDL surface, then copies
 * the colours into pixels_, row after row with no padding. The surface is gone once the
 * constructor ends, so reading a pixel, testing for a blank picture and saving all work on that
 * copy, whose top byte is zero.
 */
#include "platform/backend/StageImage.h"

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/StagePainter.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

StageImage::StageImage(const Stage& stage)
    : width_(stage.stageWidth()), height_(stage.stageHeight()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot make a picture of the stage: ") + SDL_GetError());
    SdlCanvas canvas(surface.get());
    StagePainter().paint(canvas, stage, Matrix{}, {0, 0, width_, height_});
    for (int y = 0; y < height_; ++y) {
        // SDL may pad rows, so each one is found by pitch, in bytes, while pixels_ is indexed by
        // width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width_; ++x) pixels_[static_cast<std::size_t>(y * width_ + x)] = row[x] & 0xFFFFFF;
    }
}

std::uint32_t StageImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("outside the picture");
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

bool StageImage::blank() const {
    // An empty picture counts as blank: all_of is then true without calling front().
    return std::all_of(pixels_.begin(), pixels_.end(), [this](std::uint32_t p) { return p == pixels_.front(); });
}

bool StageImage::savePng(const std::filesystem::path& path) const {
    std::vector<std::uint32_t> opaque(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), opaque.begin(), [](std::uint32_t p) { return p | 0xFF000000U; });
    // The surface borrows the memory of `opaque`, which is declared first and so outlives it.
    // Without the alpha put in above, the PNG would be fully transparent.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        opaque.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Trace::write("cannot write the screenshot " + path.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
