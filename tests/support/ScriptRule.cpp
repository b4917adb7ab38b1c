#include "support/ScriptRule.h"

namespace testsupport {

ScriptRule& ScriptRule::when(std::size_t field, platform::Value equals) {
    conditions.emplace_back(field, std::move(equals));
    return *this;
}

ScriptRule& ScriptRule::times(int uses) {
    maxUses = uses;
    return *this;
}

bool ScriptRule::matches(const ReceivedPacket& packet) const {
    if (!packet.is(command1, command2)) return false;
    for (const auto& [index, want] : conditions) {
        if (!platform::Value::deepEquals(packet.fields[index], want)) return false;
    }
    return true;
}

}  // namespace testsupport
