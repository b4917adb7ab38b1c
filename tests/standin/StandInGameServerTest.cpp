/*
 * Runs a scripted game server on the loopback address and checks what a client on the project's
 * socket engine gets from it. A test builds a GameScript, passes it to start(), connects and sends
 * packages, then reads the outcome from the listener's log, the server's own record and log lines,
 * or the trace. Waits for I/O go through waitFor(), and script delays pass through
 * clock.advance(), so a test first waits until the server has seen a request and only then moves
 * the clock. Where nothing is supposed to arrive, sync() marks the point by which it would have
 * come.
 */
#include "support/StandInGameServer.h"

#include "net/SocketEngine.h"
#include "net/SocketEngineBinaryEvent.h"
#include "support/EngineListener.h"
#include "support/IdlePing.h"
#include "support/ManualClock.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using kestoria::SocketEngine;
using kestoria::SocketEnginePackage;
using platform::Value;
using testsupport::GameScript;
using testsupport::PacketForge;
using testsupport::ScriptField;
using testsupport::ScriptPacket;
using testsupport::StandInGameServer;

namespace {

constexpr int WAIT_MS = 3000;
constexpr const char* DIGEST = "e10adc3949ba59abbe56e057f20f883e";

// How many bytes the client's engine holds uncut, from its RECEIVEBINARY event.
struct BufferProbe : platform::Lifetime {
    explicit BufferProbe(SocketEngine& engine) {
        engine.addEventListener(SocketEngine::RECEIVEBINARY, this, &BufferProbe::onBinary);
    }
    // Overwritten, not added up: after pieces of 10 and 60 bytes the test expects 10 and then 70,
    // since the event carries everything held so far.
    void onBinary(kestoria::SocketEngineBinaryEvent& e) { size = e.ReceivedBinary.size(); }
    std::size_t size = 0;
};

// A plain client on the project's socket engine against the stand-in on 127.0.0.1. The loop
// runs in runUntil, which waits on I/O without moving the manual clock; the script's waits move
// only with advance().
class StandInGameServerTest : public testsupport::ManualClockTest {
protected:
    // Set before any connect, so that the engine and the packets made by PacketForge carry the
    // same package code.
    StandInGameServerTest() { engine.PackageCode = PacketForge::MAGIC; }

