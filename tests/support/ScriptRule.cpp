/*
 * Fills in a rule through chained setters, then tests a received packet against it: command first,
 * then the connection's history, then the field values. maxUses is only stored here; matches()
 * does not count uses.
 */
#include "support/ScriptRule.h"

#include <algorithm>

namespace testsupport {

ScriptRule& ScriptRule::when(std::size_t field, platform::Value equals) {
    conditions.emplace_back(field, std::move(equals));
    return *this;
}

ScriptRule& ScriptRule::times(int uses) {
    maxUses = uses;
    return *this;
}

ScriptRule& ScriptRule::after(std::uint16_t c1, std::uint16_t c2) {
    afterCommand.emplace(c1, c2);
    return *this;
}

bool ScriptRule::matches(const ReceivedPacket& packet, std::span<const ReceivedPacket> earlier) const {
    if (!packet.is(command1, command2)) return false;
    // An earlier request on another connection does not count, so parallel clients cannot unlock
    // each other's rules.
    if (afterCommand && std::none_of(earlier.begin(), earlier.end(), [&](const ReceivedPacket& p) {
            return p.connection == packet.connection && p.is(afterCommand->first, afterCommand->second);
        })) {
        return false;
    }
    for (const auto& [index, want] : conditions) {
        if (!platform::Value::deepEquals(packet.fields[index], want)) return false;
    }
    return true;
}

}  // namespace testsupport
