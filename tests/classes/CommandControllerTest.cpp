/*
 * Drives CommandController over a fake socket and a manual clock, with a PacketPeer in the role of
 * the server. The tests cover the routing of packets to one handler per family, the sending of
 * requests, and two counters that run on one-second ticks: the watchdog over watched requests and
 * the keep-alive. connect() brings the link to its logged-in state and empties the record of sent
 * packets, so that tests compare only what follows.
 */
#include "classes/CommandController.h"

#include "support/FakeSocket.h"
#include "support/ManualClock.h"
#include "support/PacketPeer.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using kestoria::CommandController;
using kestoria::SocketEnginePackage;
using platform::Value;
using testsupport::FakeSocket;

namespace {

// Families that have a handler from the start: entering one again throws, and a first packet makes
// its handler.
constexpr std::array<std::uint32_t, 19> FAMILIES{100, 200, 201, 202, 203, 204, 205, 206, 207, 208,
                                                 209, 300, 301, 302, 303, 304, 305, 306, 999};
constexpr std::uint32_t PROBE_FAMILY = 400;  // no handler of the game's own

// The controller makes a Probe without arguments, so the handler finds its controller through this
// pointer, which the fixture sets.
CommandController* controller = nullptr;

// A handler a test registers for a family of its own: counts its instances, logs each packet
// and, when asked, sends a watched request while it handles one.
struct Probe : kestoria::ICommandHandler {
    // Static because the controller creates the handlers itself, and the tests read these records
    // without holding an instance.
    static inline int made = 0;
    static inline std::vector<std::string> handled;
    static inline bool sendWhileHandling = false;

    Probe() { ++made; }
    void execute(const SocketEnginePackage& p) override {
        // Family, command and fields in one string: command 2 of family 400 with the fields "b"
        // and 2 is logged as "400/2 b,2".
        handled.push_back(std::to_string(p.Command1) + "/" + std::to_string(p.Command2) + " " + p.Fields.toString());
        if (sendWhileHandling) controller->SendCommand(200, 6, Value::array());
    }
};

// A rival for a family already taken; "other" in the log would show that it had replaced the first
// class.
struct Other : kestoria::ICommandHandler {
    void execute(const SocketEnginePackage&) override { Probe::handled.push_back("other"); }
};

class CommandControllerTest : public testsupport::ManualClockTest {
protected:
    CommandControllerTest() {
        controller = &commands;
        // The statics outlive a test, so each one has to start from clean records.
        Probe::made = 0;
        Probe::handled.clear();
        Probe::sendWhileHandling = false;
    }
    // The body runs before the members are destroyed, so the pointer is cleared while the
    // controller still exists.
    ~CommandControllerTest() override { controller = nullptr; }

    // Connected and logged in: the connection login the link sends is answered and forgotten.
    void connect(bool answerLogin = true) {
        commands.socket().Connect("127.0.0.1", 9000);
        socket.acceptConnection();
        if (answerLogin) server.deliver(200, 23, Value::array({true, "", true}));
        // Drops the login request from the record, which would otherwise stand first in every
        // comparison of sent heads.
        server.clearSent();
    }
    void ticks(int n) { clock.advance(1000 * n); }

    // The order of these members matters: socket takes its reference while made still owns the
    // fake, and commands then takes over the ownership. The server comes last because it works on
    // that same socket.
    std::unique_ptr<FakeSocket> made = std::make_unique<FakeSocket>();
    FakeSocket& socket = *made;
    CommandController commands{std::move(made)};
    testsupport::PacketPeer server{socket, CommandController::PACKAGE_CODE};
};

}  // namespace

TEST_F(CommandControllerTest, EachFamilysHandlerIsMadeOnItsFirstPacketAndKept) {
    commands.addCommand(PROBE_FAMILY, &kestoria::newCommand<Probe>);
    // The login answer belongs to family 200 and would make that handler too early, so it is left
    // out here.
    connect(/*answerLogin=*/false);
    for (auto family : FAMILIES) EXPECT_FALSE(commands.instantiated(family)) << family;
    EXPECT_EQ(Probe::made, 0);

    server.deliver(PROBE_FAMILY, 1, Value::array({"a"}));
    server.deliver(PROBE_FAMILY, 2, Value::array({"b", 2}));
    EXPECT_EQ(Probe::made, 1);
    EXPECT_EQ(Probe::handled, (std::vector<std::string>{"400/1 a", "400/2 b,2"}));

    for (auto family : FAMILIES) {
        server.deliver(family, 1);
        EXPECT_TRUE(commands.instantiated(family)) << family;
    }
}

