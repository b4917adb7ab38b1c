#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 6: attack orders, two taps.
class LeaderModel_6 final : public BaseLeader {
public:
    explicit LeaderModel_6(LeaderControl& control) : BaseLeader(control, 6) {}
};

}  // namespace kestoria
