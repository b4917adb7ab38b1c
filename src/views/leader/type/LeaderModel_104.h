#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 104: enhancing equipment, then giving it to a hero.
class LeaderModel_104 final : public BaseLeader {
public:
    explicit LeaderModel_104(LeaderControl& control) : BaseLeader(control, 104) {}
};

}  // namespace kestoria
