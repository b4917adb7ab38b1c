#pragma once

#include "support/EngineListener.h"
#include "support/GameScript.h"
#include "support/ReceivedPacket.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Scheduler;
}

namespace testsupport {

// The ping with which the tests of the app over the real link wait until both ends are idle:
// 100/99, which no handler lists and which, being of family 100, never stops the reply
// watchdog, so waiting changes nothing the test looks at. The stand-in answers it with itself.
class IdlePing {
public:
    static constexpr std::uint16_t FAMILY = 100;
    static constexpr std::uint16_t COMMAND = 99;

    // Adds the rule that answers the ping.
    static void answerIn(GameScript& script);
    [[nodiscard]] static bool is(const ReceivedPacket& packet) { return packet.is(FAMILY, COMMAND); }
    // "100/99", as EngineListener logs the answer.
    [[nodiscard]] static const std::string& name();
    // How many answers `link` has received.
    [[nodiscard]] static std::size_t answers(const EngineListener& link);
    // Sends one ping through the link's engine and runs the loop (the clock standing) until its
    // answer is in, or `gaveUp` holds. False when neither came within waitMs of real time.
    static bool roundTrip(EngineListener& link, platform::Scheduler& clock, int waitMs,
                          const std::function<bool()>& gaveUp = {});
};

}  // namespace testsupport
