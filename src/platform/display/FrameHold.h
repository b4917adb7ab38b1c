#pragma once

#include "platform/time/Scheduler.h"

#include <functional>
#include <utility>

namespace platform {

// Holds a handler on the current scheduler's frame pulse only while its owner wants frames, so an
// idle owner leaves no frame due. Releases it only on the scheduler it was added to: a scheduler
// replaced in between (a test starting fresh) has no such handler.
class FrameHold {
public:
    explicit FrameHold(std::function<void()> onFrame) : onFrame_(std::move(onFrame)) {}

    // Adds the handler when `wanted` and none is held (if a scheduler is installed); removes it
    // when not `wanted`.
    void hold(bool wanted);
    // The scheduler holding the handler, or null.
    [[nodiscard]] Scheduler* scheduler() const { return scheduler_; }

private:
    std::function<void()> onFrame_;
    Scheduler* scheduler_ = nullptr;
    Scheduler::TaskId handler_ = 0;
};

}  // namespace platform
