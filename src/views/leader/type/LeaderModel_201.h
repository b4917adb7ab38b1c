#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 201: enhancing equipment.
class LeaderModel_201 final : public BaseLeader {
public:
    explicit LeaderModel_201(LeaderControl& control) : BaseLeader(control, 201) {}
};

}  // namespace kestoria
