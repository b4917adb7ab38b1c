#pragma once

#include "platform/core/Lifetime.h"
#include "platform/time/Scheduler.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

class Stage;

// Writes a PNG of the stage once the app has settled, for a look at a run without a person:
// when nothing drawn has changed for QUIET_MS, or after MAX_WAIT_MS whatever moves (a clip that
// plays forever). Then it tells `done` whether the file was written. Checked on the scheduler's
// clock every CHECK_MS while waiting, and no longer after.
class ScreenshotOnSettle : public Lifetime {
public:
    static constexpr int CHECK_MS = 100;
    static constexpr int QUIET_MS = 1000;
    static constexpr int MAX_WAIT_MS = 15000;

    ScreenshotOnSettle(std::shared_ptr<Stage> stage, std::filesystem::path path, std::function<void(bool)> done);
    ~ScreenshotOnSettle();
    ScreenshotOnSettle(const ScreenshotOnSettle&) = delete;
    ScreenshotOnSettle& operator=(const ScreenshotOnSettle&) = delete;

private:
    void scheduleCheck();
    void check();

    std::shared_ptr<Stage> stage_;
    std::filesystem::path path_;
    std::function<void(bool)> done_;
    Scheduler& scheduler_;
    std::int64_t startMs_;
    std::int64_t changedMs_;
    std::uint64_t revision_;
    Scheduler::TaskId task_ = 0;
};

}  // namespace platform
