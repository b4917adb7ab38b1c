#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 204: a new formation block.
class LeaderModel_204 final : public BaseLeader {
public:
    explicit LeaderModel_204(LeaderControl& control) : BaseLeader(control, 204) {}
};

}  // namespace kestoria
