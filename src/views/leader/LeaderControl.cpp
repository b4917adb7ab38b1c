#include "views/leader/LeaderControl.h"

namespace kestoria {

void LeaderControl::destroyMode() {}

void LeaderControl::SetleaderView(const std::shared_ptr<LeaderView>& /*ignored*/) { leaderView_.reset(); }

}  // namespace kestoria
