/*
 * Answers a pointer query with this object if it is mouse-enabled and its own content is hit.
 */
#include "platform/display/InteractiveObject.h"

namespace platform {

PointerHit InteractiveObject::pointerHitInside(const Point& local, const Point& /*global*/) {
    if (mouseEnabled_ && contentHit(local)) return {true, this};
    return {};
}

}  // namespace platform
