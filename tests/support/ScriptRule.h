#pragma once

#include "support/ReceivedPacket.h"
#include "support/ScriptSteps.h"

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace testsupport {

// "On request C1/C2 (whose fields match) answer with these steps". Matching fields compare by
// content (Value::deepEquals). A rule limited by times(n) answers its first n matches and then
// lets later rules answer. Set the conditions first: `on(200, 23).when(0, "demo").send(...)`.
class ScriptRule : public ScriptSteps {
public:
    ScriptRule(std::uint16_t c1, std::uint16_t c2) : command1(c1), command2(c2) {}

    ScriptRule& when(std::size_t field, platform::Value equals);
    ScriptRule& times(int uses);

    [[nodiscard]] bool matches(const ReceivedPacket& packet) const;

    std::uint16_t command1;
    std::uint16_t command2;
    std::vector<std::pair<std::size_t, platform::Value>> conditions;
    int maxUses = -1;  // -1: every match
};

}  // namespace testsupport
