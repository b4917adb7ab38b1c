#pragma once

#include "platform/geom/Point.h"

#include <cstdint>
#include <optional>

namespace platform {

// Tells a swipe from the point where a press began and the point where it was released, in
// stage pixels. A swipe travels at least MIN_DISTANCE along one axis and at least AXIS_RATIO
// times as far along it as along the other, and is released within MAX_DURATION_MS of the
// press. Its offset on that axis is +1 (right, down) or -1 (left, up); on the other axis 0.
// Anything else (a tap, a slow drag, a diagonal) is no swipe.
class SwipeRecognizer {
public:
    static constexpr double MIN_DISTANCE = 40;
    static constexpr double AXIS_RATIO = 2;
    static constexpr std::int64_t MAX_DURATION_MS = 500;

    struct Swipe {
        int offsetX;
        int offsetY;
    };

    void begin(const Point& at, std::int64_t timeMs);
    // Ends the press; a swipe when the motion was one.
    [[nodiscard]] std::optional<Swipe> end(const Point& at, std::int64_t timeMs);

private:
    std::optional<Point> start_;
    std::int64_t startMs_ = 0;
};

}  // namespace platform
