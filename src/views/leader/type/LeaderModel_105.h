#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 105: recruiting and the formation, when more heroes may join.
class LeaderModel_105 final : public BaseLeader {
public:
    explicit LeaderModel_105(LeaderControl& control) : BaseLeader(control, 105) {}
};

}  // namespace kestoria
