/*
 * Plays the Account tab of the system window against a scripted game server: showing the account,
 * binding a guest, changing the password, moving to another server and logging out. openTab starts
 * the app from a scenario, logs in and opens the tab. The tests then tap and type as a player
 * would, let the requests be answered with pump, and read the packets sent, the tip shown and the
 * account kept. That account lives in Global, the Cookie and the player model together, so a
 * change has to reach them all.
 */
#include "views/system/AccountView.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "views/component/InputText.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/create/CreateStep1.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainView.h"
#include "views/system/AccountRegisterView.h"
#include "views/system/ModifyView.h"
#include "views/system/SystemServerListView.h"
#include "views/system/SystemView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using kestoria::AccountView;
using kestoria::Global;
using platform::Value;
using testsupport::Scenario;

namespace {

// The demo account's password as it travels and is stored. The forms are given "oldpass1" itself
// and have to arrive at this digest.
const std::string DIGEST = platform::Md5::hexDigest("oldpass1");

// The Account tab of the system window, opened in the city of the demo account.
class AccountViewTest : public testsupport::AppFixture {
protected:
    static Scenario demo() { return testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"); }
    // The demo, answering the first binding-state request as a guest and later ones as bound.
    static Scenario boundAfterFirst() {
        Scenario s = demo();
        // The third field is the bound flag. This rule answers a single time, and the one after it
        // takes over from the second request on.
        s.game.on(200, 26).times(1).send(200, 26, {true, "", false});
        s.game.on(200, 26).send(200, 26, {true, "", true});
        // The two new rules were added at the end, behind the demo's own. The rotation moves them
        // to the front and keeps their order, so a list a, b, guest, bound becomes guest, bound,
        // a, b. Without it the demo's rules would come before them.
        std::rotate(s.game.rules.begin(), s.game.rules.end() - 2, s.game.rules.end());
        return s;
    }
    static kestoria::ViewController& views() { return kestoria::ViewController::Instance(); }
    static std::string text(std::string_view id) { return kestoria::Language::getLanguage(id); }

    // In the city as "demo", the window open on the Account tab.
    std::shared_ptr<AccountView> openTab(Scenario scenario = demo()) {
        start(std::move(scenario));
        app().login(server(), "demo", DIGEST);
        pump();
        // Drops what the login sent, so that the counts in the tests start with the requests made
        // by opening the tab.
        clear();
        views().showSystemView(0);
        pump();
        return std::dynamic_pointer_cast<AccountView>(window()->currentView());
    }
    // Null when the third level is empty or holds another view. The pointer does not own the
    // window.
    static kestoria::SystemView* window() { return dynamic_cast<kestoria::SystemView*>(views().levelThirdView().get()); }
    std::string shown(const AccountView& tab, std::string_view field) { return ui.textOf(*tab.dis(field)); }
    static bool visible(const AccountView& tab, std::string_view name) { return tab.dis(name)->visible(); }

    // Types through the text entry layer the way a player does: a press in the middle of the
    // field's viewport gives it the focus, and the layer then passes on the keys. The field is
    // emptied first, or the cases of a table would add to each other's text. A failed ASSERT
    // leaves just this helper, and the calling test runs on.
    static void type(kestoria::InputText* field, const std::string& typed) {
        ASSERT_TRUE(field);
        field->setText("");
        const auto port = field->entry().viewPort();
        auto& layer = platform::TextEntryLayer::instance();
        ASSERT_TRUE(layer.pointerDown({port.x + port.width / 2, port.y + port.height / 2}));
        layer.type(typed);
    }
    // The name field is typed into directly and not through the entry layer. typeText applies the
    // field's own limits on characters and length.
    static void typeName(kestoria::AccountRegisterView& form, const std::string& typed) {
        form.nameTxt()->setText("");
        form.nameTxt()->typeText(typed);
    }
    void tapOk(const kestoria::BaseView& form) {
        ui.tap(*form.dis("okBtn"));
        pump();
    }
};

}  // namespace

TEST_F(AccountViewTest, AGuestAccountShowsItsDetailsTheHintAndTheBindButton) {
    auto tab = openTab();
    ASSERT_TRUE(tab);
    // Opening the tab asks for the binding state exactly once. In the boundAfterFirst scenario
    // this request uses up the guest answer.
    EXPECT_EQ(sent(200, 26).size(), 1u);
    const auto& player = kestoria::ModelLocator::Instance().playerProxy();
    EXPECT_EQ(shown(*tab, "nameTxt"), player.Nickname);
    EXPECT_EQ(shown(*tab, "levelTxt"), "Lv." + std::to_string(player.Level));
    EXPECT_EQ(shown(*tab, "currentServerTxt"), server().name);
    EXPECT_EQ(shown(*tab, "accountTxt"), "demo");  // the stored account, on the binding state's refresh
    EXPECT_TRUE(visible(*tab, "infoTxt"));
    EXPECT_TRUE(visible(*tab, "registerBtn"));
    EXPECT_FALSE(visible(*tab, "modifyBtn"));
}

TEST_F(AccountViewTest, TheFactionIsNamedOnlyForAKnownNation) {
    auto tab = openTab();
    auto& player = kestoria::ModelLocator::Instance().playerProxy();
    struct Case {
        int country;
        std::string faction;
    };
    // The text ids rise with the country, from 23051 for 0 to 23053 for 2. The values -1 and 3 lie
    // just outside that range and must leave the line empty instead of reaching for a neighbouring
    // text.
    for (const Case& c : {Case{-1, ""}, Case{0, text("2012,23051")}, Case{2, text("2012,23053")}, Case{3, ""}}) {
        SCOPED_TRACE(c.country);
        player.Country = c.country;
        // Writing to the model does not redraw the tab, so it is refreshed by hand before the line
        // is read.
        tab->callData();
        EXPECT_EQ(shown(*tab, "functionTxt"), c.faction);
    }
}

// The character and guild names are the player's: markup in them shows as typed.
TEST_F(AccountViewTest, TheNamesShowAsTyped) {
    auto tab = openTab();
    auto& player = kestoria::ModelLocator::Instance().playerProxy();
    player.Nickname = "<b>Kit</b> & Co";
    player.guildName = "<font color='#FF0000'>Reds</font>";
    tab->callData();
    // If the name were set as markup, its tags would be swallowed and the line would read "Kit &
    // Co".
    EXPECT_EQ(shown(*tab, "nameTxt"), "<b>Kit</b> & Co");
    EXPECT_EQ(shown(*tab, "guildTxt"), "<font color='#FF0000'>Reds</font>");
}

TEST_F(AccountViewTest, BindingSendsTheDigestsStoresTheNewAccountAndShowsTheChangePasswordButton) {
    auto tab = openTab(boundAfterFirst());
    ui.tap(*tab->dis("registerBtn"));
    auto form = tab->registerView();
    ASSERT_EQ(form->parent(), tab.get());
    EXPECT_EQ(form->y(), AccountView::PAGE_Y);
    // The password fields are entries of the text layer, so being on the tab is not enough: they
    // must also be attached before they can be typed into.
    ASSERT_TRUE(form->entry(0) && form->entry(0)->entry().attached());
    typeName(*form, "Bound01");
    type(form->entry(0), "newpass1");
    type(form->entry(1), "newpass1");
    clear();
    tapOk(*form);

    const std::string digest = platform::Md5::hexDigest("newpass1");
    // The fields are the digest of the current password, the new name and the digest of the new
    // password. The player never types the current one here; it comes from the login.
    EXPECT_EQ(sent(200, 27), (Lines{DIGEST + ",Bound01," + digest}));
    EXPECT_FALSE(form->parent());
    // Taking the form off the tab has to detach its entries as well, or they would stay over the
    // window.
    EXPECT_FALSE(form->entry(0)->entry().attached());
    // Success makes the tab ask for the binding state again. This second answer says bound, and
    // that swaps the two buttons and hides the hint checked below.
    EXPECT_EQ(sent(200, 26).size(), 1u);
    EXPECT_EQ(box(), text("2012,06022"));
    EXPECT_EQ(Global::USER_NAME, "Bound01");
    EXPECT_EQ(Global::USER_PASS, digest);
    EXPECT_EQ(kestoria::Cookie::getInstance().userName(), "Bound01");
    EXPECT_EQ(kestoria::Cookie::getInstance().password(), digest);
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().Passport, "Bound01");
    EXPECT_EQ(shown(*tab, "accountTxt"), "Bound01");
    EXPECT_FALSE(visible(*tab, "infoTxt"));
    EXPECT_FALSE(visible(*tab, "registerBtn"));
    EXPECT_TRUE(visible(*tab, "modifyBtn"));
    // The password as typed must not appear in any packet recorded since the form was filled in.
    for (const auto& p : packets()) EXPECT_EQ(p.fields.toString().find("newpass1"), std::string::npos);
}

