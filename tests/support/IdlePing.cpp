/*
 * Sends a ping and runs the scheduler until the listener's log holds one more answer than before.
 */
#include "support/IdlePing.h"

#include "platform/core/Value.h"
#include "platform/time/Scheduler.h"
#include "support/CommandName.h"

namespace testsupport {

void IdlePing::answerIn(GameScript& script) { script.on(FAMILY, COMMAND).send(FAMILY, COMMAND); }

const std::string& IdlePing::name() {
    static const std::string text = commandName(FAMILY, COMMAND);
    return text;
}

std::size_t IdlePing::answers(const EngineListener& link) {
    return link.count(name());
}

bool IdlePing::roundTrip(EngineListener& link, platform::Scheduler& clock, int waitMs,
                         const std::function<bool()>& gaveUp) {
    // Counted before sending, so earlier answers do not end the wait: with 2 in the log, it waits
    // for the third.
    const std::size_t want = answers(link) + 1;
    link.engine.SendPackage2(FAMILY, COMMAND, 0, platform::Value::array());
    return clock.runUntil([&] { return answers(link) >= want || (gaveUp && gaveUp()); }, waitMs);
}

}  // namespace testsupport
