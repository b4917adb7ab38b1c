#include "views/login/LoginMainView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/io/FileText.h"
#include "platform/system/Md5.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/create/CreateStep1.h"
#include "views/loader/LoadDataView.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

using kestoria::ServerInfo;
using platform::Value;
using testsupport::Scenario;
using testsupport::WebScript;

namespace {

// At 32 characters this is above the limit of twenty under which a stored password gets hashed, so
// it reaches the login unchanged.
const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";
const std::string APP_VERSION = "1.1.1";  // the packaged application descriptor's

// A stored account: name, password value and, when given, the server record (host and port of
// the stand-in game server).
struct StoredAccount {
    std::string userName;
    std::string password;
    // Without a record the login falls back on the first server of the list.
    std::optional<std::string> serverCode;
};

// The whole app from launch, the start screen doing its own start against the stand-in web API.
class LoginMainViewTest : public testsupport::AppFixture {
protected:
    // The demo scenario: every account logs in, "demo" has a character.
    static Scenario demo() { return testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"); }
    // Replaces the demo's servers by one per code, in the order given, so that a test can tell the
    // app's own sorting from the order of the reply.
    static Scenario withServers(std::vector<std::string> codes) {
        Scenario s = demo();
        std::vector<WebScript::Server> servers;
        for (auto& code : codes) servers.push_back({code, "Server " + code, "", "", 1, 0});
        s.web.servers = servers;
        return s;
    }

    // Launches with the app's version and, when given, an account already in the local store.
    void startWith(Scenario scenario, const std::string& version = APP_VERSION,
                   const std::optional<StoredAccount>& account = std::nullopt) {
        // The order matters: the prepared files are changed next, and the app reads descriptor and
        // store only once launch() runs.
        prepare(std::move(scenario));
        // Overwrites the descriptor with one that holds nothing but the version, which is how a
        // test chooses the version the app compares with the reply.
        std::ofstream(assets() / "application.xml", std::ios::trunc)
            << "<application><versionNumber>" << version << "</versionNumber></application>";
        if (account) {
            kestoria::Global::Version = version;  // the store is named after the version
            auto& cookie = kestoria::Cookie::getInstance();
            cookie.setUserName(account->userName);
            cookie.setPassword(account->password);
            if (account->serverCode) cookie.setServerCode(storedServer(*account->serverCode));
            // Lets go of the instance used for writing, so that the launched app has to load the
            // account from the store itself.
            kestoria::Cookie::del();
        }
        launch();
    }
    [[nodiscard]] ServerInfo storedServer(const std::string& code) {
        return {code, "Stored " + code, game().host(), std::to_string(game().port()), 2, false};
    }

    [[nodiscard]] kestoria::ViewController& views() const { return app().viewController(); }
    // Null once another view has taken the first level, as the main view does after a login. Tests
    // that dereference the result rely on the start screen still being there.
    [[nodiscard]] kestoria::LoginMainView* startScreen() const {
        return dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get());
    }
    [[nodiscard]] bool panelShown() const {
        auto* start = startScreen();
        // The panel can exist without being shown; what counts is that it hangs directly on the
        // start screen.
        return start && start->createView()->parent() == start;
    }
    [[nodiscard]] bool overlayShown() const { return views().loaderDataView()->parent() != nullptr; }
    // Gives the codes in the order the model keeps them. The result is empty both when there is no
    // list and when the list has no servers, so an expectation of no codes does not tell the two
    // apart.
    [[nodiscard]] std::vector<std::string> listedCodes() const {
        std::vector<std::string> codes;
        const auto& list = kestoria::ModelLocator::Instance().systerProxy().severListData();
        if (list) {
            for (const auto& s : *list) codes.push_back(s.code);
        }
        return codes;
    }
    [[nodiscard]] std::size_t webCount(std::string_view command) { return standins().web().count(command); }
    [[nodiscard]] static std::string text(std::string_view id) { return kestoria::Language::getLanguage(id); }
    // The fields of the last session login the game server received.
    [[nodiscard]] Value lastLogin() {
        // Only the latest login packet counts; when none has arrived, the default Value makes a
        // comparison with expected fields fail instead of dereferencing null.
        const auto login = game().last(200, 23);
        return login ? login->fields : Value();
    }
    void tapAlert(kestoria::TextButton* button) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(button, nullptr);
        ui.tap(*button->skin());
        pump();
    }
};

}  // namespace

