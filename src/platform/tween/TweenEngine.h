#pragma once

#include "platform/display/FrameHold.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Animation;
class DisplayObject;

// Runs every started animation on the scheduler's frame pulse, which it holds only while one is
// running, so an idle app has no frame due. Each frame moves the animations in the order they
// started, each to the time since its own start; one started during a frame waits for the next.
class TweenEngine {
public:
    static TweenEngine& instance();

    // Runs `animation` from now until it ends or is killed.
    void start(std::shared_ptr<Animation> animation);
    // Kills every tween of `target`, on its own or in a timeline.
    void killTweensOf(const DisplayObject& target);
    // Animations still running.
    [[nodiscard]] std::size_t running() const;

private:
    struct Run {
        std::shared_ptr<Animation> animation;
        std::int64_t startMs;
    };

    TweenEngine() = default;
    void onFrame();
    void prune();
    void update();
    void reset();

    std::vector<Run> runs_;
    FrameHold frames_{[this] { onFrame(); }};
};

}  // namespace platform
