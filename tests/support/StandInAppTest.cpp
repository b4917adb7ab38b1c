#include "support/StandInAppTest.h"

#include <algorithm>

namespace testsupport {

void StandInAppTest::start(GameScript script) {
    server.emplace(std::move(script));
    server->setLogSink([](std::string_view) {});
    app.commandController().socket().Connect(server->host(), server->port());
    ASSERT_TRUE(waitFor([&] { return received.saw("connect") && server->openConnections() == 1; }));
}

bool StandInAppTest::handled(std::uint32_t command1, std::uint32_t command2, std::size_t count) {
    const std::string name = std::to_string(command1) + "/" + std::to_string(command2);
    return waitFor([&] {
        return static_cast<std::size_t>(std::count(received.log.begin(), received.log.end(), name)) >= count;
    });
}

bool StandInAppTest::push(const ScriptPacket& packet) {
    const std::string name = std::to_string(packet.command1) + "/" + std::to_string(packet.command2);
    const auto before = static_cast<std::size_t>(std::count(received.log.begin(), received.log.end(), name));
    server->push(packet);
    return handled(packet.command1, packet.command2, before + 1);
}

StandInAppTest::Lines StandInAppTest::requests() const {
    Lines heads;
    if (!server) return heads;
    for (const auto& p : server->received()) {
        heads.push_back(std::to_string(p.command1) + "/" + std::to_string(p.command2));
    }
    return heads;
}

}  // namespace testsupport
