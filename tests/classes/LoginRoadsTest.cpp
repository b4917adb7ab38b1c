#include "classes/GameApp.h"

#include "classes/CommandController.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/io/FileText.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "utils/Cookie.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/create/CreateStep1.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using kestoria::GameApp;
using platform::Value;
using testsupport::AppFixture;
using testsupport::LoginScenario;
using testsupport::Scenario;
using testsupport::ScriptPacket;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";
const std::string REFUSAL = "Wrong password for this account.";

// The roads of a login through the whole app against the stand-in game server: from the
// player's login to the city, the first conquest map or the start screen, and what the server
// can do to a login once it stands.
class LoginRoadsTest : public AppFixture {
protected:
    using Fields = std::vector<testsupport::ScriptField>;
    static inline const Fields ACCEPTED{true, "", true};
    static inline const Fields REFUSED{false, REFUSAL};
    static inline const Fields NO_CHARACTER{true, "", false};

    // The connection login answered by `logins` in turn (the last one from then on), the entry
    // by `entry`, and the cooldowns with known values.
    static Scenario scenario(const std::vector<Fields>& logins, Fields entry) {
        Scenario s = LoginScenario::oneServer();
        for (std::size_t i = 0; i < logins.size(); ++i) {
            auto& rule = s.game.on(200, 23);
            if (i + 1 < logins.size()) rule.times(1);
            rule.send(200, 23, logins[i]);
        }
        s.game.on(200, 24).send(200, 24, std::move(entry));
        s.game.on(200, 6).send(200, 6, {true, "", 90000.0, true, true, 70000.0, true, 80000.0, true, 1, 2, 60000.0,
                                        true, Value::array({Value::array({true, 95000.0, true})}), "6001,0003",
                                        50000.0, true});
        return s;
    }
    // A login that enters the city.
    static Scenario toTheCity() { return scenario({ACCEPTED}, LoginScenario::entry(true, 99)); }
    void logIn() {
        app().login(server(), "demo", DIGEST);
        pump();
    }
    void inTheCity(Scenario scenario) {
        start(std::move(scenario));
        logIn();
        ASSERT_NE(mainView(), nullptr);
        clear();
    }
    [[nodiscard]] kestoria::ViewController& views() const { return app().viewController(); }
    [[nodiscard]] kestoria::MainView* mainView() const {
        return dynamic_cast<kestoria::MainView*>(views().levelFirstView().get());
    }
    [[nodiscard]] kestoria::LoginMainView* startScreen() const {
        return dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get());
    }
    void closeAlert() {
        ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
        pump();
    }
    // The cookie as the next run of the app reads it from the data folder.
    static kestoria::Cookie& storedCookie() {
        kestoria::Cookie::del();
        return kestoria::Cookie::getInstance();
    }
    // The files of the data folder that hold the text.
    [[nodiscard]] std::vector<std::string> filesHolding(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (!entry.is_regular_file()) continue;
            const auto content = platform::FileText::read(entry.path()).value_or("");
            if (content.find(text) != std::string::npos) out.push_back(entry.path().filename().string());
        }
        return out;
    }
};

}  // namespace

TEST_F(LoginRoadsTest, ALoginToTheCityEntersAfterTheBlacklistAndRemembersTheAccount) {
    start(toTheCity());
    logIn();
    // The city's cooldown request answered last.
    EXPECT_EQ(timeline(), (Lines{"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST", "EVENT_ADD_CLEAR_BLACKLIST",
                                 "EVENT_LOGIN_ENTER", "EVENT_CD_UPDATE"}));
    ASSERT_NE(mainView(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get()), nullptr);
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "100/1");

    // Remembered for the next run: the account, its digest and the whole server record.
    auto& cookie = storedCookie();
    EXPECT_EQ(cookie.userName(), "demo");
    EXPECT_EQ(cookie.password(), DIGEST);
    EXPECT_EQ(cookie.serverCode(), server());
    // The digest only in the protected credentials, never in the plain store.
    const auto holding = filesHolding(DIGEST);
    ASSERT_EQ(holding.size(), 1u) << testing::PrintToString(holding);
    EXPECT_TRUE(holding.front().ends_with(".credentials")) << holding.front();
    const auto plain = filesHolding("\"demo\"");
    ASSERT_EQ(plain.size(), 1u) << testing::PrintToString(plain);
    EXPECT_TRUE(plain.front().ends_with(".json")) << plain.front();
}