TEST_F(AccountViewTest, TheBindingFormRefusesBadInputWithItsTipAndSendsNothing) {
    auto tab = openTab();
    ui.tap(*tab->dis("registerBtn"));
    auto form = tab->registerView();
    // The name field takes letters and digits only, 16 at most.
    typeName(*form, "ab_c-d12345678901234");
    // Dropping "_" and "-" leaves 18 characters, "abcd" and 14 digits, and the limit then cuts the
    // last two.
    EXPECT_EQ(form->nameTxt()->text(), "abcd123456789012");
    struct Case {
        std::string name, password, verify, tip;
    };
    // Each case breaks a single rule so that its tip is certain: a name of five characters where
    // six pass, a password of five characters repeated correctly, and two good passwords that
    // differ.
    const Case cases[] = {
        {"abcde", "newpass1", "newpass1", "2012,06019"},
        {"abcdef", "12345", "12345", "2012,20011"},
        {"abcdef", "newpass1", "newpass2", "2012,06020"},
    };
    clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip + " " + c.name);
        typeName(*form, c.name);
        type(form->entry(0), c.password);
        type(form->entry(1), c.verify);
        tapOk(*form);
        EXPECT_EQ(box(), text(c.tip));
        EXPECT_EQ(form->parent(), tab.get());
        // Moves the clock on by 2.1 seconds, giving one case's tip time to go before the next one
        // is read. The form stays open in between, as a refused input must not close it.
        advance(2100);
    }
    EXPECT_TRUE(sent(200, 27).empty());
}

