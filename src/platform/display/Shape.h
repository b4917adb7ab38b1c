#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A drawing and nothing else. It is not interactive: a hit on it goes to its nearest
// interactive ancestor.
class Shape : public DisplayObject {
public:
    Shape() = default;

    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

protected:
    [[nodiscard]] std::optional<Rectangle> contentBounds(bool withStrokes) const override {
        return graphics_.bounds(withStrokes);
    }
    [[nodiscard]] bool contentHit(const Point& local) const override { return graphics_.hitTest(local); }

private:
    Graphics graphics_;
};

}  // namespace platform
