#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 101: the cooldown queue, shown at once.
class LeaderModel_101 final : public BaseLeader {
public:
    explicit LeaderModel_101(LeaderControl& control) : BaseLeader(control, 101) {}
};

}  // namespace kestoria
