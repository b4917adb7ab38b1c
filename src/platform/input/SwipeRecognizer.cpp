/*
 * Judges a press by its two end points and the time between them; the path taken in between plays
 * no part.
 */
#include "platform/input/SwipeRecognizer.h"

#include <cmath>

namespace platform {

void SwipeRecognizer::begin(const Point& at, std::int64_t timeMs) {
    start_ = at;
    startMs_ = timeMs;
}

std::optional<SwipeRecognizer::Swipe> SwipeRecognizer::end(const Point& at, std::int64_t timeMs) {
    if (!start_) return std::nullopt;
    const Point from = *start_;
    // Cleared before any test, so a second end() without a begin() yields nothing.
    start_.reset();
    if (timeMs - startMs_ > MAX_DURATION_MS) return std::nullopt;
    const double dx = at.x - from.x;
    const double dy = at.y - from.y;
    // 60 across and 20 down gives {1, 0}, as 60 >= 2 * 20; 60 and 40 fails both tests.
    if (std::abs(dx) >= MIN_DISTANCE && std::abs(dx) >= AXIS_RATIO * std::abs(dy)) return Swipe{dx > 0 ? 1 : -1, 0};
    if (std::abs(dy) >= MIN_DISTANCE && std::abs(dy) >= AXIS_RATIO * std::abs(dx)) return Swipe{0, dy > 0 ? 1 : -1};
    return std::nullopt;
}

}  // namespace platform
