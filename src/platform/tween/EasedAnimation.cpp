/*
 * Turns elapsed time into an eased fraction and passes it to the subclass hooks.
 */
#include "platform/tween/EasedAnimation.h"

#include <algorithm>

namespace platform {

EasedAnimation::EasedAnimation(int durationMs, int delayMs, Easing ease)
    : durationMs_(std::max(durationMs, 0)), delayMs_(std::max(delayMs, 0)), ease_(ease ? ease : Ease::quadOut) {}

bool EasedAnimation::step(std::int64_t elapsedMs) {
    const std::int64_t into = elapsedMs - delayMs_;
    if (into < 0) return false;
    if (!begun_) {
        begun_ = true;
        begin();
        if (killed()) return false;
    }
    // A zero duration goes straight to the end instead of dividing by zero. With a delay of 100
    // and a duration of 200, 150 ms gives 50 / 200 = 0.25.
    const double t = durationMs_ == 0 ? 1.0 : std::min(1.0, static_cast<double>(into) / durationMs_);
    apply(t >= 1 ? 1.0 : ease_(t));
    if (killed() || t < 1) return false;
    finish();
    return true;
}

}  // namespace platform
