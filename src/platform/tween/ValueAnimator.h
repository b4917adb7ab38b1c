#pragma once

#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Moves numbers from start values to end values over a time with an easing, on the frame pulse,
// reporting the values at every frame (the last with the end values) and once more at the end.
// One run at a time: start() replaces a run in progress, and stop() or destroying the animator
// ends it with no further report. The owner that a report calls holds the animator, so a
// report never outlives it.
class ValueAnimator {
public:
    using Report = std::function<void(const std::vector<double>& values)>;

    ValueAnimator() = default;
    ~ValueAnimator();
    ValueAnimator(const ValueAnimator&) = delete;
    ValueAnimator& operator=(const ValueAnimator&) = delete;

    // Both take effect from the next start().
    void onStep(Report report) { onStep_ = std::move(report); }
    void onEnd(Report report) { onEnd_ = std::move(report); }

    // Values missing from `to` stay at their start.
    void start(std::vector<double> from, std::vector<double> to, int durationMs, Easing ease = Ease::quadOut);
    void stop();
    [[nodiscard]] bool running() const;

private:
    class Run;

    Report onStep_;
    Report onEnd_;
    std::shared_ptr<Run> run_;
};

}  // namespace platform
