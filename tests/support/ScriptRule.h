#pragma once

#include "support/ReceivedPacket.h"
#include "support/ScriptSteps.h"

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace testsupport {

// "On request C1/C2 (whose fields match) answer with these steps". Matching fields compare by
// content (Value::deepEquals). A rule limited by times(n) answers its first n matches and then
// lets later rules answer. A rule with after(C1, C2) answers only on a connection that has
// already sent a C1/C2 request (the server cannot tell a new character's entry from a stored
// account's by the fields alone). Set the conditions first: `on(200, 23).when(0, "demo").send(...)`.
class ScriptRule : public ScriptSteps {
public:
    ScriptRule(std::uint16_t c1, std::uint16_t c2) : command1(c1), command2(c2) {}

    ScriptRule& when(std::size_t field, platform::Value equals);
    ScriptRule& times(int uses);
    ScriptRule& after(std::uint16_t c1, std::uint16_t c2);

    // `earlier`: what the server received before `packet`, on every connection.
    [[nodiscard]] bool matches(const ReceivedPacket& packet, std::span<const ReceivedPacket> earlier) const;

    std::uint16_t command1;
    std::uint16_t command2;
    std::vector<std::pair<std::size_t, platform::Value>> conditions;
    int maxUses = -1;  // -1: every match
    std::optional<std::pair<std::uint16_t, std::uint16_t>> afterCommand;
};

}  // namespace testsupport