// ---- the version check ----

struct VersionCase {
    const char* name;
    std::string current;
    // The minimum version, then the maximum after a semicolon. The maximum may be absent, and so
    // may the whole reply.
    std::string reply;
    std::optional<std::string> alertId;  // none: no alert, the server list follows
    // GoogleTest finds this by argument-dependent lookup and prints the case by its name in
    // failure messages.
    friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }
};

class LoginMainViewVersionTest : public LoginMainViewTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(LoginMainViewVersionTest, TheReplyDecidesBetweenTheTwoAlertsAndTheServerList) {
    const auto& c = GetParam();
    Scenario s = demo();
    s.web.gameVersion = c.reply;
    startWith(std::move(s), c.current);

    EXPECT_EQ(webCount("GameVersion"), 1u);
    EXPECT_FALSE(overlayShown());
    // For "1.1.0;1.2.0" the semicolon is at index 5, so "1.1.0" is expected. Without a semicolon
    // find() gives npos and substr() takes the whole reply, which also covers the empty one.
    EXPECT_EQ(startScreen()->minVersion(), c.reply.substr(0, c.reply.find(';')));
    if (c.alertId) {
        EXPECT_EQ(alert(), text(*c.alertId));
        // While an alert waits for its answer, the start goes no further: the list is not asked
        // for and the panel stays away.
        EXPECT_EQ(webCount("ServerListNew"), 0u);
        EXPECT_FALSE(panelShown());
    } else {
        EXPECT_EQ(alert(), std::nullopt);
        EXPECT_EQ(webCount("ServerListNew"), 1u);
        EXPECT_TRUE(panelShown());  // a fresh store: the quick-start panel
    }
}

