#pragma once

#include "platform/backend/sdl/SdlCanvas.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

// A picture file rasterised at one size in pixels. A picture of one colour (the icons: white
// shapes on nothing) is kept as its coverage and that colour, drawn as a character is; any
// other keeps its pixels, 0xAARRGGBB, straight alpha.
struct PictureRaster {
    int width = 0;
    int height = 0;
    bool oneColor = true;
    std::uint32_t color = 0xFFFFFF;
    GlyphMask coverage;
    std::vector<std::uint32_t> pixels;
};

// The picture files rasterised through SDL_image (SVG at the asked size, PNG scaled to it), each
// file read once and each size made once, the least recently used dropped past a budget. Shared
// by every painter, the window's and the screenshots'. A file that cannot be drawn is traced
// once and shows nothing.
class PictureRasters {
public:
    static constexpr std::size_t BUDGET_BYTES = std::size_t{64} << 20;
    static constexpr int MAX_PIXELS = 4096;

    static PictureRasters& instance();

    // Null when the file cannot be drawn or the size is empty or too large.
    [[nodiscard]] const PictureRaster* raster(const std::filesystem::path& file, int width, int height);
    [[nodiscard]] std::size_t rasterCount() const { return rasters_.size(); }
    void clear();

private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        PictureRaster raster;
        std::list<Key>::iterator use;
    };

    [[nodiscard]] const std::string* bytesOf(const std::string& file);
    [[nodiscard]] bool make(const std::string& bytes, int width, int height, PictureRaster& out) const;

    std::map<std::string, std::string> files_;
    std::map<std::string, bool> unreadable_;
    std::map<Key, Entry> rasters_;
    std::list<Key> uses_;  // most recent first
    std::size_t bytes_ = 0;
};

}  // namespace platform
