#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 7: the quests, from the conquest map.
class LeaderModel_7 final : public BaseLeader {
public:
    explicit LeaderModel_7(LeaderControl& control) : BaseLeader(control, 7) {}
};

}  // namespace kestoria
