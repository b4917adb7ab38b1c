/*
 * Plays a player's way from the quick-start panel through the login panel and the server chooser
 * against a scripted server, then checks the packets sent, the stored account and which view is on
 * the stage. A test starts a scenario before it touches a view, because the helpers reach the
 * screen through the view controller singleton. Typed text goes through the shared text entry
 * layer to whichever entry was pressed last, and a server is picked by tapping a seat and then OK.
 * Replies are handled in pump(), and clear() marks the point from which requests are counted.
 */
#include "views/login/LogoutView.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/system/Md5.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "views/component/InputText.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/create/CreateStep1.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainView.h"
#include "views/system/SystemServerItemRender.h"
#include "views/system/SystemServerListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using kestoria::LogoutView;
using kestoria::SystemServerItemRender;
using kestoria::SystemServerListView;
using testsupport::Scenario;
using testsupport::WebScript;

namespace {

// The masking and packet checks search for the fragment "Pa55", so a new value must still contain
// it or those checks would pass whatever was leaked.
const std::string PASSWORD = "Pa55 w0rd!";

// The account-login panel of the start screen, opened from the quick-start panel as the player
// does, against the demo scenario ("demo" has a character, other accounts none).
class LogoutViewTest : public testsupport::AppFixture {
protected:
    static Scenario demo() { return testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"); }
    // The demo with servers of these types, codes counting down from the count.
    static Scenario withTypes(const std::vector<int>& types) {
        // Everything but the server list stays as in the demo. Types {-1, 1} give code "2" with
        // type -1 and code "1" with type 1, so the highest code comes first.
        Scenario s = demo();
        std::vector<WebScript::Server> servers;
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string code = std::to_string(types.size() - i);
            servers.push_back({code, "Server " + code, "", "", types[i], 0});
        }
        s.web.servers = servers;
        return s;
    }
    static kestoria::ViewController& views() { return kestoria::ViewController::Instance(); }
    static std::string text(std::string_view id) { return kestoria::Language::getLanguage(id); }

    // Looks the start screen up again on each call. It throws where another view is in front, for
    // instance the main view after a full login, because the ASSERT macros work only in functions
    // that return void.
    kestoria::CreateStep1& quickStart() {
        auto* start = dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get());
        if (!start) throw std::runtime_error("no start screen");
        return *start->createView();
    }
    // Needs the start screen in front. Closing and reopening yields the same panel object, so a
    // pointer from an earlier call still refers to the open panel.
    std::shared_ptr<LogoutView> openPanel() {
        ui.tap(*quickStart().dis("loginBtn"));
        return quickStart().loginView();
    }
    // Focuses the entry by a press on it, as the window does, then types.
    static void type(kestoria::InputText* field, const std::string& typed) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(field);
        const auto port = field->entry().viewPort();
        auto& layer = platform::TextEntryLayer::instance();
        // The text below is handed to the layer and not to the field, so the press in the middle
        // of the entry decides where it lands. An entry at x 100 with width 80 is pressed at 140.
        ASSERT_TRUE(layer.pointerDown({port.x + port.width / 2, port.y + port.height / 2}));
        layer.type(typed);
    }
    static void fill(LogoutView& panel, const std::string& name, const std::string& password) {
        type(panel.account(), name);
        type(panel.passWord(), password);
    }
    static const SystemServerItemRender& seat(SystemServerListView& chooser, std::size_t i) {
        // A seat index past the end throws from at(), and a seat of another class throws from the
        // reference cast, so a wrong index ends the test instead of reading a null.
        return dynamic_cast<const SystemServerItemRender&>(*chooser.list()->seats().at(i));
    }
    std::string flag(const kestoria::IRender& seat) { return ui.textOf(*ui.get(*seat.skin(), "flagTxt")); }
    // Types, taps Login, picks the seat (none for -1) and taps OK.
    std::shared_ptr<SystemServerListView> chooseServer(LogoutView& panel, const std::string& name, int seatIndex) {
        // The panel must be open and the scenario started. The pump at the end delivers the login
        // reply and whatever follows from it, so callers can check the results straight away.
        fill(panel, name, PASSWORD);
        ui.tap(*panel.dis("loginBtn"));
        auto chooser = panel.serverListView();
        // The sign is tested before the cast, since -1 as a size_t would become a huge index.
        if (seatIndex >= 0) ui.tap(*seat(*chooser, static_cast<std::size_t>(seatIndex)).skin());
        ui.tap(*chooser->dis("okBtn"));
        pump();
        return chooser;
    }
};

}  // namespace

TEST_F(LogoutViewTest, AnEmptyFieldShowsTheTipAndThePanelStays) {
    start(demo());
    const auto panel = openPanel();
    ASSERT_TRUE(panel);
    struct Case {
        std::string name;
        std::string password;
    };
    // Covers both fields empty, only the password empty and only the name empty; one missing value
    // is enough to refuse the login.
    for (const Case& c : {Case{"", ""}, Case{"alder", ""}, Case{"", "secret"}}) {
        SCOPED_TRACE(c.name + "/" + c.password);
        // Sets both fields outright, so nothing from the round before is left in them.
        panel->account()->setText(c.name);
        panel->passWord()->setText(c.password);
        ui.tap(*panel->dis("loginBtn"));
        EXPECT_EQ(box(), text("2012,20007"));
        EXPECT_TRUE(panel->stage());
        EXPECT_FALSE(panel->serverListView()->stage());
        // Lets 2.1 seconds pass so that the next round's check does not meet the tip of this one.
        advance(2100);
    }
}

