#include "classes/CommandController.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "support/FakeSocket.h"
#include "support/ManualClock.h"
#include "support/PacketPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::CommandController;
using kestoria::GameApp;
using platform::Value;

namespace {

// The reconnection series and the sleep state, driven by the socket double and the ticker.
class ConnectionCycleTest : public testsupport::ManualClockTest {
protected:
    ConnectionCycleTest() {
        kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"s1", "", "127.0.0.1", "8482", 0, false};
        kestoria::Global::USER_NAME = "demo";
        kestoria::Global::USER_PASS = "digest";
        GameApp::RootCon = std::make_shared<platform::Sprite>();
    }

    CommandController& link() { return app.commandController(); }
    void tick(int n) { clock.advance(1000 * n); }
    void tapRoot() {
        GameApp::RootCon->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK, true, {}, {}, false));
    }
    [[nodiscard]] std::size_t connects() const { return socket.connectCalls.size(); }
    [[nodiscard]] std::string sent() { return server.sentHeads(); }
    [[nodiscard]] int logins() {
        int n = 0;
        for (const auto& p : server.sent()) n += p.Command1 == 200 && p.Command2 == 23;
        return n;
    }

    std::unique_ptr<testsupport::FakeSocket> made = std::make_unique<testsupport::FakeSocket>();
    testsupport::FakeSocket& socket = *made;
    GameApp app{std::move(made)};
    testsupport::PacketPeer server{socket, CommandController::PACKAGE_CODE};
};

}  // namespace

TEST_F(ConnectionCycleTest, ALoginConnectsAndTheConnectionLogsIn) {
    link().Login();
    ASSERT_EQ(connects(), 1u);
    EXPECT_EQ(socket.connectCalls[0].port, 8482);
    EXPECT_EQ(link().overlayText(), "");  // no attempt runs: no overlay
    socket.acceptConnection();
    EXPECT_EQ(sent(), "200/23#0");
    ASSERT_EQ(server.sent().size(), 1u);
    EXPECT_TRUE(Value::deepEquals(server.sent()[0].Fields, Value::array({"demo", "digest", "s1"})));
    EXPECT_TRUE(link().isCheckRun());
}

TEST_F(ConnectionCycleTest, ACloseThenThreeRefusalsEndInSleepAndATapStartsANewSeries) {
    link().Login();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));  // answered: the watchdog stops
    server.clearSent();

    socket.peerClose();
    EXPECT_EQ(connects(), 2u);  // attempt 1
    EXPECT_EQ(link().overlayText(), "loading......");
    socket.fail("refused");
    EXPECT_EQ(connects(), 3u);  // attempt 2
    EXPECT_EQ(link().overlayText(), "loading......");
    socket.fail("refused");
    EXPECT_EQ(connects(), 4u);  // attempt 3
    socket.fail("refused");
    EXPECT_EQ(connects(), 4u);  // the fourth call sleeps
    EXPECT_TRUE(link().isSleeping());
    EXPECT_EQ(link().overlayText(), "");
    EXPECT_EQ(link().tempLinkCount(), 0);

    tick(60);  // asleep: nothing starts on its own
    EXPECT_EQ(connects(), 4u);
    tapRoot();
    EXPECT_FALSE(link().isSleeping());
    EXPECT_EQ(connects(), 5u);
    EXPECT_EQ(link().tempLinkCount(), 1);
    tapRoot();  // the tap listener is gone: no second attempt
    EXPECT_EQ(connects(), 5u);

    socket.acceptConnection();
    EXPECT_EQ(sent(), "200/23#0");
    EXPECT_FALSE(link().isLinkRun());
    EXPECT_EQ(link().tempLinkCount(), 0);
    EXPECT_EQ(link().overlayText(), "");
}

TEST_F(ConnectionCycleTest, ASilentServerGetsTheLoginAgainOnTheSameLinkThenSleep) {
    link().Login();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));
    server.clearSent();

    link().SendCommand(203, 4, Value::array());
    for (int i = 0; i < 10; ++i) {
        tick(1);
        server.deliver(100, 1, Value::array({1000.0}));  // clock replies never stop the watchdog
    }
    EXPECT_EQ(sent(), "203/4#0");
    tick(1);  // the 11th tick
    EXPECT_EQ(sent(), "203/4#0 200/23#0");
    EXPECT_EQ(connects(), 1u);  // on the same connection
    // Still silent: attempts 2 and 3 follow 11 ticks apart, and the next expiry sleeps.
    tick(11);
    EXPECT_EQ(logins(), 2);
    tick(11);
    EXPECT_EQ(logins(), 3);
    EXPECT_FALSE(link().isSleeping());
    tick(11);
    EXPECT_TRUE(link().isSleeping());
    EXPECT_EQ(logins(), 3);
    // Asleep on an open link, requests still go out.
    server.clearSent();
    link().SendCommand(203, 4, Value::array());
    EXPECT_EQ(sent(), "203/4#0");
}

