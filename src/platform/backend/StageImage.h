#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class Stage;

// A picture of the stage as the window shows it (text-entry fields included), at the design
// size, drawn in memory by the window's painter into an SDL surface: it needs neither a window
// nor a display. Screenshots are these.
class StageImage {
public:
    explicit StageImage(const Stage& stage);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // 0xRRGGBB.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    // Whether every pixel has the same colour.
    [[nodiscard]] bool blank() const;
    // False (and traced) when the file cannot be written.
    bool savePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
