#include "net/SocketEngine.h"

#include "PacketFixtures.h"
#include "support/EngineListener.h"
#include "support/LoopbackPeer.h"
#include "support/ManualClock.h"
#include "support/TraceCapture.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <algorithm>

using kestoria::SocketEngine;
using netfixtures::Bytes;
using netfixtures::slice;
using platform::Value;
using testsupport::LoopbackPeer;

namespace {

constexpr int WAIT_MS = 2000;

// The engine over the runtime's real socket, against a peer on 127.0.0.1. The loop is driven
// by runUntil, which waits on I/O without moving the manual clock.
class SocketEngineLoopbackTest : public testsupport::ManualClockTest {
protected:
    SocketEngineLoopbackTest() { engine.PackageCode = netfixtures::MAGIC; }

    bool waitFor(const std::function<bool()>& done) { return clock.runUntil(done, WAIT_MS); }

    // Connects to the peer; false when the socket does not connect in time.
    bool connect() {
        const int before = peer.connectionsAccepted();
        engine.Connect("127.0.0.1", peer.port());
        return waitFor([&] { return engine.Connected() && peer.connectionsAccepted() > before; });
    }

    LoopbackPeer peer{clock.io()};
    SocketEngine engine;
    testsupport::EngineListener listener{engine};
    testsupport::TraceCapture trace;
};

}  // namespace

TEST_F(SocketEngineLoopbackTest, SendsAndReceivesPacketsOverARealConnection) {
    ASSERT_TRUE(connect()) << "the socket does not connect to a peer on loopback";
    EXPECT_EQ(listener.joined(), "connect");

    engine.SendPackage2(200, 23, 0, Value::array({"Zoë", netfixtures::LOGIN_DIGEST, "S1"}));
    ASSERT_TRUE(waitFor([&] { return peer.received().size() >= 130; }));
    EXPECT_EQ(peer.received(), netfixtures::loginRequest());

    // Two packets, the first cut in the middle of its header and the second sent along with its rest.
    const Bytes reply = netfixtures::reply();
    peer.send(slice(reply, 0, 40));
    peer.send(netfixtures::join({slice(reply, 40, 105), netfixtures::tableReply()}));
    ASSERT_TRUE(waitFor([&] { return listener.packages.size() == 2; }));
    EXPECT_EQ(listener.joined(), "connect 200/24 202/5");
    EXPECT_TRUE(Value::deepEquals(listener.packages[0].Fields, Value::array({true, "ok", 5, 3000000000u, 2.5})));
}

TEST_F(SocketEngineLoopbackTest, LossesOfTheLinkAreReported) {
    ASSERT_TRUE(connect()) << "the socket does not connect to a peer on loopback";

    // A packet that fails its check: the engine closes the link and reports the loss.
    peer.send(netfixtures::flipped(netfixtures::reply(), 61));
    ASSERT_TRUE(waitFor([&] { return listener.saw("disconnect") && peer.clientClosed(); }));
    EXPECT_FALSE(engine.Connected());
    EXPECT_NE(std::find(trace.lines().begin(), trace.lines().end(), "crc error 1"), trace.lines().end());

    // The next connection starts clean; the server closing it is a DISCONNECT.
    listener.log.clear();
    ASSERT_TRUE(connect());
    peer.send(netfixtures::noFieldsRequest());
    ASSERT_TRUE(waitFor([&] { return listener.saw("100/1"); }));
    peer.closeConnection();
    ASSERT_TRUE(waitFor([&] { return listener.saw("disconnect"); }));
    EXPECT_EQ(listener.joined(), "connect 100/1 disconnect");

    // A refused connection is an IO_ERROR.
    asio::ip::tcp::acceptor closed(clock.io(), {asio::ip::address_v4::loopback(), 0});
    const int refusedPort = closed.local_endpoint().port();
    closed.close();
    listener.log.clear();
    engine.Connect("127.0.0.1", refusedPort);
    ASSERT_TRUE(waitFor([&] { return listener.saw("ioError"); }));
    EXPECT_EQ(listener.joined(), "ioError");
}
