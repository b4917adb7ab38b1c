/*
 * Drives the app against a scripted server and compares what came of it. A step installs a script,
 * sends a request or a push, settles by pinging, and then reads the counts, the server's log and
 * the recorder. Pings share the link with the traffic under test, so script() adds their rule to
 * each script and requests() filters them out of the log. clear() marks where the next step
 * starts, and check() calls it before each case.
 */
#include "support/StandInAppTest.h"

#include "support/CommandName.h"
#include "support/IdlePing.h"
#include "support/ValueText.h"

#include "net/CommandCodes.h"

#include <gtest/gtest.h>

#include <utility>

namespace testsupport {

using platform::Value;

namespace {

namespace Player = kestoria::CommandCodes::Player;

constexpr int WAIT_MS = 5000;

}  // namespace

StandInAppTest::StandInAppTest() {
    // The script is in place before the client connects, so the first request already meets it.
    // That request is awaited and then cleared, which leaves requests() empty when a test begins.
    script(GameScript{});
    app.commandController().socket().Connect(server.host(), server.port());
    // The link's own first request on every connection, which no handler sends.
    EXPECT_TRUE(clock.runUntil([&] { return server.count(Player::FAMILY, Player::CONNECTION_LOGIN) == 1; }, WAIT_MS))
        << "the client did not connect to the stand-in";
    clear();
}

ScriptPacket StandInAppTest::packet(std::uint16_t command1, std::uint16_t command2, const Value& fields) {
    std::vector<ScriptField> values;
    for (std::size_t i = 0; i < fields.size(); ++i) values.emplace_back(fields[i]);
    return ScriptPacket(command1, command2, std::move(values));
}

std::string StandInAppTest::describe(const Value& value) { return ValueText::describe(value); }

void StandInAppTest::script(GameScript rules) {
    // Without this rule settle() would get no answer to its pings, even under an otherwise empty
    // script.
    IdlePing::answerIn(rules);
    server.setScript(std::move(rules));
}

void StandInAppTest::ask(std::uint32_t command1, std::uint32_t command2, const Value& fields,
                         std::uint32_t commandId) {
    auto& commands = app.commandController();
    if (commandId != 0) {
        commands.sendSameCommand(command1, command2, commandId, fields);
    } else {
        commands.SendCommand(command1, command2, fields);
    }
    settle();
}

bool StandInAppTest::exchange(std::uint32_t command1, std::uint32_t command2, const Value& request,
                              const ScriptPacket& answer, std::uint32_t commandId) {
    GameScript rules;
    rules.on(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2)).send(answer);
    script(std::move(rules));
    // The handled count runs on across steps, so success is a rise and not a non-zero value: with
    // 3 handled before, the step needs at least 4 after.
    const std::size_t before = handled(answer.command1, answer.command2);
    ask(command1, command2, request, commandId);
    return handled(answer.command1, answer.command2) > before;
}

bool StandInAppTest::exchange(std::uint32_t command1, std::uint32_t command2, const Value& request,
                              const Value& answer, std::uint32_t commandId) {
    return exchange(command1, command2, request,
                    packet(static_cast<std::uint16_t>(command1), static_cast<std::uint16_t>(command2), answer),
                    commandId);
}

bool StandInAppTest::push(const ScriptPacket& packet) {
    const std::size_t before = handled(packet.command1, packet.command2);
    server.push(packet);
    settle();
    return handled(packet.command1, packet.command2) > before;
}

// Two round trips: after the first, what the server sent before it has been handled; after the
// second, the requests that the handlers sent meanwhile have reached the server's log.
void StandInAppTest::settle() {
    ping();
    ping();
}

void StandInAppTest::ping() {
    // A failed ping is recorded as a test failure, but the step carries on.
    EXPECT_TRUE(IdlePing::roundTrip(link, clock, WAIT_MS)) << "the stand-in did not answer";
}

StandInAppTest::Lines StandInAppTest::requests() const {
    Lines out;
    const auto& log = server.received();
    // The log is never cut, only read from a mark: with requestsSeen_ at 4 and 7 packets logged,
    // entries 4 to 6 are listed, less the pings.
    for (std::size_t i = requestsSeen_; i < log.size(); ++i) {
        if (IdlePing::is(log[i])) continue;
        out.push_back(commandName(log[i].command1, log[i].command2));
    }
    return out;
}

void StandInAppTest::clear() {
    recorder.clear();
    requestsSeen_ = server.received().size();
}

std::size_t StandInAppTest::handled(std::uint32_t command1, std::uint32_t command2) const {
    return link.count(commandName(command1, command2));
}

void StandInAppTest::check(const std::vector<OperationCase>& cases) {
    for (const auto& c : cases) {
        clear();
        bool answered = false;
        if (c.request) {
            answered = exchange(c.command1, c.command2, *c.request, c.answer);
        } else {
            // Drops the rule of the case before, so that requests sent by this push's handler do
            // not get that case's answer.
            script(GameScript{});
            answered = push(c.answer);
        }
        EXPECT_TRUE(answered) << c.name << ": the app did not handle the answer";
        Lines sent = requests();
        if (c.request) {
            // The request itself leaves first; what follows it is the handler's.
            ASSERT_FALSE(sent.empty()) << c.name << ": the request did not reach the server";
            EXPECT_EQ(sent.front(), commandName(c.command1, c.command2)) << c.name;
            const auto last = server.last(c.command1, c.command2);
            EXPECT_TRUE(last && Value::deepEquals(last->fields, *c.request))
                << c.name << ": the server got " << (last ? describe(last->fields) : "nothing");
            // With the case's own request removed, the rest can be compared with wantRequests; for
            // a push nothing is removed.
            sent.erase(sent.begin());
        }
        expectOutcome(c.name, timeline(), c.wantTimeline, models(), c.stored, c.wantStored);
        EXPECT_EQ(sent, c.wantRequests) << c.name;
    }
}

}  // namespace testsupport
