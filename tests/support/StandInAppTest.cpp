#include "support/StandInAppTest.h"

#include <algorithm>

namespace testsupport {

void StandInAppTest::start(GameScript script) {
    server.emplace(std::move(script));
    server->setLogSink([](std::string_view) {});
    app.commandController().socket().Connect(server->host(), server->port());
    // What the link sends on its own when it connects (the connection login) is not the
    // handlers' doing: requests() starts after it.
    ASSERT_TRUE(waitFor([&] { return received.saw("connect") && server->count(200, 23) == 1; }));
    firstRequest_ = server->received().size();
}

std::size_t StandInAppTest::handledSoFar(std::uint32_t command1, std::uint32_t command2) const {
    const std::string name = std::to_string(command1) + "/" + std::to_string(command2);
    return static_cast<std::size_t>(std::count(received.log.begin(), received.log.end(), name));
}

bool StandInAppTest::handled(std::uint32_t command1, std::uint32_t command2, std::size_t count) {
    return waitFor([&] { return handledSoFar(command1, command2) >= count; });
}

bool StandInAppTest::push(const ScriptPacket& packet) {
    const auto before = handledSoFar(packet.command1, packet.command2);
    server->push(packet);
    return handled(packet.command1, packet.command2, before + 1);
}

bool StandInAppTest::ask(std::uint32_t command1, std::uint32_t command2, const platform::Value& request,
                         const platform::Value& answer) {
    std::vector<ScriptField> fields;
    for (std::size_t i = 0; i < answer.size(); ++i) fields.emplace_back(answer[i]);
    GameScript script;
    script.on(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2))
        .send(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2), std::move(fields));
    server->setScript(std::move(script));
    const auto before = handledSoFar(command1, command2);
    app.commandController().SendCommand(command1, command2, request);
    return handled(command1, command2, before + 1);
}

StandInAppTest::Lines StandInAppTest::requests() const {
    Lines heads;
    if (!server) return heads;
    const auto& log = server->received();
    for (std::size_t i = firstRequest_; i < log.size(); ++i) {
        heads.push_back(std::to_string(log[i].command1) + "/" + std::to_string(log[i].command2));
    }
    return heads;
}

}  // namespace testsupport
