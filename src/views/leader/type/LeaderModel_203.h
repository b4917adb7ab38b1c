#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 203: leading more heroes.
class LeaderModel_203 final : public BaseLeader {
public:
    explicit LeaderModel_203(LeaderControl& control) : BaseLeader(control, 203) {}
};

}  // namespace kestoria
