#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace platform {

// An image file (SVG or PNG) shown in a box of the given size from the origin, as large as fits
// with its proportions kept, centred, its colours multiplied by a tint (white: as drawn). The
// painter rasterises the file at the size it shows on screen, so a scaled picture stays sharp. Not interactive: a hit on it goes to
// its nearest interactive ancestor.
class Picture : public DisplayObject {
public:
    Picture(std::filesystem::path file, double width, double height, std::uint32_t tint = 0xFFFFFF)
        : file_(std::move(file)), boxWidth_(width), boxHeight_(height), tint_(tint) {}

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] double boxWidth() const { return boxWidth_; }
    [[nodiscard]] double boxHeight() const { return boxHeight_; }
    // 0xRRGGBB.
    [[nodiscard]] std::uint32_t tint() const { return tint_; }
    void setTint(std::uint32_t rgb);

protected:
    [[nodiscard]] std::optional<Rectangle> contentBounds(bool /*withStrokes*/) const override {
        return Rectangle{0, 0, boxWidth_, boxHeight_};
    }
    [[nodiscard]] bool contentHit(const Point& local) const override { return contentBounds(false)->containsPoint(local); }

private:
    std::filesystem::path file_;
    double boxWidth_;
    double boxHeight_;
    std::uint32_t tint_;
};

}  // namespace platform
