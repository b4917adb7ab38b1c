#include "net/SocketEngine.h"

#include "PacketFixtures.h"
#include "net/SocketEngineBinaryEvent.h"
#include "net/SocketEnginePackageEvent.h"
#include "support/EngineListener.h"
#include "support/FakeSocket.h"
#include "support/ManualClock.h"
#include "support/PeakMemory.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::SocketEngine;
using kestoria::SocketEngineBinaryEvent;
using netfixtures::Bytes;
using netfixtures::flipped;
using netfixtures::MAGIC;
using netfixtures::hex;
using netfixtures::join;
using netfixtures::slice;
using netfixtures::withLength;
using platform::Value;
using testsupport::FakeSocket;

namespace {

// A packet of body type 1 with `raw` bytes after its body type, header sealed.
Bytes rawBodyPacket(const Bytes& raw) {
    Bytes p = join({slice(netfixtures::noFieldsRequest(), 0, 64), hex("01"), raw});
    return withLength(p, static_cast<std::uint32_t>(p.size()));
}

class SocketEngineTest : public testsupport::ManualClockTest {
protected:
    SocketEngineTest() { engine.PackageCode = MAGIC; }

    void connect() {
        engine.Connect("127.0.0.1", 9000);
        socket.acceptConnection();
    }
    // A stream of reads and what it must give: the listener's log and the trace lines.
    struct StreamCase {
        const char* what;
        std::vector<Bytes> reads;
        const char* log;
        std::vector<std::string> traces;
    };
    // Each case on a fresh connection.
    void expectStreams(const std::vector<StreamCase>& cases) {
        for (const auto& c : cases) {
            connect();
            listener.log.clear();
            trace.clear();
            feed(c.reads);
            EXPECT_EQ(listener.joined(), c.log) << c.what;
            EXPECT_EQ(traces, c.traces) << c.what;
        }
    }
    // Feeds the chunks one read each, logging "|" after each read.
    void feed(const std::vector<Bytes>& chunks) {
        for (const auto& c : chunks) {
            socket.receive(c);
            listener.log.push_back("|");
        }
    }

    std::unique_ptr<FakeSocket> made = std::make_unique<FakeSocket>();
    FakeSocket& socket = *made;
    SocketEngine engine{std::move(made)};
    testsupport::EngineListener listener{engine};
    testsupport::TraceCapture trace;
    const std::vector<std::string>& traces = trace.lines();
};

}  // namespace

TEST_F(SocketEngineTest, SocketEventsBecomeEngineEvents) {
    engine.Connect("game.example", 8100);
    ASSERT_EQ(socket.connectCalls.size(), 1u);
    EXPECT_EQ(socket.connectCalls[0].host, "game.example");
    EXPECT_EQ(socket.connectCalls[0].port, 8100);
    EXPECT_FALSE(engine.Connected());
    socket.acceptConnection();
    EXPECT_TRUE(engine.Connected());
    socket.peerClose();
    EXPECT_FALSE(engine.Connected());
    socket.fail("connection refused");
    EXPECT_EQ(listener.joined(), "connect disconnect ioError");
    EXPECT_EQ(traces, (std::vector<std::string>{"connection refused"}));

    // A close made by the client raises nothing; one while unconnected does not touch the socket.
    connect();
    engine.Disconnect();
    engine.Disconnect();
    EXPECT_EQ(socket.closeCalls, 1);
    EXPECT_EQ(listener.joined(), "connect disconnect ioError connect");
}

TEST_F(SocketEngineTest, TakesListenersOnlyForItsFiveTypesAndIgnoresTheExtraArguments) {
    struct Other : platform::Lifetime {
        void on() { ++calls; }
        int calls = 0;
    } other;
    engine.addEventListener("other", &other, &Other::on);
    EXPECT_FALSE(engine.hasEventListener("other"));
    engine.dispatchEvent(platform::Event("other"));
    EXPECT_EQ(other.calls, 0);

    // Capture, priority and weak reference ignored: a plain listener at priority 0.
    engine.addEventListener(SocketEngine::CONNECT, &other, &Other::on, true, 99, true);
    connect();
    EXPECT_EQ(other.calls, 1);
    EXPECT_EQ(listener.joined(), "connect");
    engine.removeEventListener(SocketEngine::CONNECT, &other, &Other::on);
    connect();
    EXPECT_EQ(other.calls, 1);
}

