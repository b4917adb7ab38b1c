#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 8: the army's technologies.
class LeaderModel_8 final : public BaseLeader {
public:
    explicit LeaderModel_8(LeaderControl& control) : BaseLeader(control, 8) {}
};

}  // namespace kestoria