TEST_F(AccountViewTest, ThePasswordFormChecksInOrderThenSendsBothDigestsAndEmptiesItsFields) {
    auto tab = openTab(boundAfterFirst());
    // Bound after a rebinding state: the change-password button shows.
    app().commandController().SendCommand(200, 26, Value::array());
    pump();
    ui.tap(*tab->dis("modifyBtn"));
    auto form = tab->modifyView();
    ASSERT_EQ(form->parent(), tab.get());
    struct Case {
        std::string current, fresh, repeated, tip;
    };
    // The first two cases also have passwords that differ, yet they expect the tip for a malformed
    // password, so the form of both entries is checked before they are compared. Being equal to
    // the current password is refused with a tip of its own.
    const Case cases[] = {
        {"oldpass1", "abc", "newpass1", "2012,06019"},
        {"oldpass1", "newpass1", "new_pass", "2012,06019"},
        {"oldpass1", "newpass1", "newpass2", "2012,06020"},
        {"oldpass1", "oldpass1", "oldpass1", "2012,06032"},
    };
    clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip + " " + c.fresh + "/" + c.repeated);
        type(form->entry(0), c.current);
        type(form->entry(1), c.fresh);
        type(form->entry(2), c.repeated);
        tapOk(*form);
        EXPECT_EQ(box(), text(c.tip));
        advance(2100);
    }
    EXPECT_TRUE(sent(200, 19).empty());

    type(form->entry(0), "oldpass1");
    type(form->entry(1), "newpass1");
    type(form->entry(2), "newpass1");
    tapOk(*form);
    const std::string digest = platform::Md5::hexDigest("newpass1");
    // The account's name is not sent, just the old digest and the new one.
    EXPECT_EQ(sent(200, 19), (Lines{DIGEST + "," + digest}));
    EXPECT_EQ(box(), text("2012,06022"));
    EXPECT_EQ(Global::USER_PASS, digest);
    EXPECT_EQ(kestoria::Cookie::getInstance().password(), digest);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(form->entry(i)->text(), "");
    // Unlike the binding form, this one stays on the tab after a success, which is why its three
    // fields have to be emptied.
    EXPECT_EQ(form->parent(), tab.get());
}