TEST_F(ConnectionCycleTest, AnAnsweredAttemptOnALiveLinkNeverBlocksLaterReconnections) {
    link().Login();
    socket.acceptConnection();
    server.clearSent();
    link().SendCommand(203, 4, Value::array());
    tick(11);  // watchdog: attempt 1 re-sends 200/23
    EXPECT_EQ(sent(), "203/4#0 200/23#0");
    server.deliver(200, 23, Value::array({true, "", true}));
    EXPECT_FALSE(link().isLinkRun());
    EXPECT_EQ(link().tempLinkCount(), 0);

    socket.peerClose();  // a later close starts a fresh attempt at once
    EXPECT_EQ(connects(), 2u);
    EXPECT_EQ(link().tempLinkCount(), 1);
}

TEST_F(ConnectionCycleTest, AsleepACloseByTheServerStartsAFreshSeriesAndTheTapStillWaits) {
    link().Login();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));
    link().SendCommand(203, 4, Value::array());
    tick(44);  // three silent attempts on the live link, then sleep
    ASSERT_TRUE(link().isSleeping());

    socket.peerClose();
    EXPECT_EQ(connects(), 2u);  // attempt 1 of a new series at once
    EXPECT_EQ(link().tempLinkCount(), 1);
    EXPECT_EQ(link().overlayText(), "loading......");
    socket.acceptConnection();
    EXPECT_EQ(link().tempLinkCount(), 0);
    server.deliver(200, 23, Value::array({true, "", true}));

    // The tap listener stayed: the next tap makes an attempt, a login on the live link.
    server.clearSent();
    tapRoot();
    EXPECT_FALSE(link().isSleeping());
    EXPECT_EQ(sent(), "200/23#0");
    EXPECT_EQ(connects(), 2u);
}

// A reply cut short (here by a corrupt Length that passed its header check) leaves bytes that
// wait for the rest of their packet: the stream is out of step, so the watchdog drops the link
// and connects again instead of sending a login that would never be read.
TEST_F(ConnectionCycleTest, TheWatchdogDropsALinkThatHoldsAPartReceivedPacket) {
    link().Login();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));
    server.clearSent();

    link().SendCommand(203, 4, Value::array());
    auto reply = server.packet(203, 4, Value::array({true, ""}));
    socket.receive(std::vector<std::uint8_t>(reply.begin(), reply.begin() + 70));  // the rest never comes
    tick(11);
    EXPECT_EQ(sent(), "203/4#0");  // no login on the stalled stream
    EXPECT_FALSE(socket.connected());
    ASSERT_EQ(connects(), 2u);
    socket.acceptConnection();
    EXPECT_EQ(sent(), "203/4#0 200/23#0");
    server.deliver(203, 4, Value::array({true, ""}));  // the new connection's stream is read
    EXPECT_FALSE(link().isCheckRun());
}

// The engine's own close after a failed check is a failed attempt of the series: a server whose
// every answer fails its check gets three attempts and then the sleep. A server that closes
// each connection itself still starts a fresh series on each close.
TEST_F(ConnectionCycleTest, AnswersThatFailTheirCheckEndTheSeriesInSleep) {
    auto broken = server.packet(200, 23, Value::array({true, "", true}));
    broken.back() ^= 0x01;  // a value changed: "crc error 3"
    link().Login();
    for (std::size_t attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_EQ(connects(), attempt);
        socket.acceptConnection();
        server.deliver(broken);
    }
    EXPECT_EQ(connects(), 4u);
    EXPECT_TRUE(link().isSleeping());

    // A tap starts a new series; its login answered, a later broken packet makes attempt 1 again.
    tapRoot();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));
    server.deliver(broken);
    EXPECT_EQ(connects(), 6u);
    EXPECT_EQ(link().tempLinkCount(), 1);

    // An attempt on the live link (the watchdog's) counts in the series too.
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({true, "", true}));
    link().SendCommand(203, 4, Value::array());
    tick(11);  // attempt 1: the login again on the same link
    server.deliver(broken);  // attempt 2 connects
    socket.acceptConnection();
    server.deliver(broken);  // attempt 3
    socket.acceptConnection();
    server.deliver(broken);
    EXPECT_EQ(connects(), 8u);
    EXPECT_TRUE(link().isSleeping());

    tapRoot();
    socket.acceptConnection();
    for (int close = 0; close < 6; ++close) {
        socket.peerClose();
        socket.acceptConnection();
    }
    EXPECT_EQ(connects(), 15u);
    EXPECT_FALSE(link().isSleeping());
}