    void start(GameScript script) {
        testsupport::IdlePing::answerIn(script);  // the ping of sync()
        // A second start() destroys the earlier server before making the new one, which lets one
        // test run several scripts in turn. The lines in serverLog stay.
        server.emplace(std::move(script));
        server->setLogSink([this](std::string_view line) { serverLog.emplace_back(line); });
    }
    // False means the limit passed without the condition coming true, so callers assert on the
    // result.
    bool waitFor(const std::function<bool()>& done) { return clock.runUntil(done, WAIT_MS); }
    std::size_t seen(const std::string& entry) const { return listener.count(entry); }
    // Connects and reports whether the connection was refused.
    bool refused() {
        // Both counts are taken before the attempt, so events of earlier attempts cannot end the
        // wait or decide the result.
        const auto errors = seen("ioError");
        const auto connects = seen("connect");
        engine.Connect(server->host(), server->port());
        // Either event ends the wait. If neither comes, the expectation fails and the attempt
        // counts as not refused.
        EXPECT_TRUE(waitFor([&] { return seen("connect") > connects || seen("ioError") > errors; }));
        return seen("ioError") > errors;
    }
    bool connect() { return !refused(); }
    // A round trip: everything the server sent before the ping's answer has arrived.
    void sync() { ASSERT_TRUE(testsupport::IdlePing::roundTrip(listener, clock, WAIT_MS)); }
    bool logged(const std::string& part) const {
        return std::any_of(serverLog.begin(), serverLog.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Needs at least one received package, so tests wait on seen() before they call it.
    const SocketEnginePackage& lastPackage() const { return listener.packages.back(); }

    std::optional<StandInGameServer> server;
    std::vector<std::string> serverLog;
    // Must be declared before the listener, which is built from it.
    SocketEngine engine;
    testsupport::EngineListener listener{engine};
    testsupport::TraceCapture trace;
};

}  // namespace

TEST_F(StandInGameServerTest, LogsEachRequestAndAnswersByTheFirstMatchingRuleEchoingIdAndStamps) {
    GameScript script;
    // Field 0 decides here: "demo" takes this rule, and any other account goes on to the one
    // below.
    script.on(200, 23).when(0, "demo").wait(250).send(200, 23, {true, "", true});
    script.on(200, 23).times(1).send(200, 23, {false, "unknown account"});
    start(std::move(script));
    ASSERT_TRUE(connect());

    // A request whose send stamp differs from the server's clock, to tell the three stamps apart.
    SocketEnginePackage login;
    login.Command1 = 200;
    login.Command2 = 23;
    login.CommandId = 77;
    // The half shows that the stamp travels as a floating-point number and is not cut to whole
    // milliseconds.
    login.SendTimeStamp = 1000.5;
    login.Fields = Value::array({"demo", DIGEST, "2"});
    // SendPackage1 sends the id and stamp filled in above, which the checks on the server's record
    // rely on.
    engine.SendPackage1(login);
    ASSERT_TRUE(waitFor([&] { return server->count(200, 23) == 1; }));

    const auto request = server->received().at(0);
    EXPECT_EQ(request.connection, 1);
    EXPECT_EQ(request.commandId, 77u);
    EXPECT_EQ(request.sendTimeStamp, 1000.5);
    EXPECT_EQ(request.receiveTimeStamp, clock.wallClockMs());
    EXPECT_TRUE(Value::deepEquals(request.fields, Value::array({"demo", DIGEST, "2"})));
    EXPECT_TRUE(logged("#1 <- 200/23 id=77 [\"demo\", \"<digest>\", \"2\"]"));
    EXPECT_FALSE(logged(DIGEST)) << "password digests never reach the log";

    // The rule's 250 ms run from the moment the server handles the request, so the request must
    // have been counted before the clock moves. The return stamp then lies exactly 250 after the
    // receive stamp.
    clock.advance(250);
    ASSERT_TRUE(waitFor([&] { return seen("200/23") == 1; }));
    const auto& reply = lastPackage();
    EXPECT_EQ(reply.CommandId, 77u);
    EXPECT_EQ(reply.SendTimeStamp, 1000.5);
    EXPECT_EQ(reply.ReceiveTimeStamp, request.receiveTimeStamp);
    EXPECT_EQ(reply.ReturnTimeStamp, request.receiveTimeStamp + 250);
    EXPECT_TRUE(Value::deepEquals(reply.Fields, Value::array({true, "", true})));

    // Another account falls through to the next rule, which answers once; then nothing answers.
    engine.SendPackage2(200, 23, 0, Value::array({"nobody", DIGEST, "2"}));
    ASSERT_TRUE(waitFor([&] { return seen("200/23") == 2; }));
    EXPECT_TRUE(Value::deepEquals(lastPackage().Fields, Value::array({false, "unknown account"})));
    engine.SendPackage2(200, 23, 0, Value::array({"nobody", DIGEST, "2"}));
    // There is no answer to wait for. Once the ping has come back, an answer sent before it would
    // have been logged too.
    sync();
    EXPECT_EQ(seen("200/23"), 2u);
    // A request that no rule answers is still recorded: one from "demo" and two from "nobody".
    EXPECT_EQ(server->count(200, 23), 3u);
    EXPECT_TRUE(logged("no rule answers 200/23"));
}

TEST_F(StandInGameServerTest, AnswersWithSeveralPacketsAndPushesOnConnectAfterADelayAndOnDemand) {
    GameScript script;
    script.onConnect.send(999, 999, {"maintenance at noon"}).wait(3000).send(300, 1, {"new mail"});
    // The single field of 203/1 is a table, that is, an array of rows, here one row with three
    // cells.
    script.on(203, 4).send(203, 1, {Value::array({Value::array({"B1", "8001,0001", 5})})}).send(200, 7, {Value::array()});
    script.on(100, 1).send(100, 1, {ScriptField::now(), ScriptField::now(60000),
                                    Value::array({Value::array({"a", ScriptField::nowCell(500)})})});
    start(std::move(script));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(waitFor([&] { return seen("999/999") == 1; }));
    // A push has no request behind it, so there is no id to echo and the receive stamp stays 0.
    EXPECT_EQ(lastPackage().CommandId, 0u);
    EXPECT_EQ(lastPackage().SendTimeStamp, clock.wallClockMs()) << "a push is stamped as sent now";
    EXPECT_EQ(lastPackage().ReceiveTimeStamp, 0);

    engine.SendPackage2(203, 4, 3, Value::array());
    ASSERT_TRUE(waitFor([&] { return seen("200/7") == 1; }));
    EXPECT_EQ(listener.joined(), "connect 999/999 203/1 200/7");
    // Index 0 is the 999/999 push from the connect, so the answer starts at index 1.
    EXPECT_EQ(listener.packages[1].CommandId, 3u) << "every packet of an answer echoes the request's id";
    EXPECT_TRUE(Value::deepEquals(listener.packages[1].Fields[0], Value::array({Value::array({"B1", "8001,0001", 5})})));

    // The clock has stood still since the connect, so 2999 ms leaves the wait of 3000 one short.
    // The last millisecond below releases the mail, and the request answered in between has not
    // shifted it.
    clock.advance(2999);
    sync();
    EXPECT_EQ(seen("300/1"), 0u);
    clock.advance(1);
    ASSERT_TRUE(waitFor([&] { return seen("300/1") == 1; }));

    engine.SendPackage2(100, 1, 0, Value::array());
    ASSERT_TRUE(waitFor([&] { return seen("100/1") == 1; }));
    // Waiting does not move the manual clock, so this is still the time at which the server filled
    // in its clock fields, and they can be compared exactly.
    const double now = clock.wallClockMs();
    EXPECT_TRUE(Value::deepEquals(lastPackage().Fields,
                                  Value::array({now, now + 60000, Value::array({Value::array({"a", now + 500})})})))
        << "a clock cell of a table too";

    server->push(ScriptPacket(201, 7, {0, "Mira", "Alder", "psst", 1}));
    ASSERT_TRUE(waitFor([&] { return seen("201/7") == 1; }));
    EXPECT_TRUE(logged("#1 -> 201/7 id=0 [0, \"Mira\", \"Alder\", \"psst\", 1]"));
}

TEST_F(StandInGameServerTest, SendsValuesUnderForcedWireCodes) {
    GameScript script;
    script.on(1, 1).send(1, 1, {ScriptField::coded(3, 5), ScriptField::coded(11, "ab"), ScriptField::coded(9, 2.5),
                                ScriptField::coded(6, 65535), ScriptField::coded(15, 1), 5});
    start(std::move(script));
    ASSERT_TRUE(connect());
    engine.SendPackage2(1, 1, 0, Value::array());
    ASSERT_TRUE(waitFor([&] { return seen("1/1") == 1; }));
    // The first five codes are the forced ones. The last field has none forced, and its 5 goes out
    // under code 7. The field forced to code 15 reaches the client as an empty Value although 1
    // was scripted.
    EXPECT_EQ(lastPackage().FieldTypeArray, (std::vector<std::uint8_t>{3, 11, 9, 6, 15, 7}));
    EXPECT_TRUE(Value::deepEquals(lastPackage().Fields, Value::array({5, "ab", 2.5, 65535, Value(), 5})));
}

TEST_F(StandInGameServerTest, ARuleAfterACommandAnswersOnlyOnAConnectionThatSentItBefore) {
    GameScript script;
    // Must stand before the plain 200/24 rule: the first match wins, and the plain rule matches on
    // any connection.
    script.on(200, 24).after(200, 4).send(200, 24, {"new"});
    script.on(200, 24).send(200, 24, {"stored"});
    script.on(200, 4).send(200, 4, {true, ""});
    start(std::move(script));
    ASSERT_TRUE(connect());
    const auto enter = [&] {
        // The count from before the send makes the helper wait for a new answer, so it can be
        // called repeatedly.
        const auto before = seen("200/24");
        engine.SendPackage2(200, 24, 0, Value::array());
        EXPECT_TRUE(waitFor([&] { return seen("200/24") > before; }));
        return lastPackage().Fields[0].toString();
    };

    EXPECT_EQ(enter(), "stored") << "the request itself does not count as sent before";
    engine.SendPackage2(200, 4, 0, Value::array({"Alder", "4012,0001", "2"}));
    ASSERT_TRUE(waitFor([&] { return seen("200/4") == 1; }));
    EXPECT_EQ(enter(), "new");
    EXPECT_EQ(enter(), "new");

    engine.Disconnect();
    // The server notices the client's disconnect only through I/O, so the test waits for that
    // before it connects again.
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 0; }));
    ASSERT_TRUE(connect());
    EXPECT_EQ(enter(), "stored") << "what an earlier connection sent does not count";
}

