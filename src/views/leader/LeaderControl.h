#pragma once

#include "platform/core/Lifetime.h"

#include <memory>

namespace kestoria {

class LeaderView;

// The guided tutorial's controller, made by the app last among its controllers and kept for the
// whole run. The tutorial modes are not built yet: no mode ever runs, so there is none to end.
class LeaderControl : public platform::Lifetime {
public:
    LeaderControl() = default;
    LeaderControl(const LeaderControl&) = delete;
    LeaderControl& operator=(const LeaderControl&) = delete;

    // Ends the running tutorial mode, if any; the app's re-start calls it before entering the game.
    void destroyMode();
    // Forgets the tutorial overlay, so that the next use makes a new one; the argument is not
    // used. The logout calls it before the start screen comes back.
    void SetleaderView(const std::shared_ptr<LeaderView>& ignored);

private:
    std::shared_ptr<LeaderView> leaderView_;
};

}  // namespace kestoria