TEST_F(AccountViewTest, LeavingTheTabOrClosingTheWindowHidesTheFormsEntries) {
    auto tab = openTab();
    ui.tap(*tab->dis("registerBtn"));
    auto form = tab->registerView();
    ASSERT_TRUE(form->entry(0)->entry().attached());
    window()->setViewByIndex(2);
    EXPECT_FALSE(form->entry(0)->entry().attached());
    EXPECT_FALSE(form->entry(1)->entry().attached());

    window()->setViewByIndex(0);
    // The form itself stayed open while another tab showed, so coming back must attach its entries
    // again.
    EXPECT_TRUE(form->entry(0)->entry().attached());
    ui.tap(*window()->dis("close_btn"));
    EXPECT_FALSE(form->entry(0)->entry().attached());
}

TEST_F(AccountViewTest, AChangeOfServerLogsInThereWithTheAccountHeld) {
    Scenario s = demo();
    // The current choice of servers is listed with code "2" first, so the position in the list and
    // the server's code do not agree.
    s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Second", "", "", 1, 0}, {"1", "First", "", "", 1, 0}};
    auto tab = openTab(s);
    ui.tap(*tab->dis("serverBtn"));
    auto chooser = tab->serverListView();
    ASSERT_EQ(chooser->parent(), tab.get());
    EXPECT_EQ(chooser->state, AccountView::CHANGE_SERVER);
    // Seat 1 is the second row, the server named First with code "1".
    ui.tap(*chooser->list()->seats()[1]->skin());
    clear();
    ui.tap(*chooser->dis("okBtn"));
    pump();
    // The login to the other server reuses the name and digest already held, with the new server's
    // code as the third field; the player is not asked for the password again.
    EXPECT_EQ(sent(200, 23), (Lines{"demo," + DIGEST + ",1"}));
    EXPECT_EQ(sent(200, 24).size(), 1u);
    EXPECT_EQ(kestoria::Cookie::getInstance().serverCode()->code, "1");
    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()));
}

TEST_F(AccountViewTest, LoggingOutForgetsTheAccountClosesTheLinkAndShowsTheQuickStartPanel) {
    auto tab = openTab();
    auto& cookie = kestoria::Cookie::getInstance();
    // A sound level set here must survive the logout, which proves that the account's entries are
    // removed and not the whole cookie.
    cookie.setSound(0.25);
    ui.tap(*tab->dis("logoutBtn"));
    pump();
    EXPECT_EQ(cookie.userName(), "");
    EXPECT_EQ(cookie.password(), "");
    EXPECT_FALSE(cookie.serverCode());
    EXPECT_EQ(cookie.sound(), 0.25);
    EXPECT_EQ(Global::USER_NAME, "");
    EXPECT_EQ(Global::USER_PASS, "");
    EXPECT_FALSE(Global::SEVER_INFO);
    // The link is closed on purpose here, and the last lines of the test check that nothing tries
    // to bring it back.
    EXPECT_TRUE(app().commandController().isClosed());
    auto* start = dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get());
    ASSERT_TRUE(start);
    EXPECT_FALSE(views().levelThirdView());
    EXPECT_TRUE(start->createView()->stage());

    clear();
    // A minute passes after the logout. A timer still running from the city, such as a poll, would
    // show up as a web request, and a link treated as lost would leave the controller sleeping.
    advance(60000);
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(app().commandController().isSleeping());
}