TEST_F(StandInGameServerTest, ClosesTheConnectionAfterWhatWasSentBeforeIt) {
    GameScript script;
    // The 200/7 behind close() must not arrive, while the 200/6 before it must still get through.
    script.on(200, 6).send(200, 6, {true, ""}).close().send(200, 7, {Value::array()});
    start(std::move(script));
    ASSERT_TRUE(connect());
    engine.SendPackage2(200, 6, 0, Value::array());
    ASSERT_TRUE(waitFor([&] { return seen("disconnect") == 1; }));
    EXPECT_EQ(listener.joined(), "connect 200/6 disconnect");
    ASSERT_TRUE(waitFor([&] { return server->openConnections() == 0; }));

    ASSERT_TRUE(connect()) << "a close ends one connection, not the listener";
    EXPECT_EQ(server->accepted(), 2);
}

TEST_F(StandInGameServerTest, RefusesConnectionsForAWhileOnTheScriptsClock) {
    GameScript script;
    script.refuseAtStartMs = 500;
    // refuse() comes before close(), so the listener is already refusing when the client sees the
    // disconnect and tries again at once.
    script.on(200, 23).refuse(1000).close();
    start(std::move(script));
    EXPECT_TRUE(server->refusing());
    EXPECT_TRUE(refused());
    clock.advance(500);
    // This attempt also leaves the engine connected for the request below. At exactly 500 ms the
    // server accepts again.
    EXPECT_FALSE(refused());

    engine.SendPackage2(200, 23, 0, Value::array({"demo", DIGEST, "2"}));
    ASSERT_TRUE(waitFor([&] { return seen("disconnect") == 1; }));
    EXPECT_TRUE(refused());
    // 999 of the 1000 ms still refuse, and the one after them opens the server again.
    clock.advance(999);
    EXPECT_TRUE(refused());
    clock.advance(1);
    EXPECT_FALSE(refused());
    // Of the five attempts three were refused, and those do not count as accepted.
    EXPECT_EQ(server->accepted(), 2);
}

