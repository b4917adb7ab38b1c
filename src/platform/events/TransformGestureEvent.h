#pragma once

#include "platform/events/Event.h"
#include "platform/geom/Point.h"

#include <string_view>

namespace platform {

// A swipe, raised on the object where the press began, when the pointer is released. The
// offsets give its direction: offsetX +1 to the right, -1 to the left, 0 for a vertical swipe;
// offsetY likewise downwards and upwards. It bubbles.
class TransformGestureEvent : public Event {
public:
    static constexpr std::string_view GESTURE_SWIPE = "gestureSwipe";

    TransformGestureEvent(std::string_view type, int offsetX, int offsetY, const Point& stagePoint,
                          const Point& localPoint)
        : Event(type, true), offsetX_(offsetX), offsetY_(offsetY), stage_(stagePoint), local_(localPoint) {}

    [[nodiscard]] int offsetX() const { return offsetX_; }
    [[nodiscard]] int offsetY() const { return offsetY_; }
    [[nodiscard]] double stageX() const { return stage_.x; }
    [[nodiscard]] double stageY() const { return stage_.y; }
    [[nodiscard]] double localX() const { return local_.x; }
    [[nodiscard]] double localY() const { return local_.y; }

private:
    int offsetX_;
    int offsetY_;
    Point stage_;
    Point local_;
};

}  // namespace platform
