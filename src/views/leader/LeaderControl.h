#pragma once

#include "platform/core/Lifetime.h"

namespace kestoria {

// The guided tutorial's controller, made by the app last among its controllers and kept for the
// whole run. The tutorial modes are not built yet: no mode ever runs, so there is none to end.
class LeaderControl : public platform::Lifetime {
public:
    LeaderControl() = default;
    LeaderControl(const LeaderControl&) = delete;
    LeaderControl& operator=(const LeaderControl&) = delete;

    // Ends the running tutorial mode, if any; the app's re-start calls it before entering the game.
    void destroyMode();
    // Tells the running tutorial mode that its current step is done; nothing while none runs.
    void nextStep();
};

}  // namespace kestoria