TEST_F(LoginRoadsTest, TheFirstEntryStartsTheTutorialThenOpensTheHeadUpDisplayOnTheFirstConquestMap) {
    start(scenario({ACCEPTED}, LoginScenario::entry(false, 0)));
    kestoria::ModelLocator::Instance().systerProxy().leaderStep = -1;
    logIn();
    EXPECT_EQ(timeline(), (Lines{"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST", "EVENT_ADD_CLEAR_BLACKLIST",
                                 "EVENT_LEADER", "EVENT_LOGIN_LEAD", "EVENT_CD_UPDATE"}));
    EXPECT_EQ(kestoria::ModelLocator::Instance().systerProxy().leaderStep, 0);

    // The head-up display without the city, and the first conquest map asked for.
    EXPECT_NE(mainView(), nullptr);
    EXPECT_EQ(views().levelSecondView(), nullptr);
    const auto map = game().last(202, 4);
    ASSERT_TRUE(map);
    EXPECT_TRUE(Value::deepEquals(map->fields, Value::array({""})));
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "100/1");
}

TEST_F(LoginRoadsTest, ARefusedConnectionLoginShowsTheServersTextKeepsTheCookieAndARetryEntersOnce) {
    start(scenario({REFUSED, ACCEPTED}, LoginScenario::entry(true, 99)));
    // An earlier account, which the refused login must leave as it was.
    const kestoria::ServerInfo hills{"1", "Hills", "10.0.0.9", "7001", 3, false};
    {
        auto& cookie = kestoria::Cookie::getInstance();
        cookie.setUserName("earlier");
        cookie.setPassword("ffffffffffffffffffffffffffffffff");
        cookie.setServerCode(hills);
    }

    logIn();
    EXPECT_EQ(alert(), REFUSAL);
    EXPECT_EQ(timeline(), (Lines{"alert: " + REFUSAL, "EVENT_LOGIN_FAILED", "EVENT_DEL_CLEAR_BLACKLIST"}));
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    auto& cookie = storedCookie();
    EXPECT_EQ(cookie.userName(), "earlier");
    EXPECT_EQ(cookie.password(), "ffffffffffffffffffffffffffffffff");
    EXPECT_EQ(cookie.serverCode(), hills);
    // The player logs in again by hand on the start screen's panel.
    auto* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), screen->createView());

    closeAlert();
    EXPECT_EQ(alert(), std::nullopt);
    clear();
    logIn();
    EXPECT_EQ(game().count(200, 24), 1u);
    EXPECT_NE(mainView(), nullptr);
    EXPECT_EQ(storedCookie().userName(), "demo");
}

TEST_F(LoginRoadsTest, NoCharacterOnTheServerOpensTheStartScreenOnItsCreationPanel) {
    start(scenario({NO_CHARACTER}, LoginScenario::entry(true, 99)));
    logIn();
    EXPECT_EQ(timeline(), (Lines{"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST"}));
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    auto* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isReLogin());
    const auto& panel = screen->createView();
    EXPECT_TRUE(panel->isReLogin());
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), panel);
    EXPECT_EQ(storedCookie().userName(), "demo");
}

TEST_F(LoginRoadsTest, TheServerNoticeShowsItsTextAndOnceClosedLogsInAgainOnTheSameConnection) {
    inTheCity(toTheCity());
    const auto hud = views().levelFirstView();
    game().push(ScriptPacket(999, 999, {"The server restarts at noon."}));
    pump();
    EXPECT_EQ(alert(), "The server restarts at noon.");
    EXPECT_EQ(timeline(), (Lines{"alert: The server restarts at noon."}));
    EXPECT_EQ(requests(), Lines{});  // nothing before the player has read it

    clear();
    closeAlert();
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    EXPECT_EQ(game().last(200, 23)->connection, 1);
    EXPECT_EQ(game().accepted(), 1);
    // The link's own login: no re-start, no entry, the screens as they were.
    EXPECT_EQ(timeline(), (Lines{"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST"}));
    EXPECT_EQ(views().levelFirstView(), hud);
}

TEST_F(LoginRoadsTest, TheServerNoticeClosedAfterTheLinkWentDownAndCameBackLogsInOnTheNewConnection) {
    Scenario s = toTheCity();
    s.game.on(208, 1).send(999, 999, {"Maintenance now."}).close();
    inTheCity(std::move(s));
    app().commandController().SendCommand(208, 1, Value::array(), false);
    pump();
    // The link came back on its own while the notice was up.
    EXPECT_EQ(alert(), "Maintenance now.");
    ASSERT_EQ(game().accepted(), 2);
    ASSERT_EQ(game().count(200, 23), 2u);

    clear();
    closeAlert();
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    EXPECT_EQ(game().last(200, 23)->connection, 2);
    EXPECT_EQ(game().accepted(), 2);
    EXPECT_NE(mainView(), nullptr);
}

