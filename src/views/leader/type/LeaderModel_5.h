#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 5: the army grows with every battle.
class LeaderModel_5 final : public BaseLeader {
public:
    explicit LeaderModel_5(LeaderControl& control) : BaseLeader(control, 5) {}
};

}  // namespace kestoria
