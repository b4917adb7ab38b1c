/*
 * Plays one scripted answer or push at a time to a fresh app and returns when its effects have
 * settled. Each script gets a ping rule added; once the request or push is out, sync() sends pings
 * over the same link and a probe counts their answers. TCP keeps the order of what is sent, so a
 * ping's answer arrives after the packets the server wrote before it. The checks then compare the
 * bus timeline and the stored state.
 */
#include "support/StandInHandlerTest.h"

#include "classes/CommandController.h"
#include "net/SocketEngine.h"
#include "net/SocketEnginePackageEvent.h"

#include <gtest/gtest.h>

#include <utility>

namespace testsupport {

namespace {

// A command no handler acts on: the server answers it with the same, and its answer coming back
// tells that everything the server sent before it has been handled.
constexpr std::uint16_t PING_FAMILY = 999;
constexpr std::uint16_t PING = 1;
constexpr int WAIT_MS = 5000;

std::vector<ScriptField> scripted(const platform::Value& fields) {
    std::vector<ScriptField> out;
    for (std::size_t i = 0; i < fields.size(); ++i) out.emplace_back(fields[i]);
    return out;
}

}  // namespace

void StandInHandlerTest::PingProbe::onPackage(kestoria::SocketEnginePackageEvent& event) {
    if (event.Package.Command1 == PING_FAMILY && event.Package.Command2 == PING) ++answers;
}

StandInHandlerTest::StandInHandlerTest() : recorder(nullptr) {
    server.emplace(GameScript{});
    // Installs the ping rule, without which a test that begins with push() would wait in sync()
    // for an answer that never comes.
    script(GameScript{});
    auto& link = app.commandController().socket();
    // After the command controller's listener, so an answer counts once its handler has run.
    link.addEventListener(kestoria::SocketEngine::RECEIVEPACKAGE, &probe_, &PingProbe::onPackage);
    link.Connect(server->host(), server->port());
    // EXPECT, as gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(clock.runUntil([&] { return link.Connected(); }, WAIT_MS)) << "the stand-in took no connection";
}

// Disconnects while the probe and the server still stand: members are destroyed in reverse order,
// which leaves `app` and its link for last.
StandInHandlerTest::~StandInHandlerTest() { app.commandController().socket().Disconnect(); }

void StandInHandlerTest::script(GameScript script) {
    script.on(PING_FAMILY, PING).send(PING_FAMILY, PING);
    server->setScript(std::move(script));
}

void StandInHandlerTest::exchange(std::uint32_t command1, std::uint32_t command2, const platform::Value& request,
                                  const platform::Value& answer, std::uint32_t commandId) {
    GameScript answers;
    answers.on(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2))
        .send(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2), scripted(answer));
    // Replaces the whole script: a different command that an earlier exchange() answered gets no
    // answer from here on.
    script(std::move(answers));
    auto& commands = app.commandController();
    if (commandId != 0) {
        commands.sendSameCommand(command1, command2, commandId, request);
    } else {
        commands.SendCommand(command1, command2, request);
    }
    sync();
}

void StandInHandlerTest::push(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                              std::uint32_t commandId) {
    ScriptPacket packet(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2), scripted(fields));
    if (commandId != 0) packet.id(commandId);
    server->push(packet);
    sync();
}

void StandInHandlerTest::checkOperations(std::uint32_t family, const platform::Value& request,
                                         const std::vector<Operation>& rows) {
    for (const auto& row : rows) {
        // Only the timeline and the request mark start afresh. The app is the same for all rows,
        // so a row's `stored` check also sees what earlier rows left in the models.
        clear();
        if (row.pushed) {
            push(family, row.op, row.answer);
        } else {
            exchange(family, row.op, request, row.answer);
        }
        const std::string name = std::to_string(family) + "/" + std::to_string(row.op);
        EXPECT_EQ(timeline(), row.want) << name;
        if (row.stored) {
            EXPECT_EQ(row.stored(models()), row.wantStored) << name;
        }
    }
}

// Two round trips: after the first, what the server sent has been handled; after the second,
// the requests that the handlers sent meanwhile have reached the server's log.
void StandInHandlerTest::sync() {
    for (int trip = 0; trip < 2; ++trip) {
        // Waiting for a rise over this count, not for a fixed number, keeps answers to earlier
        // pings from ending the wait.
        const int before = probe_.answers;
        app.commandController().socket().SendPackage2(PING_FAMILY, PING, 0, platform::Value::array());
        // A failed ASSERT leaves only sync(); the calling method goes on with its own checks.
        ASSERT_TRUE(clock.runUntil([&] { return probe_.answers > before; }, WAIT_MS)) << "the stand-in did not answer";
    }
}

StandInHandlerTest::Lines StandInHandlerTest::requests() const {
    Lines out;
    const auto& received = server->received();
    for (std::size_t i = requestsSeen_; i < received.size(); ++i) {
        const auto& p = received[i];
        // The pings of sync() are in the server's log too: 204/1, 999/1, 999/1 gives just "204/1".
        if (p.is(PING_FAMILY, PING)) continue;
        out.push_back(std::to_string(p.command1) + "/" + std::to_string(p.command2));
    }
    return out;
}

void StandInHandlerTest::clear() {
    recorder.clear();
    // The server's log only grows, so its present length marks where the next requests() begins.
    requestsSeen_ = server->received().size();
}

}  // namespace testsupport