TEST_F(LoginRoadsTest, TheServerNoticeClosedWhileTheLinkSleepsConnectsAgain) {
    Scenario s = toTheCity();
    // The notice, then the server closes and refuses connections for a minute.
    s.game.on(208, 1).send(999, 999, {"Maintenance now."}).refuse(60 * 1000).close();
    inTheCity(std::move(s));
    app().commandController().SendCommand(208, 1, Value::array(), false);
    pump();
    EXPECT_EQ(alert(), "Maintenance now.");
    // The link's own attempts were refused, and it sleeps until a tap.
    EXPECT_FALSE(app().commandController().socket().Connected());
    EXPECT_TRUE(app().commandController().isSleeping());
    advance(61 * 1000);
    EXPECT_EQ(game().accepted(), 1);

    // Closing the notice connects again (the tap that closes it would wake the link too).
    clear();
    closeAlert();
    EXPECT_EQ(game().accepted(), 2);
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    EXPECT_EQ(game().last(200, 23)->connection, 2);
    EXPECT_TRUE(app().commandController().socket().Connected());
    EXPECT_NE(mainView(), nullptr);
}

TEST_F(LoginRoadsTest, AnEntryRefusedAfterTheRestartBringsTheStartScreenBackWithoutItsAutomaticLogin) {
    start(scenario({ACCEPTED}, {false, "Closed for maintenance."}));
    logIn();
    EXPECT_EQ(timeline(), (Lines{"EVENT_CONNECT_SERVER", "EVENT_CLEAR_BLACKLIST", "EVENT_ADD_CLEAR_BLACKLIST",
                                 "EVENT_LOGIN_FAILED"}));
    EXPECT_EQ(alert(), std::nullopt);  // a refused entry shows no text
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "200/24");  // no clock request
    auto* screen = startScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isAutoLogin());
    EXPECT_FALSE(screen->isReLogin());
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), screen->createView());
}

TEST_F(LoginRoadsTest, AServerSwitchInTheGameRefusedShowsTheTextAndLeavesTheScreens) {
    inTheCity(scenario({ACCEPTED, REFUSED}, LoginScenario::entry(true, 99)));
    const auto hud = views().levelFirstView();
    const auto city = views().levelSecondView();

    app().reLogin(server(), "demo", DIGEST);
    pump();
    EXPECT_EQ(game().accepted(), 2);
    EXPECT_EQ(alert(), REFUSAL);
    EXPECT_EQ(timeline(), (Lines{"alert: " + REFUSAL, "EVENT_LOGIN_FAILED", "EVENT_DEL_CLEAR_BLACKLIST"}));
    closeAlert();
    EXPECT_EQ(views().levelFirstView(), hud);
    EXPECT_EQ(views().levelSecondView(), city);
    EXPECT_EQ(game().count(200, 24), 1u);  // the first login's alone
}

TEST_F(LoginRoadsTest, TheSpeedUpReplyRaisesTheEventOfTheWindowItsRequestIdNames) {
    Scenario s = toTheCity();
    s.game.on(200, 8).send(200, 8, {true, ""});
    inTheCity(std::move(s));
    struct Row {
        std::uint32_t commandId;
        Lines want;
    };
    const Row rows[] = {
        {0, {"EVENT_CD_UPDATE"}},
        {2, {"EVENT_STRENGTH_CD", "EVENT_CD_UPDATE"}},
        {3, {"EVENT_ACCREDITATION_CD", "EVENT_CD_UPDATE"}},
    };
    for (const auto& row : rows) {
        clear();
        app().commandController().sendSameCommand(200, 8, row.commandId, Value::array({7, 0}), false);
        pump();
        EXPECT_EQ(requests(), (Lines{"200/8", "200/6"})) << row.commandId;
        EXPECT_EQ(timeline(), row.want) << row.commandId;
    }
}

TEST_F(LoginRoadsTest, AShortCooldownReplyLeavesTheCooldownsAsTheyWere) {
    inTheCity(toTheCity());
    const auto& player = kestoria::ModelLocator::Instance().playerProxy();
    ASSERT_DOUBLE_EQ(player.CD_Battle, 90000);
    game().push(ScriptPacket(200, 6, {true, "", 1000.0, false, false, 1000.0, false, 1000.0, false, 0, 0, 1000.0,
                                      false, Value::array(), "6001,0009", 1000.0}));
    pump();
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_DOUBLE_EQ(player.CD_Battle, 90000);
    EXPECT_EQ(player.CD_Build.size(), 1u);
    EXPECT_EQ(player.myMapId, "6001,0003");
}