// Below the minimum comes the alert 23010, from the minimum up to just below the maximum 23011,
// and from the maximum on none. Without a maximum, reaching the minimum is enough. The parts
// compare as numbers: 1.9.0 is older than 1.10.0 and gets the optional alert, while a comparison
// as text would put it above the maximum and show nothing.
INSTANTIATE_TEST_SUITE_P(
    Versions, LoginMainViewVersionTest,
    ::testing::Values(VersionCase{"BelowTheMinimum", "1.0.9", "1.1.0;1.2.0", "2012,23010"},
                      VersionCase{"AtTheMinimum", "1.1.0", "1.1.0;1.2.0", "2012,23011"},
                      VersionCase{"Between", "1.1.5", "1.1.0;1.2.0", "2012,23011"},
                      VersionCase{"AtTheMaximum", "1.2.0", "1.1.0;1.2.0", std::nullopt},
                      VersionCase{"AboveTheMaximum", "1.3.0", "1.1.0;1.2.0", std::nullopt},
                      VersionCase{"NineIsOlderThanTen", "1.9.0", "1.0.0;1.10.0", "2012,23011"},
                      VersionCase{"NoMaximumAtTheMinimum", "1.1.0", "1.1.0", std::nullopt},
                      VersionCase{"NoMaximumBelowTheMinimum", "1.0.0", "1.1.0", "2012,23010"},
                      VersionCase{"EmptyReply", "1.0.0", "", std::nullopt}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(LoginMainViewTest, TheMustUpdateAlertOffersOnlyTheStorePage) {
    Scenario s = demo();
    // The app's 1.1.1 is below the minimum 2.0.0, which calls for the alert that cannot be
    // declined.
    s.web.gameVersion = "2.0.0;3.0.0";
    startWith(std::move(s));
    const auto& shown = kestoria::AlertController::Instance();
    EXPECT_EQ(shown->noButton(), nullptr);
    ASSERT_NE(shown->closeButton(), nullptr);
    EXPECT_EQ(shown->closeButton()->label(), "OK");

    tapAlert(shown->closeButton());
    EXPECT_EQ(opened(), (Lines{"http://127.0.0.1:" + std::to_string(standins().web().apiPort()) + "/store/android"}));
    // Opening the store page does not resume the start: no list request, no panel and no game
    // connection follow.
    EXPECT_EQ(webCount("ServerListNew"), 0u);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(game().accepted(), 0);
}

TEST_F(LoginMainViewTest, TheOptionalUpdateOpensTheStoreOnOkAndGoesOnOnCancel) {
    Scenario s = demo();
    // 1.1.1 lies between the two versions, so the update is offered but may be declined.
    s.web.gameVersion = "1.0.0;1.2.0";
    startWith(s);
    const auto& shown = kestoria::AlertController::Instance();
    ASSERT_NE(shown->okButton(), nullptr);
    ASSERT_NE(shown->noButton(), nullptr);
    EXPECT_EQ(shown->okButton()->label(), "OK");
    EXPECT_EQ(shown->noButton()->label(), "CANCEL");
    tapAlert(shown->okButton());
    EXPECT_EQ(opened().size(), 1u);
    // OK ends this start at the store page, so declining needs a new start screen with a new
    // alert.
    EXPECT_EQ(webCount("ServerListNew"), 0u);
    EXPECT_FALSE(panelShown());

    // Shown again by a new start screen, then declined: the server list and the panel follow.
    views().showLoginView();
    pump();
    tapAlert(kestoria::AlertController::Instance()->noButton());
    // Still the one page opened by the earlier OK; CANCEL opens none.
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_EQ(webCount("ServerListNew"), 1u);
    EXPECT_TRUE(panelShown());
}

// ---- the server list and the account check ----

TEST_F(LoginMainViewTest, TheVersionGoesIntoTheServerListAddressPercentEncoded) {
    // Put into the address raw, the plus would be read as a space and "&x=1" as a parameter of its
    // own. Hence the check below that the version arrives whole and that x is empty.
    startWith(withServers({"2"}), "1.1.1+b&x=1");
    const auto requests = standins().web().requests();
    const auto list = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& r) { return r.param("Command") == "ServerListNew"; });
    ASSERT_NE(list, requests.end());
    EXPECT_EQ(list->param("version"), "1.1.1+b&x=1");
    EXPECT_EQ(list->param("x"), "");
}

TEST_F(LoginMainViewTest, AFreshStoreListsTheServersByCodeAsTextAndShowsThePanel) {
    startWith(withServers({"10", "9", "11"}));
    const auto requests = standins().web().requests();
    // Exactly two requests, the version check first, since its reply decides whether the list is
    // asked for at all.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].param("Command"), "GameVersion");
    EXPECT_EQ(requests[0].param("GameCode"), "KV_EN");
    EXPECT_EQ(requests[1].param("Command"), "ServerListNew");
    EXPECT_EQ(requests[1].param("GameCode"), "KV_EN");
    EXPECT_EQ(requests[1].param("version"), APP_VERSION);

    // Descending order of the codes as text: "9" comes before "11" and "10" because '9' is greater
    // than '1'. As numbers the order would be 11, 10, 9.
    EXPECT_EQ(listedCodes(), (std::vector<std::string>{"9", "11", "10"}));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(startScreen()->createView()->isReLogin());
    EXPECT_EQ(game().accepted(), 0);
    const auto logo = startScreen()->dis<platform::MovieClip>("logoMc");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->currentLabel(), "EN");
    EXPECT_FALSE(logo->isPlaying());
}

