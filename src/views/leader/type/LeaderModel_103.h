#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 103: a second build queue, shown at once.
class LeaderModel_103 final : public BaseLeader {
public:
    explicit LeaderModel_103(LeaderControl& control) : BaseLeader(control, 103) {}
};

}  // namespace kestoria