TEST_F(StandInGameServerTest, ASilentConnectionAnswersNothingButStillLogsAndCloses) {
    GameScript script;
    // Silence holds back packets, not steps: the wait still runs, the 300/1 is dropped and the
    // close takes effect.
    script.onConnect.silence().wait(100).send(300, 1, {"muted"}).close();
    script.on(100, 1).send(100, 1, {1});
    start(std::move(script));
    ASSERT_TRUE(connect());
    engine.SendPackage2(100, 1, 0, Value::array());
    // The server's own count is used because a silent connection would not answer the ping of
    // sync() either.
    ASSERT_TRUE(waitFor([&] { return server->count(100, 1) == 1; }));
    clock.advance(100);
    ASSERT_TRUE(waitFor([&] { return seen("disconnect") == 1; }));
    EXPECT_EQ(listener.joined(), "connect disconnect");
    EXPECT_TRUE(logged("falls silent"));
}

TEST_F(StandInGameServerTest, SendsASplitPacketInItsPiecesOneGapApart) {
    GameScript script;
    // Two cut sizes give three pieces: 10 bytes, 60 bytes and the rest, each 5 ms after the one
    // before.
    script.on(200, 24).send(ScriptPacket(200, 24, {true, "", 0, "demo"}).split({10, 60}, 5)).send(200, 5, {"Alder"});
    start(std::move(script));
    // Attached before the connect, so that it sees the first piece.
    BufferProbe buffer(engine);
    ASSERT_TRUE(connect());
    engine.SendPackage2(200, 24, 0, Value::array());

    ASSERT_TRUE(waitFor([&] { return buffer.size == 10; }));
    clock.advance(4);
    EXPECT_FALSE(logged("piece 2 of 3")) << "the next piece waits for its gap";
    clock.advance(1);
    // No wait is needed here: the server sends and logs the piece while advance() runs its timer.
    EXPECT_TRUE(logged("piece 2 of 3"));
    // 10 + 60 bytes are held, still fewer than the 77 of a header, so the client cannot deliver a
    // package yet.
    ASSERT_TRUE(waitFor([&] { return buffer.size == 70; }));
    EXPECT_EQ(seen("200/24"), 0u);
    clock.advance(5);
    ASSERT_TRUE(waitFor([&] { return seen("200/5") == 1; }));
    EXPECT_EQ(listener.joined(), "connect 200/24 200/5") << "the steps behind a split packet wait for its last piece";
    EXPECT_TRUE(Value::deepEquals(listener.packages[0].Fields, Value::array({true, "", 0, "demo"})));
}

