#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 1: the first lesson: resources, the menu and the conquest map, five taps.
class LeaderModel_1 final : public BaseLeader {
public:
    explicit LeaderModel_1(LeaderControl& control) : BaseLeader(control, 1) {}
};

}  // namespace kestoria
