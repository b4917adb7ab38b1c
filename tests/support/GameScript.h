#pragma once

#include "support/ScriptRule.h"
#include "support/ScriptSteps.h"

#include <cstdint>
#include <deque>

namespace testsupport {

// What the stand-in game server does: refuse connections for a while after it starts, run
// `onConnect` on every new connection (pushes, delayed pushes, faults) and answer requests by the
// first rule that matches. A request that no rule answers is logged and gets no answer.
// Rules live in a deque, so the reference that on() returns stays valid as more are added.
class GameScript {
public:
    ScriptRule& on(std::uint16_t c1, std::uint16_t c2) { return rules.emplace_back(c1, c2); }

    int refuseAtStartMs = 0;
    ScriptSteps onConnect;
    std::deque<ScriptRule> rules;
};

}  // namespace testsupport
