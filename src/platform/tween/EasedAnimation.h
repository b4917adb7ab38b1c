#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

#include <cstdint>

namespace platform {

// An animation that waits `delayMs`, then runs `durationMs` along an easing: begin() once when
// the wait is over, apply() with the eased fraction every frame (exactly 1 on the last), then
// finish(). A part that kills the animation stops it there: nothing after it runs.
class EasedAnimation : public Animation {
public:
    [[nodiscard]] int durationMs() const { return durationMs_; }
    [[nodiscard]] int delayMs() const { return delayMs_; }
    // The wait and the run together.
    [[nodiscard]] int totalMs() const { return delayMs_ + durationMs_; }

    // The value at an eased fraction of the way from `from` to `to`; `to` itself at the end.
    [[nodiscard]] static double between(double from, double to, double eased) {
        return eased >= 1 ? to : from + (to - from) * eased;
    }

protected:
    // Negative times count as 0; no easing counts as the default.
    EasedAnimation(int durationMs, int delayMs, Easing ease);

    bool step(std::int64_t elapsedMs) final;
    virtual void begin() {}
    virtual void apply(double eased) = 0;
    virtual void finish() {}

private:
    int durationMs_;
    int delayMs_;
    Easing ease_;
    bool begun_ = false;
};

}  // namespace platform