TEST_F(SocketEngineTest, SendsWholePacketsOnlyWhileConnected) {
    const Value login = Value::array({"Zoë", netfixtures::LOGIN_DIGEST, "S1"});
    engine.SendPackage2(200, 23, 0, login);
    engine.SendBinary(hex("01"));
    EXPECT_TRUE(socket.writes.empty());

    connect();
    engine.SendPackage2(200, 23, 0, login);  // stamped with the manual clock's start
    engine.SendBinary(hex("0102"));
    EXPECT_EQ(socket.writes, (std::vector<Bytes>{netfixtures::loginRequest(), hex("0102")}));

    socket.peerClose();
    engine.SendPackage2(100, 1, 0, Value::array());
    EXPECT_EQ(socket.writes.size(), 2u);
}

TEST_F(SocketEngineTest, CutsTheStreamIntoPackets) {
    const Bytes reply = netfixtures::reply();
    const Bytes table = netfixtures::tableReply();
    const Bytes empty = netfixtures::noFieldsRequest();
    expectStreams({
        {"split over three reads", {slice(reply, 0, 10), slice(reply, 10, 70), slice(reply, 70, 105)},
         "| | 200/24 |", {}},
        {"three in one read", {join({reply, table, empty})}, "200/24 202/5 100/1 |", {}},
        {"the third split off", {join({reply, table, slice(empty, 0, 30)}), slice(empty, 30, 77)},
         "200/24 202/5 | 100/1 |", {}},
        {"no fields", {empty}, "100/1 |", {}},
        {"no magic anywhere waits", {Bytes(300, 0)}, "|", {}},
        // 65 bytes are never read, magic or not; at 66 the header is read and its Length judged.
        {"65 bytes wait, the 66th is read", {slice(withLength(reply, 76), 0, 65), slice(withLength(reply, 76), 65, 66)},
         "| disconnect |", {"packet error: length 76 out of bounds"}},
        {"a Length beyond the bytes waits once its header has passed",
         {slice(withLength(reply, 4096), 0, 105), Bytes(3000, 0)}, "| |", {}},
        // The header CRC covers Length: a corrupt one fails with the header, before any body.
        {"a corrupt Length fails as soon as the header is there", {slice(flipped(reply, 10), 0, 66)},
         "disconnect |", {"crc error 1"}},
        {"a corrupt header CRC, likewise", {slice(flipped(reply, 61), 0, 66)}, "disconnect |", {"crc error 1"}},
        {"bytes in front: the header is read from the first byte", {join({hex("57514E58 00000001 00000075"), reply})},
         "disconnect |", {"crc error 1"}},
        {"body head or type codes changed", {flipped(reply, 77)}, "disconnect |", {"crc error 2"}},
        {"a value changed", {flipped(reply, 104)}, "disconnect |", {"crc error 3"}},
    });
}

TEST_F(SocketEngineTest, DeliversEveryFieldOfAPacket) {
    connect();
    feed({netfixtures::tableReply(), netfixtures::noFieldsRequest()});
    ASSERT_EQ(listener.packages.size(), 2u);
    EXPECT_TRUE(Value::deepEquals(listener.packages[0].Fields,
                                  Value::array({Value::array({Value::array({1, "a"}), Value::array({2, "b"})})})));
    EXPECT_EQ(listener.packages[1].Fields.size(), 0u);
    EXPECT_TRUE(listener.packages[1].Fields.isArray());
}