TEST_F(LoginMainViewTest, AStoredAccountLogsInWithItsStoredRecordAndEntersTheGame) {
    startWith(demo(), APP_VERSION, StoredAccount{"demo", DIGEST, "7"});  // code 7 is not listed
    EXPECT_TRUE(Value::deepEquals(lastLogin(), Value::array({"demo", DIGEST, "7"})));
    // The whole record is compared, so this is the stored server and not an entry of the list.
    EXPECT_EQ(kestoria::Global::SEVER_INFO, storedServer("7"));
    // The list is still fetched and kept although the login does not need it.
    EXPECT_EQ(listedCodes(), (std::vector<std::string>{"2", "1"}));
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()), nullptr);
    EXPECT_EQ(kestoria::Cookie::getInstance().password(), DIGEST);  // a digest is kept as it is
}

TEST_F(LoginMainViewTest, AStoredAccountWithAnEmptyListStillUsesItsStoredRecord) {
    Scenario s = demo();
    // A well-formed list without servers is no failure, unlike the malformed ones of the failure
    // suite, so the start goes on to the login.
    s.web.serverListBody = "<ServerList></ServerList>";
    startWith(std::move(s), APP_VERSION, StoredAccount{"demo", DIGEST, "7"});
    EXPECT_EQ(listedCodes(), std::vector<std::string>{});
    EXPECT_TRUE(Value::deepEquals(lastLogin(), Value::array({"demo", DIGEST, "7"})));
}

struct PasswordCase {
    const char* name;
    std::string stored;
    std::string sent;  // and kept in the store
    friend void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }
};

class LoginMainViewPasswordTest : public LoginMainViewTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(LoginMainViewPasswordTest, AStoredValueUnderTwentyCharactersIsHashedInTheStoreBeforeTheLogin) {
    const auto& c = GetParam();
    startWith(demo(), APP_VERSION, StoredAccount{"demo", c.stored, "2"});
    // The hash replaces the plain value in the store too, so store and login packet must agree.
    EXPECT_EQ(kestoria::Cookie::getInstance().password(), c.sent);
    EXPECT_TRUE(Value::deepEquals(lastLogin(), Value::array({"demo", c.sent, "2"})));
}