TEST_F(LogoutViewTest, TheEntriesAreMadeOnTheStageMaskedAndEmptyOnEveryOpening) {
    start(demo());
    auto panel = openPanel();
    ASSERT_TRUE(panel->account() && panel->passWord());
    EXPECT_TRUE(panel->passWord()->entry().displayAsPassword());
    EXPECT_FALSE(panel->account()->entry().displayAsPassword());
    EXPECT_EQ(panel->account()->entry().maxChars(), 16u);
    fill(*panel, "alder", PASSWORD);
    EXPECT_EQ(panel->passWord()->entry().displayedText().find("Pa55"), std::string::npos);

    ui.tap(*panel->dis("backBtn"));
    EXPECT_FALSE(panel->stage());
    EXPECT_FALSE(panel->account()->entry().attached());
    EXPECT_FALSE(panel->passWord()->entry().attached());
    EXPECT_TRUE(quickStart().stage());

    // Getting the same panel back means the empty fields below come from a reset on opening, not
    // from a newly built panel.
    EXPECT_EQ(openPanel(), panel);
    EXPECT_TRUE(panel->account()->entry().attached());
    EXPECT_EQ(panel->account()->text(), "");
    EXPECT_EQ(panel->passWord()->text(), "");
}

TEST_F(LogoutViewTest, FiveServersFillThreeRowsTwoAcrossAndTheSixthSeatIsBare) {
    // Codes run 5, 4, 3, 2, 1 for these types. The flags checked below belong to seats 0, 1 and 3,
    // which hold types 1, 2 and 0.
    start(withTypes({1, 2, 3, 0, 1}));
    auto panel = openPanel();
    fill(*panel, "alder", PASSWORD);
    ui.tap(*panel->dis("loginBtn"));
    auto chooser = panel->serverListView();
    ASSERT_TRUE(chooser->stage());
    EXPECT_FALSE(panel->stage());
    const auto& seats = chooser->list()->seats();
    // Five servers at two to a row need three rows, which makes six seats.
    ASSERT_EQ(seats.size(), 6u);
    EXPECT_EQ(seat(*chooser, 0).server()->code, "5");  // the highest code top left
    EXPECT_EQ(seat(*chooser, 1).server()->code, "4");
    EXPECT_EQ(seats[1]->skin()->y(), seats[0]->skin()->y());
    EXPECT_GT(seats[2]->skin()->y(), seats[0]->skin()->y());
    EXPECT_EQ(flag(*seats[0]), text("2012,23047"));
    EXPECT_EQ(flag(*seats[1]), text("2012,23045"));
    EXPECT_EQ(flag(*seats[3]), text("2012,23049"));

    // The spare seat keeps a visible skin but has no server, and its background is not attached to
    // any parent.
    const auto& bare = seat(*chooser, 5);
    EXPECT_FALSE(bare.server());
    EXPECT_TRUE(bare.skin()->visible());
    EXPECT_FALSE(bare.background()->parent());
    EXPECT_THROW(ui.tap(*bare.skin()), std::runtime_error);  // takes no pointer

    // Frame 2 marks the chosen seat, which also stops taking the mouse. Choosing another seat must
    // undo both, or the first could not be chosen again.
    ui.tap(*seats[0]->skin());
    EXPECT_EQ(seat(*chooser, 0).background()->currentFrame(), 2);
    EXPECT_FALSE(seats[0]->skin()->mouseEnabled());
    ui.tap(*seats[1]->skin());
    EXPECT_EQ(seat(*chooser, 0).background()->currentFrame(), 1);
    EXPECT_TRUE(seats[0]->skin()->mouseEnabled());
    EXPECT_EQ(chooser->currSelecteData()->code, "4");
}

TEST_F(LogoutViewTest, AServerOfTypeMinusOneIsRefusedWithTheTipAndNoConnection) {
    start(withTypes({-1, 1}));
    auto panel = openPanel();
    clear();
    // Seat 0 has code "2" and type -1. The helper pumps after OK, so the empty request list also
    // rules out a login sent a little later.
    auto chooser = chooseServer(*panel, "demo", 0);
    EXPECT_EQ(box(), text("2012,24025"));
    EXPECT_TRUE(chooser->stage());
    EXPECT_TRUE(requests().empty());
}

