/*
 * Turns picture files into rasters and caches them by file, width and height. A request looks for
 * a finished raster first, then for the file's bytes, which make() decodes, scales and sorts into
 * coverage or pixels; old rasters are evicted before the new one is stored. rasters_ and uses_
 * hold the same keys and change together, with bytes_ as their total. A returned pointer holds
 * until its entry is evicted or clear() runs.
 */
#include "platform/backend/sdl/PictureRasters.h"

#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "platform/io/FileText.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

[[maybe_unused]] const bool resetRegistered = (SingletonReset::add([] { PictureRasters::instance().clear(); }), true);

// How far the colour of an edge pixel may stray from the first and still be the same colour.
constexpr int COLOR_SLACK = 3;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Channels are compared one by one, and the alpha byte is left out: 0x80FFFFFF is near 0xFDFDFD,
// but 0xFBFFFF is not near 0xFFFFFF.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > COLOR_SLACK) {
            return false;
        }
    }
    return true;
}

// The largest size of the picture's proportions within the box.
void fitInto(int width, int height, int pictureWidth, int pictureHeight, int& w, int& h) {
    // The smaller ratio keeps both sides inside the box: a 100 x 50 picture in 64 x 64 scales by
    // 0.64 to 64 x 32. A very thin picture could round to 0, hence the floor of 1.
    const double scale = std::min(static_cast<double>(width) / pictureWidth, static_cast<double>(height) / pictureHeight);
    w = std::max(1, static_cast<int>(pictureWidth * scale + 0.5));
    h = std::max(1, static_cast<int>(pictureHeight * scale + 0.5));
}

}  // namespace

PictureRasters& PictureRasters::instance() {
    static PictureRasters rasters;
    return rasters;
}

void PictureRasters::clear() {
    files_.clear();
    unreadable_.clear();
    rasters_.clear();
    uses_.clear();
    bytes_ = 0;
}

const std::string* PictureRasters::bytesOf(const std::string& file) {
    if (const auto it = files_.find(file); it != files_.end()) return &it->second;
    if (unreadable_.count(file)) return nullptr;
    auto bytes = FileText::read(file);
    if (!bytes) {
        Trace::write("picture file cannot be read: " + file);
        unreadable_[file] = true;
        return nullptr;
    }
    return &files_.emplace(file, std::move(*bytes)).first->second;
}

const PictureRaster* PictureRasters::raster(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_PIXELS || height > MAX_PIXELS) return nullptr;
    Key key{file.string(), width, height};
    if (const auto it = rasters_.find(key); it != rasters_.end()) {
        // splice moves the list node without invalidating iterators, so the entry's `use` stays
        // right.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.raster;
    }
    const std::string* bytes = bytesOf(std::get<0>(key));
    if (!bytes) return nullptr;
    PictureRaster raster;
    if (!make(*bytes, width, height, raster)) {
        Trace::write("picture file cannot be drawn: " + std::get<0>(key) + ": " + IMG_GetError());
        // Later requests for sizes not yet made now fail in bytesOf(), without decoding again.
        files_.erase(std::get<0>(key));
        unreadable_[std::get<0>(key)] = true;
        return nullptr;
    }
    const std::size_t size = raster.coverage.coverage.size() + raster.pixels.size() * 4 + sizeof(Entry);
    // Stops at an empty list too, so a raster over the budget is still kept, alone: 4096 x 4096
    // pixels of 4 bytes fill the 64 MiB before the Entry is added.
    while (!uses_.empty() && bytes_ + size > BUDGET_BYTES) {
        const auto old = rasters_.find(uses_.back());
        bytes_ -= old->second.raster.coverage.coverage.size() + old->second.raster.pixels.size() * 4 + sizeof(Entry);
        rasters_.erase(old);
        uses_.pop_back();
    }
    uses_.push_front(key);
    bytes_ += size;
    auto& entry = rasters_[key];
    entry.raster = std::move(raster);
    entry.use = uses_.begin();
    return &entry.raster;
}

bool PictureRasters::make(const std::string& bytes, int width, int height, PictureRaster& out) const {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    Surface loaded;
    if (IMG_isSVG(rw)) {
        // Rasterised at the size it shows, proportions kept: sharp at any scale.
        loaded.reset(IMG_LoadSizedSVG_RW(rw, width, height));
    } else {
        loaded.reset(IMG_Load_RW(rw, 0));
    }
    // The loads above leave the stream open, whether they succeed or not.
    SDL_RWclose(rw);
    if (!loaded) return false;
    Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return false;
    int w = argb->w;
    int h = argb->h;
    fitInto(width, height, argb->w, argb->h, w, h);
    if (w != argb->w || h != argb->h) {
        Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!scaled) return false;
        // With blending on, colours would be multiplied by their alpha on the empty target: white
        // at alpha 128 would turn to grey 128 and no longer match opaque white.
        SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(argb.get(), nullptr, scaled.get(), nullptr) != 0) return false;
        argb = std::move(scaled);
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    bool first = true;
    out.oneColor = true;
    for (const std::uint32_t p : out.pixels) {
        // The colour under zero alpha is never seen, so it does not count. A picture with nothing
        // visible stays one colour, with the default colour and zero coverage.
        if ((p >> 24) == 0) continue;
        if (first) {
            out.color = p & 0xFFFFFF;
            first = false;
        } else if (!near(p, out.color)) {
            out.oneColor = false;
            break;
        }
    }
    if (out.oneColor) {
        out.coverage.width = w;
        out.coverage.height = h;
        out.coverage.coverage.resize(out.pixels.size());
        for (std::size_t i = 0; i < out.pixels.size(); ++i) out.coverage.coverage[i] = static_cast<std::uint8_t>(out.pixels[i] >> 24);
        out.pixels.clear();
        out.pixels.shrink_to_fit();
    }
    return true;
}

}  // namespace platform
