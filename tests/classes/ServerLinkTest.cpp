#include "classes/CommandController.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "net/SocketEngine.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Value;
using testsupport::AppFixture;
using testsupport::Scenario;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The whole app against the stand-in game server: the login, the keep-alive, the reply watchdog
// and the reconnection series over the real link, on the manual clock.
class ServerLinkTest : public AppFixture {
protected:
    // An account without a character: the login ends on the start screen's panel, and the link
    // carries nothing more of its own.
    static Scenario newAccount() {
        Scenario s = testsupport::LoginScenario::oneServer();
        s.game.on(200, 23).send(200, 23, {true, "", false});
        return s;
    }
    void loggedIn(Scenario scenario) {
        start(std::move(scenario));
        app().login(server(), "demo", DIGEST);
        pump();
        ASSERT_EQ(game().count(200, 23), 1u);
        clear();
    }
    kestoria::CommandController& link() { return app().commandController(); }
    // The loading overlay on top of the root container with the reconnection text.
    bool overlayUp() {
        const auto& overlay = app().viewController().loaderDataView();
        return overlay->parent() == kestoria::GameApp::RootCon.get() &&
               ui.textOf(*overlay->dis("titelTxt")) == "loading......";
    }
    static bool isLoginOf(const testsupport::ReceivedPacket& p) {
        return p.is(200, 23) && Value::deepEquals(p.fields, Value::array({"demo", DIGEST, "2"}));
    }
};

// Whether the overlay is up just after the controller has handled each loss of the link.
struct LossWatcher : platform::Lifetime {
    LossWatcher(kestoria::SocketEngine& engine, std::function<bool()> overlayUp) : up(std::move(overlayUp)) {
        engine.addEventListener(kestoria::SocketEngine::DISCONNECT, this, &LossWatcher::onLoss);
        engine.addEventListener(kestoria::SocketEngine::IO_ERROR, this, &LossWatcher::onLoss);
    }
    void onLoss() { seen.push_back(up()); }
    std::function<bool()> up;
    std::vector<bool> seen;
};

}  // namespace

TEST_F(ServerLinkTest, ALoginConnectsSendsTheThreeTextsAndRunsToTheCity) {
    start();
    app().login(server(), "demo", DIGEST);
    pump();
    const auto sent = packets();
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(isLoginOf(sent.front()));
    // Re-start (the chat joined again) before the entry; the city's requests, then the clock.
    EXPECT_EQ(requests(), (Lines{"200/23", "201/4", "201/5", "201/4", "200/24", "200/6", "200/15", "203/4", "100/1"}));
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(app().viewController().levelSecondView().get()), nullptr);
}

TEST_F(ServerLinkTest, TheKeepAliveGoesOutOnEveryThirtyFirstTickAndNeverArmsTheWatchdog) {
    loggedIn(newAccount());  // 100/1 gets no answer
    advance(30 * 1000);
    EXPECT_EQ(game().count(100, 1), 0u);
    advance(1000);
    EXPECT_EQ(game().count(100, 1), 1u);
    EXPECT_FALSE(link().isCheckRun());
    advance(30 * 1000);
    EXPECT_EQ(game().count(100, 1), 1u);
    advance(1000);
    EXPECT_EQ(game().count(100, 1), 2u);
    advance(12 * 1000);  // an armed watchdog would have run out by now
    EXPECT_EQ(game().count(200, 23), 1u);
}

TEST_F(ServerLinkTest, AWatchedRequestAnsweredOnlyByClockRepliesLogsInAgainOnTheSameConnectionOnTheEleventhTick) {
    auto s = newAccount();
    s.game.on(203, 4);  // no answer
    loggedIn(std::move(s));
    link().SendCommand(203, 4, Value::array());
    pump();
    for (int tick = 1; tick <= 10; ++tick) {
        game().push(testsupport::ScriptPacket(100, 1, {testsupport::ScriptField::now()}));
        advance(1000);
        EXPECT_EQ(game().count(200, 23), 1u) << "tick " << tick;
    }
    advance(1000);
    ASSERT_EQ(game().count(200, 23), 2u);
    EXPECT_TRUE(isLoginOf(*game().last(200, 23)));
    EXPECT_EQ(game().last(200, 23)->connection, 1);
    EXPECT_EQ(game().accepted(), 1);
}

