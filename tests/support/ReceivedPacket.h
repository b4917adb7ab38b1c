#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace testsupport {

// A packet the stand-in game server received, as its log keeps it: which connection (counted
// from 1), the commands, the request id, the sender's stamp, when it arrived (the server's wall
// clock) and the decoded fields (an array).
struct ReceivedPacket {
    int connection = 0;
    std::uint32_t command1 = 0;
    std::uint32_t command2 = 0;
    std::uint32_t commandId = 0;
    double sendTimeStamp = 0;
    double receiveTimeStamp = 0;
    platform::Value fields = platform::Value::array();

    [[nodiscard]] bool is(std::uint32_t c1, std::uint32_t c2) const { return command1 == c1 && command2 == c2; }
};

}  // namespace testsupport