TEST_F(StandInGameServerTest, SendsCorruptPacketsThatTheClientRejects) {
    // A header of 77 bytes and one type code for each of the two fields put the first value at
    // byte 79. The four bytes of the integer 7 are 79 to 82, so the "value bit" case changes byte
    // 81.
    const std::size_t valuesAt = 77 + 2;
    // Each case names the trace text of the check that has to reject it. Bytes 30 and 50 lie in
    // the header, byte 77 is the first type code and byte 81 is part of a value, which gives crc
    // errors 1, 1, 2 and 3. The last two cases fail on the length and on the content instead.
    const struct {
        const char* what;
        ScriptPacket packet;
        const char* trace;
    } cases[] = {
        {"header bit", ScriptPacket(1, 2, {7, "x"}).flipBit(30, 0), "crc error 1"},
        {"reserved bit", ScriptPacket(1, 2, {7, "x"}).flipBit(50, 7), "crc error 1"},
        {"type code bit", ScriptPacket(1, 2, {7, "x"}).flipBit(77, 1), "crc error 2"},
        {"value bit", ScriptPacket(1, 2, {7, "x"}).flipBit(valuesAt + 2, 4), "crc error 3"},
        {"length below the header", ScriptPacket(1, 2, {7, "x"}).badLength(50), "length 50 out of bounds"},
        {"hostile table", ScriptPacket(1, 2, {ScriptField::hostileTable(2, 4000000000u)}), "packet error"},
    };
    for (const auto& c : cases) {
        GameScript script;
        script.on(1, 2).send(c.packet);
        start(std::move(script));
        // Log and trace are emptied for each case; otherwise the disconnect or error text of the
        // case before would satisfy the checks.
        listener.log.clear();
        trace.clear();
        ASSERT_TRUE(connect()) << c.what;
        engine.SendPackage2(1, 2, 0, Value::array());
        ASSERT_TRUE(waitFor([&] { return seen("disconnect") == 1; })) << c.what;
        EXPECT_EQ(listener.joined(), "connect disconnect") << c.what;
        EXPECT_TRUE(trace.mentions(c.trace)) << c.what;
    }
}

TEST_F(StandInGameServerTest, ALengthBeyondThePacketMakesTheClientWaitForBytesThatDoNotFit) {
    GameScript script;
    // The bad length swallows the no-field packet behind it, and then matches no layout.
    script.on(1, 2).send(ScriptPacket(1, 2, {7}).badLength(77 + 1 + 4 + 77)).send(1, 3);
    start(std::move(script));
    ASSERT_TRUE(connect());
    engine.SendPackage2(1, 2, 0, Value::array());
    ASSERT_TRUE(waitFor([&] { return seen("disconnect") == 1; }));
    // Neither 1/2 nor the swallowed 1/3 is delivered.
    EXPECT_EQ(listener.joined(), "connect disconnect");
    EXPECT_TRUE(trace.mentions("does not match"));
}
