#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 106: as mode 105, reporting its own step.
class LeaderModel_106 final : public BaseLeader {
public:
    explicit LeaderModel_106(LeaderControl& control) : BaseLeader(control, 106) {}
};

}  // namespace kestoria