// The limit counts characters, not bytes. "Plain19Wide" is one two-byte character followed by 18
// others, 19 characters in 20 bytes: it is hashed, while a byte count would leave it plain. With
// exactly twenty characters the value is taken as it is.
INSTANTIATE_TEST_SUITE_P(
    Passwords, LoginMainViewPasswordTest,
    ::testing::Values(PasswordCase{"Plain19", "plain-password-0019", platform::Md5::hexDigest("plain-password-0019")},
                      PasswordCase{"Plain19Wide", "\xC3\xA9" "plain-password-019",  // 19 characters, 20 bytes
                                   platform::Md5::hexDigest("\xC3\xA9" "plain-password-019")},
                      PasswordCase{"Twenty", "plain-password-00020", "plain-password-00020"}),
    [](const ::testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

TEST_F(LoginMainViewTest, AStoredAccountWithoutARecordLogsInOnTheFirstListedServer) {
    startWith(withServers({"10", "9", "11"}), APP_VERSION, StoredAccount{"demo", DIGEST, std::nullopt});
    // The reply names 10 first, but the sorted list is 9, 11, 10, so its first entry is 9.
    EXPECT_TRUE(Value::deepEquals(lastLogin(), Value::array({"demo", DIGEST, "9"})));
    EXPECT_EQ(kestoria::Cookie::getInstance().serverCode()->code, "9");  // remembered by the login
}

TEST_F(LoginMainViewTest, AnEmptyStoredNameShowsThePanelEvenWithAStoredRecord) {
    // Password and server record are both there, so the empty name alone keeps the login from
    // happening.
    startWith(demo(), APP_VERSION, StoredAccount{"", DIGEST, "2"});
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(game().accepted(), 0);
}

struct MissingPasswordCase {
    const char* name;
    std::string password;
    const char* credentials;  // the credentials file's content instead, when given
    friend void PrintTo(const MissingPasswordCase& c, std::ostream* os) { *os << c.name; }
};

class LoginMainViewMissingPasswordTest : public LoginMainViewTest,
                                         public ::testing::WithParamInterface<MissingPasswordCase> {};

// A name without its password is no stored account: no login with the digest of an empty text.
TEST_P(LoginMainViewMissingPasswordTest, AStoredNameWithoutItsPasswordShowsThePanel) {
    const auto& c = GetParam();
    // The steps of startWith() are done by hand here because the credentials file has to be
    // altered after the store is written and before the launch.
    prepare(demo());
    // Must equal the version in the descriptor, which stays untouched here; otherwise the app
    // would open a store of another name and find no account at all.
    kestoria::Global::Version = APP_VERSION;
    auto& cookie = kestoria::Cookie::getInstance();
    cookie.setUserName("demo");
    cookie.setPassword(c.password);
    cookie.setServerCode(storedServer("2"));
    kestoria::Cookie::del();
    if (c.credentials) {
        // The password is kept apart from the rest of the store, in a file named after game code
        // and version, so damaging it leaves the name and the server record intact.
        std::ofstream(dataFolder() / ("KV_EN_" + APP_VERSION + ".credentials"), std::ios::trunc) << c.credentials;
    }
    launch();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(game().accepted(), 0);
    EXPECT_EQ(kestoria::Cookie::getInstance().password(), "");  // no digest of an empty text stored
}

// No password at all, JSON cut off inside a string, and a number where text is expected: each has
// to count as no password.
INSTANTIATE_TEST_SUITE_P(
    MissingPasswords, LoginMainViewMissingPasswordTest,
    ::testing::Values(MissingPasswordCase{"NoneStored", "", nullptr},
                      MissingPasswordCase{"CredentialsUnreadable", DIGEST, "{\"password\": \"e10a"},
                      MissingPasswordCase{"NotText", DIGEST, "{\"password\": 123456}"}),
    [](const ::testing::TestParamInfo<MissingPasswordCase>& info) { return std::string(info.param.name); });

// ---- failures ----

struct FailureCase {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*change)(Scenario&);
    const char* tipId;  // a language id, or none for the text below
    const char* tip;
    // 0 when the version check already fails, 1 when the list request itself does; no case asks
    // for the list again.
    std::size_t listRequests;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class LoginMainViewFailureTest : public LoginMainViewTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoginMainViewFailureTest, AFailedRequestHidesTheOverlayShowsItsTipAndStops) {
    const auto& c = GetParam();
    Scenario s = demo();
    c.change(s);
    // A stored account shows that nothing goes on to the login.
    startWith(std::move(s), APP_VERSION, StoredAccount{"demo", DIGEST, "2"});
    EXPECT_EQ(box(), c.tipId ? text(c.tipId) : std::string(c.tip));
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(webCount("ServerListNew"), c.listRequests);
    EXPECT_EQ(listedCodes(), std::vector<std::string>{});
    EXPECT_EQ(game().accepted(), 0);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(alert(), std::nullopt);
}

// A failed version check has a tip from the language table, while the three list failures share
// one fixed text. The last list would parse with its entity giving the code 2, yet a list with a
// document type is refused as a whole, so no server of it is kept.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoginMainViewFailureTest,
    ::testing::Values(
        FailureCase{"VersionIoError", [](Scenario& s) { s.web.gameVersion.reset(); }, "2012,23044", "", 0},
        FailureCase{"ListIoError", [](Scenario& s) { s.web.servers.reset(); }, nullptr, "get server data faild !", 1},
        FailureCase{"MalformedList", [](Scenario& s) { s.web.serverListBody = "<ServerList><Server code=\"1\">"; },
                    nullptr, "get server data faild !", 1},
        FailureCase{"ListWithADocumentType",
                    [](Scenario& s) {
                        s.web.serverListBody = "<!DOCTYPE l [<!ENTITY x \"2\">]><l><Server code=\"&x;\"/></l>";
                    },
                    nullptr, "get server data faild !", 1}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(LoginMainViewTest, ASecurityErrorShowsItsTipAndStops) {
    prepare(demo());
    // The web API asked over TLS, which the stand-in does not speak.
    const auto config = assets() / "config/GameConfig_KV_EN.xml";
    std::string text = platform::FileText::read(config).value_or("");
    const std::string api = "<item id=\"API\">http://";
    const auto at = text.find(api);
    // If the configuration no longer held this text, the test would stop here instead of running
    // over plain HTTP.
    ASSERT_NE(at, std::string::npos);
    // Only the scheme changes, so the TLS handshake goes to the same host and port and fails
    // there.
    text.replace(at, api.size(), "<item id=\"API\">https://");
    std::ofstream(config, std::ios::trunc) << text;
    launch();
    // This failure has its own text, different from the tip of a version request that fails by an
    // I/O error.
    EXPECT_EQ(box(), "Security Error !");
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(listedCodes(), std::vector<std::string>{});
    EXPECT_FALSE(panelShown());
}

// ---- the overlay, re-login mode and the end of the screen ----

TEST_F(LoginMainViewTest, TheOverlayShowsTheLoadingTextWhileARequestIsUnderWay) {
    startWith(demo());
    // A new start screen sends its own version request. Until pump() runs, the reply is not
    // handled, so the overlay and the Version state can be observed.
    views().showLoginView();
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(ui.textOf(*views().loaderDataView()->dis("titelTxt")), text("2012,23043"));
    EXPECT_EQ(startScreen()->loaderState(), kestoria::LoginMainView::LoaderState::Version);
    pump();
    EXPECT_FALSE(overlayShown());
    // One list request for each of the two starts.
    EXPECT_EQ(webCount("ServerListNew"), 2u);
}

TEST_F(LoginMainViewTest, ReLoginModeMakesNoWebRequestAndKeepsTheList) {
    startWith(withServers({"3", "4"}));
    // The first start has made its requests already, so the count is compared before and after
    // rather than with zero.
    const auto before = standins().web().requests().size();
    views().showLoginView(true);
    pump();
    EXPECT_EQ(standins().web().requests().size(), before);
    EXPECT_FALSE(overlayShown());
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(startScreen()->createView()->isReLogin());
    // The list of the first start, still in its descending order.
    EXPECT_EQ(listedCodes(), (std::vector<std::string>{"4", "3"}));
}

TEST_F(LoginMainViewTest, AReplyAfterTheScreenWasDestroyedChangesNothing) {
    startWith(withServers({"3"}));
    // Stored only after the first start, which would otherwise have logged in and left the start
    // screen.
    kestoria::Cookie::getInstance().setUserName("demo");  // a login would follow a list
    kestoria::Cookie::getInstance().setPassword(DIGEST);
    standins().web().setScript([] {
        WebScript w;
        // The app's 1.1.1 equals the maximum, so no alert would stop the start: a reply that was
        // still handled would lead on to the list and the login.
        w.gameVersion = "1.0.0;1.1.1";
        w.servers = std::vector<WebScript::Server>{{"5", "Late", "", "", 1, 0}};
        return w;
    }());

    // Waiting on the version check.
    views().showLoginView();
    startScreen()->destroy();
    EXPECT_FALSE(overlayShown());  // the overlay went with it
    pump();
    EXPECT_EQ(listedCodes(), std::vector<std::string>{"3"});
    EXPECT_EQ(game().accepted(), 0);

    // Waiting on the server list, after the version reply.
    views().showLoginView();
    // pump() would carry the start past this point, so the clock runs only until the version reply
    // is handled and the list request is under way.
    ASSERT_TRUE(clock.runUntil(
        [&] { return startScreen()->loaderState() == kestoria::LoginMainView::LoaderState::ServerList; }, WAIT_MS));
    startScreen()->destroy();
    pump();
    // Still the first start's server; a late reply that was handled would have put "5" here.
    EXPECT_EQ(listedCodes(), std::vector<std::string>{"3"});
    EXPECT_EQ(game().accepted(), 0);
    // The abandoned request is not reported as a failure either.
    EXPECT_EQ(box(), std::nullopt);
    EXPECT_EQ(alert(), std::nullopt);
}
