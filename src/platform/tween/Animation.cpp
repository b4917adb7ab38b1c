/*
 * Renders one frame and marks the animation finished unless step() killed it.
 */
#include "platform/tween/Animation.h"

namespace platform {

bool Animation::render(std::int64_t elapsedMs) {
    if (!active()) return true;
    if (step(elapsedMs) && !killed_) finished_ = true;
    return !active();
}

}  // namespace platform
