#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 3: equipment, from the hero screen.
class LeaderModel_3 final : public BaseLeader {
public:
    explicit LeaderModel_3(LeaderControl& control) : BaseLeader(control, 3) {}
};

}  // namespace kestoria
