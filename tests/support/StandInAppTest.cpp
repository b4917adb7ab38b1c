#include "support/StandInAppTest.h"

#include "support/ValueText.h"

#include <algorithm>
#include <utility>

namespace testsupport {

using platform::Value;

namespace {

constexpr int WAIT_MS = 3000;
constexpr std::uint16_t PING_FAMILY = 999;
constexpr std::uint16_t PING = 1;

}  // namespace

StandInAppTest::StandInAppTest() {
    script(GameScript{});
    app.commandController().socket().Connect(server.host(), server.port());
    EXPECT_TRUE(clock.runUntil([&] { return app.commandController().socket().Connected(); }, WAIT_MS))
        << "the client did not connect to the stand-in";
    clear();
}

ScriptPacket StandInAppTest::packet(std::uint16_t command1, std::uint16_t command2, const Value& fields) {
    std::vector<ScriptField> values;
    for (std::size_t i = 0; i < fields.size(); ++i) values.emplace_back(fields[i]);
    return ScriptPacket(command1, command2, std::move(values));
}

std::string StandInAppTest::describe(const Value& value) { return ValueText::describe(value); }

void StandInAppTest::ask(std::uint16_t command1, std::uint16_t command2, const Value& fields) {
    app.commandController().SendCommand(command1, command2, fields);
    settle();
}

void StandInAppTest::push(const ScriptPacket& answer) {
    server.push(answer);
    settle();
}

void StandInAppTest::script(GameScript rules) {
    rules.on(PING_FAMILY, PING).send(PING_FAMILY, PING);
    server.setScript(std::move(rules));
}

StandInAppTest::Lines StandInAppTest::requests() const {
    Lines out;
    const auto& log = server.received();
    for (std::size_t i = requestsSeen_; i < log.size(); ++i) {
        if (log[i].is(PING_FAMILY, PING)) continue;
        out.push_back(std::to_string(log[i].command1) + "/" + std::to_string(log[i].command2));
    }
    return out;
}

void StandInAppTest::clear() {
    recorder.clear();
    requestsSeen_ = server.received().size();
}

void StandInAppTest::check(const std::vector<OperationCase>& cases) {
    for (const auto& c : cases) {
        GameScript rules;
        if (c.request) rules.on(c.command1, c.command2).send(c.answer);
        script(std::move(rules));
        clear();
        if (c.request) {
            ask(c.command1, c.command2, *c.request);
        } else {
            push(c.answer);
        }
        Lines sent = requests();
        if (c.request) {
            // The request itself leaves first; what follows it is the handler's.
            ASSERT_FALSE(sent.empty()) << c.name << ": the request did not reach the server";
            EXPECT_EQ(sent.front(), std::to_string(c.command1) + "/" + std::to_string(c.command2)) << c.name;
            const auto last = server.last(c.command1, c.command2);
            EXPECT_TRUE(last && Value::deepEquals(last->fields, *c.request))
                << c.name << ": the server got " << (last ? describe(last->fields) : "nothing");
            sent.erase(sent.begin());
        }
        EXPECT_EQ(timeline(), c.wantTimeline) << c.name;
        EXPECT_EQ(sent, c.wantRequests) << c.name;
        if (c.stored) {
            EXPECT_EQ(c.stored(models()), c.wantStored) << c.name;
        }
    }
}

void StandInAppTest::settle() {
    ping();
    ping();
}

void StandInAppTest::ping() {
    app.commandController().socket().SendPackage2(PING_FAMILY, PING, 0, Value::array());
    const std::size_t want = ++pings_;
    EXPECT_TRUE(clock.runUntil(
        [&] {
            return static_cast<std::size_t>(std::count(link.log.begin(), link.log.end(), "999/1")) >= want;
        },
        WAIT_MS))
        << "the stand-in did not answer";
}

}  // namespace testsupport
