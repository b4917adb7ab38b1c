#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 9: recruiting a new hero.
class LeaderModel_9 final : public BaseLeader {
public:
    explicit LeaderModel_9(LeaderControl& control) : BaseLeader(control, 9) {}
};

}  // namespace kestoria