TEST_F(ServerLinkTest, AServerThatClosesAndRefusesGetsThreeAttemptsThenSleepUntilATap) {
    auto s = newAccount();
    s.game.on(203, 4).refuse(60 * 1000).close();
    loggedIn(std::move(s));
    LossWatcher losses(link().socket(), [this] { return overlayUp(); });

    link().SendCommand(203, 4, Value::array(), false);  // only the close counts here
    pump();
    // The close, then three refused attempts, each after the overlay; the fourth call sleeps.
    EXPECT_EQ(losses.seen, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(link().isSleeping());
    EXPECT_EQ(game().accepted(), 1);

    advance(61 * 1000);  // the server listens again, but a sleeping link waits for the player
    EXPECT_EQ(game().accepted(), 1);
    const auto* start = app().viewController().levelFirstView().get();
    ASSERT_NE(dynamic_cast<const kestoria::LoginMainView*>(start), nullptr);
    ui.tap(*start);
    pump();
    EXPECT_FALSE(link().isSleeping());
    ASSERT_EQ(game().accepted(), 2);
    const auto sent = packets();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().connection, 2);
    EXPECT_TRUE(isLoginOf(sent.back()));
    EXPECT_FALSE(overlayUp());
}

TEST_F(ServerLinkTest, ACorruptPacketClosesTheLinkAndTheNextConnectionStartsWithAValidLogin) {
    auto s = newAccount();
    s.game.on(203, 4).send(testsupport::ScriptPacket(203, 1, {Value::array()}).flipBit(30, 2));
    loggedIn(std::move(s));
    link().SendCommand(203, 4, Value::array());
    pump();
    ASSERT_EQ(game().accepted(), 2);
    std::vector<testsupport::ReceivedPacket> second;
    for (const auto& p : packets()) {
        if (p.connection == 2) second.push_back(p);
    }
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(isLoginOf(second.front()));
    EXPECT_TRUE(link().socket().Connected());
}

TEST_F(ServerLinkTest, TheLinksOwnLoginRefusedInTheGameShowsTheTextThenTheStartScreen) {
    Scenario s = newAccount();
    s.game.rules.clear();
    // The first login gets into the city; the link's own login after a close is refused.
    s.game.on(200, 23).times(1).send(200, 23, {true, "", true});
    s.game.on(200, 23).send(200, 23, {false, "Your account is in use."});
    s.game.on(200, 24).send(200, 24, testsupport::LoginScenario::entry(true, 99));
    s.game.on(208, 1).close();
    loggedIn(std::move(s));
    ASSERT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);

    link().SendCommand(208, 1, Value::array());
    pump();
    EXPECT_EQ(game().count(200, 23), 2u);
    EXPECT_EQ(alert(), "Your account is in use.");
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
    pump();
    EXPECT_EQ(alert(), std::nullopt);
    const auto* start = dynamic_cast<kestoria::LoginMainView*>(app().viewController().levelFirstView().get());
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isAutoLogin());
}

TEST_F(ServerLinkTest, AFailureTheServerReportsInTheBoxShowsThere) {
    auto s = newAccount();
    s.game.on(200, 27).send(200, 27, {false, "The account is bound already."});
    loggedIn(std::move(s));
    link().SendCommand(200, 27, Value::array({"mail@example.org"}));
    pump();
    EXPECT_EQ(box(), "The account is bound already.");
    EXPECT_EQ(alert(), std::nullopt);
    EXPECT_EQ(timeline(), (Lines{"box: The account is bound already."}));
    advance(2000);  // the box closes itself
    EXPECT_EQ(box(), std::nullopt);
}
