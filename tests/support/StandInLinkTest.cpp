/*
 * Connects the app's link to a scripted server and waits by counting: the listener's log shows
 * what the app has handled, the server's log what it was sent. start() comes first, as push()
 * needs the server it creates; before that, requests() is empty.
 */
#include "support/StandInLinkTest.h"

#include <algorithm>

namespace testsupport {

void StandInLinkTest::start(GameScript script) {
    server.emplace(std::move(script));
    // An empty sink drops the log lines, which would otherwise go to the trace.
    server->setLogSink([](std::string_view) {});
    app.commandController().socket().Connect(server->host(), server->port());
    // What the link sends on its own when it connects (the connection login) is not the
    // handlers' doing: requests() starts after it.
    ASSERT_TRUE(waitFor([&] { return received.saw("connect") && server->count(200, 23) == 1; }));
    firstRequest_ = server->received().size();
}

bool StandInLinkTest::handled(std::uint32_t command1, std::uint32_t command2, std::size_t count) {
    const std::string name = std::to_string(command1) + "/" + std::to_string(command2);
    return waitFor([&] {
        return static_cast<std::size_t>(std::count(received.log.begin(), received.log.end(), name)) >= count;
    });
}

bool StandInLinkTest::push(const ScriptPacket& packet) {
    const std::string name = std::to_string(packet.command1) + "/" + std::to_string(packet.command2);
    // Counted before the push: if the command was already handled twice, the wait is for a third,
    // so old packets cannot satisfy it.
    const auto before = static_cast<std::size_t>(std::count(received.log.begin(), received.log.end(), name));
    server->push(packet);
    return handled(packet.command1, packet.command2, before + 1);
}

StandInLinkTest::Lines StandInLinkTest::requests() const {
    Lines heads;
    if (!server) return heads;
    const auto& log = server->received();
    for (std::size_t i = firstRequest_; i < log.size(); ++i) {
        heads.push_back(std::to_string(log[i].command1) + "/" + std::to_string(log[i].command2));
    }
    return heads;
}

}  // namespace testsupport
