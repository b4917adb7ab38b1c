#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 12: the factions, ending on the world map with the faction choice open.
class LeaderModel_12 final : public BaseLeader {
public:
    explicit LeaderModel_12(LeaderControl& control) : BaseLeader(control, 12) {}
};

}  // namespace kestoria
