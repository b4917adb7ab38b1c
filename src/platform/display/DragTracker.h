#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <memory>
#include <optional>

namespace platform {

class Sprite;

// Moves the one sprite being dragged after the pointer: its position is the pointer (in the
// parent's coordinates) plus the offset it had when the drag began, or the pointer itself with
// lockCenter, held within the bounds on each axis. A sprite that leaves the stage or dies ends
// its drag.
class DragTracker {
public:
    void start(Sprite& sprite, const Point& pointer, bool lockCenter, std::optional<Rectangle> bounds);
    void stop(const Sprite& sprite);
    void follow(const Point& pointer);
    [[nodiscard]] bool dragging() const { return !sprite_.expired(); }

private:
    std::weak_ptr<Sprite> sprite_;
    Point offset_;
    std::optional<Rectangle> bounds_;
};

}  // namespace platform
