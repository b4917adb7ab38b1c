#pragma once

#include "platform/events/Event.h"
#include "platform/geom/Point.h"

#include <string_view>

namespace platform {

class InteractiveObject;

// A pointer event. Stage coordinates are where the pointer was on the stage; local ones are the
// same point in the target's coordinates. `relatedObject` is, for over and out, the object the
// pointer came from or went to (null when it left the last one); it is valid during dispatch.
// Everything bubbles except roll over and roll out, which each ancestor entered or left gets.
// A wheel event's `delta` is the lines to scroll, positive away from the user (up); the window
// gives three per step of the wheel, as desktops do.
class MouseEvent : public Event {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string_view type, bool bubbles, const Point& stagePoint, const Point& localPoint,
               bool buttonDown, InteractiveObject* relatedObject = nullptr, int delta = 0)
        : Event(type, bubbles), stage_(stagePoint), local_(localPoint), buttonDown_(buttonDown),
          relatedObject_(relatedObject), delta_(delta) {}

    [[nodiscard]] double stageX() const { return stage_.x; }
    [[nodiscard]] double stageY() const { return stage_.y; }
    [[nodiscard]] double localX() const { return local_.x; }
    [[nodiscard]] double localY() const { return local_.y; }
    [[nodiscard]] bool buttonDown() const { return buttonDown_; }
    [[nodiscard]] InteractiveObject* relatedObject() const { return relatedObject_; }
    [[nodiscard]] int delta() const { return delta_; }

private:
    Point stage_;
    Point local_;
    bool buttonDown_;
    InteractiveObject* relatedObject_;
    int delta_;
};

}  // namespace platform
