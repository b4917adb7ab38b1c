#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 11: the farms.
class LeaderModel_11 final : public BaseLeader {
public:
    explicit LeaderModel_11(LeaderControl& control) : BaseLeader(control, 11) {}
};

}  // namespace kestoria