// Untrusted lengths and bodies: a broken packet never stalls the link or reads past itself,
// and the stream always moves on by exactly the packet's Length.
TEST_F(SocketEngineTest, JudgesLengthsAndBodiesItCannotTrust) {
    const Bytes reply = netfixtures::reply();
    Bytes underFilled = join({slice(netfixtures::noFieldsRequest(), 0, 77), hex("0F AABBCC")});
    netfixtures::putU32(underFilled, 8, 81);
    netfixtures::putU32(underFilled, 65, 3);  // BodyLength 3 ...
    netfixtures::putU32(underFilled, 73, 1);  // ... of one field of code 15, which reads nothing
    netfixtures::seal(underFilled);
    Bytes pastBody = reply;
    netfixtures::putU32(pastBody, 78 + 5, 200);  // the text "ok" claims 200 bytes
    netfixtures::seal(pastBody);
    expectStreams({
        {"above the limit, at once", {slice(withLength(reply, (16u << 20) + 1), 0, 66)}, "disconnect |",
         {"packet error: length 16777217 out of bounds"}},
        {"at the limit: waits", {slice(withLength(reply, 16u << 20), 0, 105)}, "|", {}},
        {"not 77 + N + BodyLength", {join({withLength(reply, 106), hex("00")})}, "disconnect |",
         {"packet error: length 106 does not match 5 fields and 23 bytes of values"}},
        {"a value past the body", {pastBody}, "disconnect |", {"packet error: a value runs past the end of its body"}},
        {"values short of the body: the rest is dropped", {join({underFilled, reply})}, "100/1 200/24 |", {}},
        {"another body type is skipped", {join({rawBodyPacket({}), reply})}, "200/24 |", {}},
        {"another body type waits for its Length",
         {slice(rawBodyPacket(Bytes(35, 7)), 0, 90), join({slice(rawBodyPacket(Bytes(35, 7)), 90, 100), reply})},
         "| 200/24 |", {}},
        {"another body type below 65 bytes", {withLength(join({rawBodyPacket({}), hex("00")}), 64)}, "disconnect |",
         {"packet error: length 64 out of bounds"}},
        {"another body type with a broken header", {flipped(rawBodyPacket(Bytes(3, 0)), 30)}, "disconnect |",
         {"crc error 1"}},
    });
    ASSERT_FALSE(listener.packages.empty());
    EXPECT_EQ(listener.packages.front().Fields.size(), 1u);  // the code-15 field, as null
}

// Without the mending, bytes of an old connection (or of a rejected packet) would sit in front
// of the next connection's first packet and break it.
TEST_F(SocketEngineTest, StartsEveryConnectionWithAnEmptyBuffer) {
    const Bytes reply = netfixtures::reply();
    struct Ending {
        const char* what;
        void (*end)(FakeSocket&, SocketEngine&);
    };
    const Ending endings[] = {
        {"closed by the server", [](FakeSocket& s, SocketEngine&) { s.peerClose(); }},
        {"closed by the client", [](FakeSocket&, SocketEngine& e) { e.Disconnect(); }},
        {"reconnected over a live socket", [](FakeSocket&, SocketEngine&) {}},
        {"dropped after a failed check", [](FakeSocket& s, SocketEngine&) { s.receive(flipped(netfixtures::reply(), 61)); }},
    };
    for (const auto& e : endings) {
        connect();
        socket.receive(slice(reply, 0, 50));
        e.end(socket, engine);
        listener.log.clear();
        connect();
        feed({reply});
        EXPECT_EQ(listener.joined(), "connect 200/24 |") << e.what;
    }
}

TEST_F(SocketEngineTest, AFailedCheckClosesTheLinkAndReportsTheLoss) {
    connect();
    feed({join({flipped(netfixtures::reply(), 90), netfixtures::tableReply()})});
    EXPECT_EQ(listener.joined(), "connect disconnect |");
    EXPECT_EQ(socket.closeCalls, 1);
    EXPECT_FALSE(engine.Connected());
}

