#pragma once

#include "platform/core/Lifetime.h"

namespace kestoria {

// The guided tutorial's controller, made by the app last among its controllers and kept for the
// whole run. The tutorial modes are not built yet: `IsRun` is set only by whoever starts a mode,
// and start() has no step to show beyond counting that it was asked.
class LeaderControl : public platform::Lifetime {
public:
    LeaderControl() = default;
    LeaderControl(const LeaderControl&) = delete;
    LeaderControl& operator=(const LeaderControl&) = delete;

    // A mode has begun and not ended; the conquest map reads it.
    bool IsRun = false;

    // Ends the running tutorial mode, if any; the app's re-start calls it before entering the game.
    void destroyMode();
    // Tells the running tutorial mode that its current step is done; nothing while none runs.
    void nextStep();
    // Shows the waiting step of the running mode, if IsRun.
    void start();
    // How often start() was asked while a mode ran.
    [[nodiscard]] int starts() const { return starts_; }

private:
    int starts_ = 0;
};

}  // namespace kestoria