TEST_F(LogoutViewTest, ALoginSendsTheNameAsTypedAndOnlyTheDigestStoresTheAccountAndEntersOnce) {
    start(demo());
    auto panel = openPanel();
    clear();
    chooseServer(*panel, "demo", 1);
    const std::string digest = platform::Md5::hexDigest(PASSWORD);
    // The login request is one line of name, digest and server code; seat 1 of the demo has code
    // "1".
    ASSERT_EQ(sent(200, 23).size(), 1u);
    EXPECT_EQ(sent(200, 23)[0], "demo," + digest + ",1");
    for (const auto& p : packets()) EXPECT_EQ(p.fields.toString().find("Pa55"), std::string::npos);
    // For an account with a character, the login reply is followed by exactly one 200/24.
    EXPECT_EQ(sent(200, 24).size(), 1u);
    auto& cookie = kestoria::Cookie::getInstance();
    EXPECT_EQ(cookie.userName(), "demo");
    EXPECT_EQ(cookie.password(), digest);
    ASSERT_TRUE(cookie.serverCode());
    EXPECT_EQ(cookie.serverCode()->code, "1");
    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()));
}

TEST_F(LogoutViewTest, ALoginToAServerWithoutACharacterOpensCharacterCreationForTheAccount) {
    start(demo());
    auto panel = openPanel();
    clear();
    chooseServer(*panel, "newcomer", 0);
    // The exact list shows that 200/24 does not follow when the account has no character. The name
    // is then kept in Global while the cookie stays without one.
    EXPECT_EQ(requests(), (Lines{"200/23"}));
    EXPECT_TRUE(quickStart().isReLogin());
    EXPECT_EQ(kestoria::Global::USER_NAME, "newcomer");
    EXPECT_EQ(kestoria::Cookie::getInstance().userName(), "");
}

TEST_F(LogoutViewTest, BackOrCloseInTheChooserOrOkWithoutAChoiceStartsNoLogin) {
    start(demo());
    // The okBtn round comes last because it expects state to hold the 1 left by the two rounds
    // before it.
    for (const std::string button : {"backBtn", "closeBtn", "okBtn"}) {
        SCOPED_TRACE(button);
        auto panel = openPanel();
        // Opening the panel empties its fields, so they are filled in each round; otherwise the
        // login button would not lead to the chooser.
        fill(*panel, "demo", PASSWORD);
        ui.tap(*panel->dis("loginBtn"));
        auto chooser = panel->serverListView();
        if (button != "okBtn") ui.tap(*seat(*chooser, 0).skin());
        clear();
        ui.tap(*chooser->dis(button));
        pump();
        EXPECT_TRUE(requests().empty());
        EXPECT_FALSE(chooser->stage());
        EXPECT_FALSE(chooser->currSelecteData());
        EXPECT_EQ(chooser->state, 1);  // set by back and close, kept by OK
        EXPECT_TRUE(quickStart().stage());
    }
}

TEST_F(LogoutViewTest, OnlyTheLoginThePanelStartedIsContinued) {
    start(demo());
    auto panel = openPanel();
    clear();
    // A login of another screen while the panel is open: the panel does not enter by it.
    app().login(server(), "demo", platform::Md5::hexDigest("x"), false);
    pump();
    EXPECT_TRUE(sent(200, 24).empty());
    EXPECT_EQ(kestoria::Cookie::getInstance().userName(), "");

    // Its own login, overtaken by another before the reply, is not continued either.
    fill(*panel, "demo", PASSWORD);
    ui.tap(*panel->dis("loginBtn"));
    ui.tap(*seat(*panel->serverListView(), 0).skin());
    ui.tap(*panel->serverListView()->dis("okBtn"));
    // No pump may come between OK and this call, because the second login has to go out before the
    // first reply is handled.
    app().login(server(), "demo", platform::Md5::hexDigest("y"), false);
    pump();
    EXPECT_TRUE(sent(200, 24).empty());
}

TEST_F(LogoutViewTest, AChoiceOfNoServerKeepsTheServerOfTheOpenLoginForTheLinksReconnection) {
    Scenario s = demo();
    s.game.on(208, 1).close();
    // Moves the last rule to the front: a, b, c, new becomes new, a, b, c.
    std::rotate(s.game.rules.begin(), s.game.rules.end() - 1, s.game.rules.end());  // before the demo's own
    start(std::move(s));
    chooseServer(*openPanel(), "newcomer", 0);
    ASSERT_TRUE(quickStart().isReLogin());  // logged in, no character: the link stays open
    const auto chosen = kestoria::Global::SEVER_INFO;
    ASSERT_TRUE(chosen);

    // Confirms with no seat chosen while the earlier login is still open; this must not overwrite
    // the server held in Global.
    chooseServer(*openPanel(), "newcomer", -1);
    EXPECT_EQ(kestoria::Global::SEVER_INFO, chosen);
    EXPECT_EQ(kestoria::GameApp::SeverCode(), chosen->code);

    clear();
    // The scripted rule answers this command by closing the link. The single 200/23 that follows
    // is the reconnection, which repeats the name and digest with the code of the server chosen
    // first.
    app().commandController().SendCommand(208, 1, platform::Value::array());
    pump();
    ASSERT_EQ(sent(200, 23).size(), 1u);
    EXPECT_EQ(sent(200, 23)[0], "newcomer," + platform::Md5::hexDigest(PASSWORD) + "," + chosen->code);
}