TEST_F(CommandControllerTest, AFamilyEnteredTwiceIsAnError) {
    for (auto family : FAMILIES) {
        try {
            commands.addCommand(family, &kestoria::newCommand<Probe>);
            ADD_FAILURE() << family << " entered twice";
        } catch (const std::logic_error& e) {
            // The message is compared letter for letter, so its spelling and spacing are part of
            // what is checked.
            EXPECT_EQ(e.what(), "CommamdId : " + std::to_string(family) + "has Instance Error!");
        }
    }
    // The first class entered keeps the family.
    commands.addCommand(PROBE_FAMILY, &kestoria::newCommand<Probe>);
    EXPECT_THROW(commands.addCommand(PROBE_FAMILY, &kestoria::newCommand<Other>), std::logic_error);
    connect();
    server.deliver(PROBE_FAMILY, 1);
    // The packet has no fields, so the entry ends with the blank after the command.
    EXPECT_EQ(Probe::handled, (std::vector<std::string>{"400/1 "}));
}

TEST_F(CommandControllerTest, RequestsAreDroppedWhileNotConnected) {
    commands.SendCommand(200, 24, Value::array());
    commands.sendSameCommand(200, 8, 7, Value::array());
    commands.socket().Connect("127.0.0.1", 9000);  // connecting
    commands.SendCommand(200, 24, Value::array());
    EXPECT_TRUE(socket.writes.empty());
    // A dropped request must not arm the watchdog, or it would wait for an answer to something
    // never sent.
    EXPECT_FALSE(commands.isCheckRun());

    connect();
    socket.peerClose();  // the link reconnects on its own; until then nothing goes out
    commands.sendSameCommand(200, 8, 7, Value::array());
    EXPECT_TRUE(server.sent().empty());
    EXPECT_FALSE(commands.isCheckRun());
}

TEST_F(CommandControllerTest, RequestsCarryTheirHeadAndFields) {
    connect();
    commands.SendCommand(202, 4, Value::array({""}));
    commands.sendSameCommand(204, 2, 40010007, Value::array({"4001,0007", 3}));
    const auto sent = server.sent();
    ASSERT_EQ(sent.size(), 2u);
    // The number behind "#" is the third argument of sendSameCommand(); a plain SendCommand()
    // carries 0 there.
    EXPECT_EQ(server.sentHeads(), "202/4#0 204/2#40010007");
    EXPECT_TRUE(Value::deepEquals(sent[0].Fields, Value::array({""})));
    EXPECT_TRUE(Value::deepEquals(sent[1].Fields, Value::array({"4001,0007", 3})));
}

TEST_F(CommandControllerTest, WatchFlagsArmTheWatchdog) {
    connect();
    commands.SendCommand(200, 6, Value::array(), false);
    commands.sendSameCommand(200, 8, 1, Value::array(), false);
    // Goes straight to the socket, past the controller's methods, and so leaves the watchdog
    // alone.
    commands.socket().SendPackage2(207, 3, 1, Value::array());
    EXPECT_FALSE(commands.isCheckRun());

    // A watched SendCommand arms it only when idle: repeating it keeps the deadline.
    commands.SendCommand(200, 6, Value::array());
    EXPECT_TRUE(commands.isCheckRun());
    ticks(5);
    commands.SendCommand(200, 6, Value::array());
    EXPECT_EQ(commands.tempCheckCount(), 5);
    // A watched sendSameCommand starts it again from 0, an unwatched one leaves it.
    commands.sendSameCommand(200, 8, 2, Value::array());
    EXPECT_EQ(commands.tempCheckCount(), 0);
    ticks(3);
    commands.sendSameCommand(200, 8, 3, Value::array(), false);
    EXPECT_EQ(commands.tempCheckCount(), 3);
    // All seven requests went out: the watch flag decides about the watchdog, not about the
    // sending.
    EXPECT_EQ(server.sentHeads(), "200/6#0 200/8#1 207/3#1 200/6#0 200/6#0 200/8#2 200/8#3");
}

