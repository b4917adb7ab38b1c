#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 2: the first victory and the city, then the quests from the next conquest map.
class LeaderModel_2 final : public BaseLeader {
public:
    explicit LeaderModel_2(LeaderControl& control) : BaseLeader(control, 2) {}
};

}  // namespace kestoria
