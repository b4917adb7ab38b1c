#pragma once

#include "views/leader/BaseLeader.h"

namespace kestoria {

// Tutorial mode 202: enhancing or researching.
class LeaderModel_202 final : public BaseLeader {
public:
    explicit LeaderModel_202(LeaderControl& control) : BaseLeader(control, 202) {}
};

}  // namespace kestoria