TEST_F(SocketEngineTest, ListenersThatThrowOrDisconnectDuringTheLoop) {
    const Bytes three = join({netfixtures::reply(), netfixtures::tableReply(), netfixtures::noFieldsRequest()});
    connect();
    listener.throwOn = "200/24";
    feed({three});
    EXPECT_EQ(listener.joined(), "connect 200/24 202/5 100/1 |");
    EXPECT_EQ(traces, (std::vector<std::string>{"packet handler failed: boom"}));

    // A listener that closes the link ends the loop: the packets behind it go with the connection.
    listener.throwOn.clear();
    listener.disconnectOn = "200/24";
    listener.log.clear();
    feed({three});
    EXPECT_EQ(listener.joined(), "200/24 |");
    EXPECT_FALSE(engine.Connected());
    listener.disconnectOn.clear();
    listener.log.clear();
    connect();
    feed({netfixtures::tableReply()});
    EXPECT_EQ(listener.joined(), "connect 202/5 |");
}

TEST_F(SocketEngineTest, ReceiveBinaryHoldsTheBufferItself) {
    struct Watcher : platform::Lifetime {
        void onBinary(SocketEngineBinaryEvent& e) {
            buffer = &e.ReceivedBinary;
            sizes.push_back(e.ReceivedBinary.size());
        }
        std::vector<std::uint8_t>* buffer = nullptr;
        std::vector<std::size_t> sizes;
    } watcher;
    engine.addEventListener(SocketEngine::RECEIVEBINARY, &watcher, &Watcher::onBinary);
    connect();
    const Bytes reply = netfixtures::reply();
    feed({slice(reply, 0, 30), slice(reply, 30, 105), hex("5751")});
    EXPECT_EQ(watcher.sizes, (std::vector<std::size_t>{30, 105, 2}));
    ASSERT_NE(watcher.buffer, nullptr);
    EXPECT_EQ(*watcher.buffer, hex("5751"));  // what the loop left after cutting the packet
    EXPECT_EQ(listener.joined(), "connect | 200/24 | |");

    // Without a package listener nothing is cut: the bytes stay in the buffer.
    engine.removeEventListener(SocketEngine::RECEIVEPACKAGE, &listener, &testsupport::EngineListener::onPackage);
    feed({reply});
    EXPECT_EQ(watcher.sizes.back(), 107u);
    socket.peerClose();
    EXPECT_TRUE(watcher.buffer->empty());
}

// Bytes without the magic are not kept: only the last three of each search stay, in which a
// magic split over two reads may begin. A buffer past the largest packet can never be cut and
// fails the check.
TEST_F(SocketEngineTest, KeepsTheReceiveBufferBounded) {
    const Bytes reply = netfixtures::reply();
    connect();
    testsupport::PeakMemory peak;
    const Bytes zeros(64 * 1024, 0);
    for (int i = 0; i < 1024; ++i) socket.receive(zeros);  // 64 MiB, no magic
    if (peak.measurable()) {
        EXPECT_LT(*peak.growth(), std::size_t{8} << 20);
    }
    EXPECT_TRUE(engine.Connected());
    EXPECT_EQ(listener.joined(), "connect");

    // The three kept bytes begin the magic: the packet they begin is whole and delivered.
    feed({join({Bytes(500, 0), slice(reply, 0, 3)}), slice(reply, 3, 105)});
    EXPECT_EQ(listener.joined(), "connect | 200/24 |");
    EXPECT_FALSE(engine.partReceived());

    // Without a package listener nothing is cut, and the buffer stops at the largest packet.
    engine.removeEventListener(SocketEngine::RECEIVEPACKAGE, &listener, &testsupport::EngineListener::onPackage);
    engine.setLimits({.maxLength = 4096});
    listener.log.clear();
    feed({Bytes(4096, 0), hex("00")});
    EXPECT_EQ(listener.joined(), "| disconnect |");
    EXPECT_EQ(traces, (std::vector<std::string>{"receive buffer past the largest packet"}));
    EXPECT_FALSE(engine.partReceived());
}
