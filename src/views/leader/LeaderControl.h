#pragma once

#include "platform/core/Lifetime.h"

#include <memory>

namespace kestoria {

class LeaderView;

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
    // Forgets the tutorial overlay, so that the next use makes a new one; the argument is not
    // used. The logout calls it before the start screen comes back.
    void SetleaderView(const std::shared_ptr<LeaderView>& ignored);
    // Tells the running tutorial mode that its current step is done; nothing while none runs.
    void nextStep();
    // Shows the waiting step of the running mode, if IsRun.
    void start();
    // How often start() was asked while a mode ran.
    [[nodiscard]] int starts() const { return starts_; }

private:
    int starts_ = 0;
    std::shared_ptr<LeaderView> leaderView_;
};

}  // namespace kestoria
