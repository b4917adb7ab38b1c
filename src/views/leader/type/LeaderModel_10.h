#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 10: hero training.
class LeaderModel_10 final : public BaseLeader {
public:
    explicit LeaderModel_10(LeaderControl& control) : BaseLeader(control, 10) {}
};

}  // namespace kestoria