TEST_F(CommandControllerTest, TheWatchdogRunsOutOnTheEleventhTickWhenOnlyClockRepliesCome) {
    connect();
    commands.SendCommand(200, 6, Value::array());
    ticks(4);
    server.deliver(100, 1, Value::array({1.0e12}));  // clock replies leave it running
    // 4 and 6 ticks make 10, the last count at which the watchdog still runs; the clock reply in
    // between did not set it back.
    ticks(6);
    EXPECT_TRUE(commands.isCheckRun());
    EXPECT_EQ(commands.tempCheckCount(), 10);
    ticks(1);
    // Run out: the reconnection attempt logs in again on the open link, watched from 0.
    EXPECT_EQ(server.sentHeads(), "200/6#0 200/23#0");
    EXPECT_TRUE(commands.isCheckRun());
    EXPECT_EQ(commands.tempCheckCount(), 0);
}

TEST_F(CommandControllerTest, KeepAliveGoesOutEveryThirtyFirstTickUnwatched) {
    connect();
    ticks(30);
    EXPECT_EQ(server.sentHeads(), "");
    ticks(1);
    EXPECT_EQ(server.sentHeads(), "100/1#0");
    EXPECT_EQ(server.sent()[0].Fields.size(), 0u);
    EXPECT_FALSE(commands.isCheckRun());
    // Ticks 32 to 61 stay silent and tick 62 brings the second one, so the count starts again
    // after each sending.
    ticks(30);
    EXPECT_EQ(server.sentHeads(), "100/1#0");
    ticks(1);
    EXPECT_EQ(server.sentHeads(), "100/1#0 100/1#0");
    EXPECT_FALSE(commands.isCheckRun());
}

TEST_F(CommandControllerTest, KeepAliveCountsFromTheStartAndIsDroppedWhileNotConnected) {
    ticks(31);  // the first keep-alive falls while unconnected
    connect();
    // These are ticks 32 to 61. The dropped keep-alive used up its turn at tick 31, and connecting
    // did not restart the count.
    ticks(30);
    EXPECT_EQ(server.sentHeads(), "");
    ticks(1);  // tick 62
    EXPECT_EQ(server.sentHeads(), "100/1#0");
}

TEST_F(CommandControllerTest, AnUnhandledFamilyIsIgnoredAndThePacketBehindItInTheSameReadIsHandled) {
    commands.addCommand(PROBE_FAMILY, &kestoria::newCommand<Probe>);
    connect();
    // Arms the watchdog, so that the last check can show that even a packet without a handler
    // stops it.
    commands.SendCommand(200, 6, Value::array());
    auto read = server.packet(150, 1, Value::array({"x"}));
    const auto behind = server.packet(PROBE_FAMILY, 3, Value::array({"y"}));
    // Both packets are joined into one block of bytes, so the second has to be found behind the
    // first within a single read.
    read.insert(read.end(), behind.begin(), behind.end());
    server.deliver(read);
    EXPECT_EQ(Probe::handled, (std::vector<std::string>{"400/3 y"}));
    EXPECT_FALSE(commands.isCheckRun());  // stopped by the packet of family 150
}

TEST_F(CommandControllerTest, TheWatchdogStopsBeforeTheHandlerRuns) {
    commands.addCommand(PROBE_FAMILY, &kestoria::newCommand<Probe>);
    connect();
    commands.SendCommand(200, 6, Value::array());
    ticks(7);
    Probe::sendWhileHandling = true;  // its watched request arms the watchdog afresh
    server.deliver(PROBE_FAMILY, 1);
    EXPECT_TRUE(commands.isCheckRun());
    // Stopped after the handler, the watchdog would not be running now; left running during it, it
    // would still show 7, since a watched SendCommand() keeps a count already under way.
    EXPECT_EQ(commands.tempCheckCount(), 0);
}
