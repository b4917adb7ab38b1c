#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 4: recruiting and the formation.
class LeaderModel_4 final : public BaseLeader {
public:
    explicit LeaderModel_4(LeaderControl& control) : BaseLeader(control, 4) {}
};

}  // namespace kestoria
