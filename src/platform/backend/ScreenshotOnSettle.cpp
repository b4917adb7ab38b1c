/*
 * Polls the display revision on the scheduler and saves one PNG once the stage has been quiet for
 * QUIET_MS, or MAX_WAIT_MS after construction if it keeps changing. Each check books the next,
 * until the picture is taken and the callback gets the result.
 */
#include "platform/backend/ScreenshotOnSettle.h"

#include "platform/backend/StageImage.h"
#include "platform/display/DisplayChanges.h"

#include <stdexcept>

namespace platform {

ScreenshotOnSettle::ScreenshotOnSettle(std::shared_ptr<Stage> stage, std::filesystem::path path,
                                       std::function<void(bool)> done)
    : stage_(std::move(stage)), path_(std::move(path)), done_(std::move(done)), scheduler_(Scheduler::current()),
      startMs_(scheduler_.elapsedMs()), changedMs_(startMs_), revision_(DisplayChanges::revision()) {
    if (!stage_) throw std::invalid_argument("a stage is needed");
    scheduleCheck();
}

ScreenshotOnSettle::~ScreenshotOnSettle() { scheduler_.cancel(task_); }

void ScreenshotOnSettle::scheduleCheck() {
    task_ = scheduler_.callAfter(CHECK_MS, [this, alive = lifeToken()] {
        // The token is tested before any member is touched, in case the object has gone.
        if (!alive.expired()) check();
    });
}

void ScreenshotOnSettle::check() {
    task_ = 0;
    const std::int64_t now = scheduler_.elapsedMs();
    if (DisplayChanges::revision() != revision_) {
        revision_ = DisplayChanges::revision();
        // Quiet time counts from the check that noticed the change.
        changedMs_ = now;
    }
    if (now - changedMs_ < QUIET_MS && now - startMs_ < MAX_WAIT_MS) {
        scheduleCheck();
        return;
    }
    const bool saved = StageImage(*stage_).savePng(path_);
    if (done_) done_(saved);
}

}  // namespace platform
