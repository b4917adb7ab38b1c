#include "views/leader/LeaderControl.h"

namespace kestoria {

void LeaderControl::destroyMode() { IsRun = false; }

void LeaderControl::start() {
    if (IsRun) ++starts_;
}

void LeaderControl::SetleaderView(const std::shared_ptr<LeaderView>& /*ignored*/) { leaderView_.reset(); }

void LeaderControl::nextStep() {}

}  // namespace kestoria
