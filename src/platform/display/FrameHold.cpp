/*
 * Adds or removes a single frame handler, with scheduler_ doubling as the record that it is held,
 * so repeating the same wish changes nothing.
 */
#include "platform/display/FrameHold.h"

namespace platform {

void FrameHold::hold(bool wanted) {
    if (wanted && !scheduler_ && Scheduler::hasCurrent()) {
        scheduler_ = &Scheduler::current();
        handler_ = scheduler_->addFrameHandler(onFrame_);
    } else if (!wanted && scheduler_) {
        if (Scheduler::hasCurrent() && &Scheduler::current() == scheduler_) scheduler_->removeFrameHandler(handler_);
        scheduler_ = nullptr;
    }
}

}  // namespace platform
