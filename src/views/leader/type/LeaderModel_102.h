#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 102: the levy, shown at once.
class LeaderModel_102 final : public BaseLeader {
public:
    explicit LeaderModel_102(LeaderControl& control) : BaseLeader(control, 102) {}
};

}  // namespace kestoria
