#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that can be the target of pointer events. With `mouseEnabled` off it takes
// no pointer itself: the pointer passes through its own drawing to whatever lies beneath.
class InteractiveObject : public DisplayObject {
public:
    [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }

protected:
    InteractiveObject() = default;

    [[nodiscard]] PointerHit pointerHitInside(const Point& local, const Point& global) override;

private:
    bool mouseEnabled_ = true;
};

}  // namespace platform
