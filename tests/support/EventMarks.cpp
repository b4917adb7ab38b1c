/*
 * Places app events among the client's requests by sending each event through the same link as a
 * marked packet. order() later reads the server's log and turns the marks back into constant
 * names. Because both kinds travel as packets, their order in that log is the order to compare.
 */
#include "support/EventMarks.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/events/Event.h"
#include "support/StandInGameServer.h"

namespace testsupport {

using kestoria::GameApp;
using kestoria::GameDefine;

EventMarks::EventMarks() {
    for (const auto& e : GameDefine::EVENTS) GameApp::Instance()->addEventListener(e.value, this, &EventMarks::onEvent);
}

void EventMarks::onEvent(platform::Event& event) {
    GameApp::Instance()->commandController().SendCommand(MARK, MARK, platform::Value::array({event.type()}), false);
}

std::vector<std::string> EventMarks::order(const StandInGameServer& server, std::size_t from) {
    std::vector<std::string> lines;
    const auto& received = server.received();
    // A `from` at or past the end of the log gives an empty list.
    for (std::size_t i = from; i < received.size(); ++i) {
        const auto& p = received[i];
        if (!p.is(MARK, MARK)) {
            lines.push_back(std::to_string(p.command1) + "/" + std::to_string(p.command2));
            continue;
        }
        // The event value is the mark's only field, as onEvent() packs it. A value that matches no
        // constant adds no line.
        const std::string value = p.fields[0].toString();
        for (const auto& e : GameDefine::EVENTS) {
            if (e.value == value) lines.emplace_back(e.name);
        }
    }
    return lines;
}

}  // namespace testsupport
