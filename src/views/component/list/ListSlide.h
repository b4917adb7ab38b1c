#pragma once

#include "platform/tween/ValueAnimator.h"

#include <functional>

namespace kestoria {

// The slide of a list's scroll position: 500 ms of quadratic ease-out, setting the position at
// every step and once more at the end. A new slide replaces the one in progress; finishing puts
// the position at the target at once, so nothing of the slide runs afterwards.
class ListSlide {
public:
    static constexpr int DURATION_MS = 500;
    using Setter = std::function<void(double position)>;

    explicit ListSlide(Setter set);

    void start(double from, double to);
    void finish();
    [[nodiscard]] bool running() const { return animator_.running(); }

private:
    Setter set_;
    double target_ = 0;
    platform::ValueAnimator animator_;
};

}  // namespace kestoria
