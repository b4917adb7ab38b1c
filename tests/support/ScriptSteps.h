#pragma once

#include "support/ScriptStep.h"

#include <vector>

namespace testsupport {

// An ordered list of steps, built fluently: `.send(203, 1, {rows}).wait(500).close()`.
// Steps run one after the other; a wait delays the steps behind it on the scheduler's clock.
class ScriptSteps {
public:
    ScriptSteps& send(ScriptPacket packet);
    ScriptSteps& send(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> fields = {});
    ScriptSteps& wait(int ms);
    ScriptSteps& close();
    ScriptSteps& refuse(int ms);
    ScriptSteps& silence();

    std::vector<ScriptStep> steps;
};

}  // namespace testsupport
