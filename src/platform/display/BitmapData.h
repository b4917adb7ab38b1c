#pragma once

#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

// Picture data, headless: a size, a fill, and what was drawn into it. draw() takes a snapshot of
// a subtree as data: every visible object of it, back to front, with its name, its asset class
// and its box (strokes included) in the source's coordinates. Later changes to the tree leave
// the snapshot as it was; the window back end turns the same call into pixels.
class BitmapData {
public:
    struct SnapshotItem {
        std::string name;
        std::string className;
        Rectangle bounds;
    };

    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool transparent() const { return transparent_; }
    [[nodiscard]] std::uint32_t fillColor() const { return fillColor_; }

    // Adds the source's visible subtree on top of what was drawn before.
    void draw(const DisplayObject& source);
    [[nodiscard]] const std::vector<SnapshotItem>& snapshot() const { return snapshot_; }

private:
    void drawVisible(const DisplayObject& object, const DisplayObject& source);

    int width_;
    int height_;
    bool transparent_;
    std::uint32_t fillColor_;
    std::vector<SnapshotItem> snapshot_;
};

}  // namespace platform
