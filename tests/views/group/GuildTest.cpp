#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/ScriptPacket.h"
#include "views/AlertController.h"
#include "views/base/BaseView.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/PageTileList.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ListComponet.h"
#include "views/group/ApplyGroupView.h"
#include "views/group/ApplyPlayerInfo.h"
#include "views/group/CreateGroupView.h"
#include "views/group/CropsInfo.h"
#include "views/group/GroupInfoView.h"
#include "views/group/GroupMemberView.h"
#include "views/group/GroupTechContributeView.h"
#include "views/group/GroupTechView.h"
#include "views/group/GuildBaseView.h"
#include "views/group/JoinGroupView.h"
#include "views/group/LeaveMessagePanel.h"
#include "views/group/MemberInfo.h"
#include "views/group/SearchGroupView.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailSendView.h"
#include "views/store/StoreListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";
const Value ALL_GUILD_FEATURES = Value::array({Value::array({"3002,0500"}), Value::array({"3002,0501"}),
                                               Value::array({"3002,0502"}), Value::array({"3002,0503"}),
                                               Value::array({"3002,0504"}), Value::array({"3002,0505"})});

// A guild row: number, name, faction, level, flag level, emblem, members, limit, leader, notice,
// own, open, applied.
Value guildRow(const std::string& number, const std::string& leader, bool own = false, bool applied = false,
               int flagLevel = 1) {
    return Value::array({number, "G" + number, 0, 2, flagLevel, "8004,0002", 3, 10, leader, "notice", own, true, applied});
}

// A member row: number, name, face, level, rank, guild, post, contribution, guild post,
// ranking, words, offline time.
Value memberRow(const std::string& number, const std::string& name) {
    return Value::array({number, name, "", 7, "Knight", "G", "Elder", 40, "Elder", 2, "hi", 0});
}

// The app entered into the game as "Alder" (unless the status message is left out), with every
// guild tab unlocked; each test answers the guild requests it needs.
class GuildTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.web.gameVersion = "1.0.0;1.1.1";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24)
            .send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0})
            .send(200, 7, {ALL_GUILD_FEATURES});
        for (const int c2 : {3, 9, 18, 10, 11, 16, 19}) s.game.on(301, c2).send(301, c2, {true, ""});
        return s;
    }

    void enter(Scenario s, const std::string& nickname = "Alder") {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        kestoria::ModelLocator::Instance().playerProxy().Nickname = nickname;
        app().viewController().showGuildView();
        pump();
    }

    [[nodiscard]] std::shared_ptr<kestoria::GuildBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::GuildBaseView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] std::shared_ptr<kestoria::JoinGroupView> list() const {
        return std::dynamic_pointer_cast<kestoria::JoinGroupView>(window()->currentView());
    }
    [[nodiscard]] std::shared_ptr<kestoria::ApplyGroupView> applicants() const {
        return std::dynamic_pointer_cast<kestoria::ApplyGroupView>(window()->currentView());
    }
    [[nodiscard]] std::shared_ptr<kestoria::GroupTechView> techs() const {
        return std::dynamic_pointer_cast<kestoria::GroupTechView>(window()->currentView());
    }
    [[nodiscard]] std::shared_ptr<kestoria::GroupMemberView> members() const {
        return std::dynamic_pointer_cast<kestoria::GroupMemberView>(window()->currentView());
    }
    void showTab(int tab) {
        window()->tabBar()->setSelectedIndex(tab);
        pump();
    }
    void tapCell(const kestoria::StoreListView& grid, int i) {
        ui.tap(*ui.get<kestoria::PageTileList>(grid, "list")->cellAt(i));
        pump();
    }
    void tap(const kestoria::TextButton* button) {
        ui.tap(*button->skin());
        pump();
    }
    void answerYes() {
        ui.tap(*kestoria::AlertController::Instance()->okButton()->skin());
        pump();
    }
    [[nodiscard]] std::string label(const kestoria::TextButton* button) const {
        return ui.textOf(*button->skin()->getChildByName("labelTxt"));
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
};

TEST(CropsInfoTest, FlagGroundFollowsTheFlagLevelCappedAtTen) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "flag_8003_"}, {-3, "flag_8003_"}, {7, "flag_8003_0007"}, {10, "flag_8003_0010"}, {12, "flag_8003_0010"}};
    for (const auto& [level, url] : cases) {
        EXPECT_EQ(kestoria::CropsInfo::fromRow(guildRow("1", "x", false, false, level))->geturl(), url) << level;
    }
    EXPECT_EQ(kestoria::CropsInfo::fromRow(guildRow("1", "x"))->cropsPlaceNum, "emblem_8004_0002");
}

TEST(GroupTechContributeViewTest, AmountIsTheFlooredShareOfTheRemainder) {
    using V = kestoria::GroupTechContributeView;
    const std::vector<std::pair<int, std::int64_t>> cases{{50, 350}, {33, 231}, {1, 7}, {0, 0}, {100, 700}};
    for (const auto& [position, amount] : cases) EXPECT_EQ(V::amountAt(300, 1000, position), amount) << position;
    // No overflow on the widest remainder; none left gives nothing.
    EXPECT_EQ(V::amountAt(-2147483647 - 1, 2147483647, 100), 4294967295LL);
    EXPECT_EQ(V::amountAt(1000, 1000, 100), 0);
}

// A technology tapped: details, the set-default button by the default flag, contribute by the
// remainder of the latest list; the dialog sends nothing at 0 and the slider's amount otherwise.
TEST_F(GuildTest, TechnologiesContributeTheSlidersShare) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 6).send(301, 6, {true, "", 300, 1000,
                                    Value::array({Value::array({"3001,0001", "Masonry", 2, "lv2", 120, 400, "walls", true}),
                                                  Value::array({"3001,0002", "Roads", 1, "lv1", 40, 200, "march", false})})});
    s.game.on(301, 12).send(301, 12, {true, ""});
    enter(std::move(s));
    showTab(2);
    ASSERT_TRUE(techs());
    tapCell(*techs()->grid(), 0);
    EXPECT_EQ(text(*techs(), "techLevelTxt"), "Lv.2");
    EXPECT_EQ(text(*techs(), "planTxt"), "Progress: 120 / 400");
    EXPECT_FALSE(techs()->setDefaultBtn()->skin()->visible());
    tapCell(*techs()->grid(), 1);
    EXPECT_TRUE(techs()->setDefaultBtn()->skin()->visible());
    ASSERT_TRUE(techs()->contributeBtn()->enabled());

    tap(techs()->contributeBtn());
    auto dialog = techs()->contributeView();
    ASSERT_TRUE(dialog && dialog->parent());
    EXPECT_EQ(text(*dialog, "sliderTxt"), "0 / 700");
    clear();
    ui.tap(*dialog->dis("okBtn"));
    pump();
    EXPECT_TRUE(sent(301, 12).empty());

    tap(techs()->contributeBtn());
    ui.tap(*ui.get(*dialog->slider()->skin(), "bgMc"));
    pump();
    const int position = dialog->slider()->value();
    ASSERT_GT(position, 0);
    const auto amount = kestoria::GroupTechContributeView::amountAt(300, 1000, position);
    EXPECT_EQ(text(*dialog, "sliderTxt"), std::to_string(amount) + " / 700");
    clear();
    ui.tap(*dialog->dis("okBtn"));
    pump();
    ASSERT_EQ(sent(301, 12).size(), 1u);
    EXPECT_NE(sent(301, 12).front().find(std::to_string(amount)), std::string::npos);
    EXPECT_NE(sent(301, 12).front().find("3001,0002"), std::string::npos);
    EXPECT_EQ(sent(301, 6).size(), 1u);

    // Nothing left today: the contribute button is off at the next tap.
    game().push(ScriptPacket(301, 6, {true, "", 1000, 1000,
                                      Value::array({Value::array({"3001,0001", "Masonry", 2, "lv2", 120, 400, "walls", true})})}));
    pump();
    tapCell(*techs()->grid(), 0);
    EXPECT_FALSE(techs()->contributeBtn()->enabled());
}

// The two buttons follow the own guild and the pending application, by the guild tapped.
TEST_F(GuildTest, ListButtonsFollowTheOwnGuildAndThePendingApplication) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array({guildRow("a", "Mira", false, true), guildRow("b", "Tobin"),
                                                           guildRow("own", "Alder", true)})});
    enter(std::move(s));
    ASSERT_TRUE(list());
    ASSERT_EQ(list()->guilds().size(), 3u);
    struct Case {
        int cell;
        std::string create;
        bool createOn;
        std::string apply;
        bool applyOn;
    };
    const std::vector<Case> cases{
        {1, "Quit Guild", false, "Cancel", false},  // an application at A seen from B
        {0, "Quit Guild", false, "Cancel", true},   // A itself
        {2, "Quit Guild", false, "Cancel", false},  // the leader's own guild: no quitting
    };
    for (const auto& c : cases) {
        tapCell(*list()->grid(), c.cell);
        EXPECT_EQ(label(list()->createBtn()), c.create) << c.cell;
        EXPECT_EQ(list()->createBtn()->enabled(), c.createOn) << c.cell;
        EXPECT_EQ(label(list()->applyBtn()), c.apply) << c.cell;
        EXPECT_EQ(list()->applyBtn()->enabled(), c.applyOn) << c.cell;
    }
    // Withdrawing at A asks the server, then for the list again.
    tapCell(*list()->grid(), 0);
    clear();
    tap(list()->applyBtn());
    EXPECT_EQ(sent(301, 18).size(), 1u);
    EXPECT_NE(sent(301, 18).front().find("a"), std::string::npos);
    EXPECT_EQ(sent(301, 1).size(), 1u);
}

// Before the status message the player's name is empty: a guild row with an empty leader is not
// the player's, so the own guild can be quit.
TEST_F(GuildTest, AnEmptyNameIsNeverThePlayers) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array({guildRow("own", "", true)})});
    enter(std::move(s), "");
    tapCell(*list()->grid(), 0);
    EXPECT_EQ(label(list()->createBtn()), "Quit Guild");
    EXPECT_TRUE(list()->createBtn()->enabled());
    clear();
    tap(list()->createBtn());
    EXPECT_EQ(sent(301, 9).size(), 1u);
}

// A failed list reply blanks the panel and keeps the grid.
TEST_F(GuildTest, AFailedListBlanksThePanelAndKeepsTheGrid) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array({guildRow("b", "Tobin")})});
    enter(std::move(s));
    tapCell(*list()->grid(), 0);
    EXPECT_EQ(text(*list(), "cropsNameTxt"), "Gb");
    game().push(ScriptPacket(301, 1, {false, "busy"}));
    pump();
    EXPECT_EQ(box(), "busy");
    EXPECT_EQ(text(*list(), "cropsNameTxt"), "");
    EXPECT_FALSE(list()->applyBtn()->enabled());
    EXPECT_EQ(list()->currentGuild(), nullptr);
    EXPECT_EQ(list()->guilds().size(), 1u);
}

// The leader's buttons on the own row and on another member's; an expel asks, sends the member's
// number, reloads the list and leaves the expelled member on the panel.
TEST_F(GuildTest, MemberButtonsFollowTheLeaderAndAnExpelKeepsTheStalePanel) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 5)
        .send(301, 5, {true, "", false, "", 0, false,
                       Value::array({memberRow("p1", "Alder"), memberRow("p2", "Mira")}), "Alder"});
    enter(std::move(s));
    showTab(1);
    ASSERT_TRUE(members());
    EXPECT_EQ(members()->mailAction(), kestoria::GroupMemberView::MailAction::None);
    tapCell(*members()->grid(), 0);
    EXPECT_EQ(label(members()->mailBtn()), "Guild Mail");
    EXPECT_TRUE(members()->mailBtn()->enabled());
    EXPECT_EQ(label(members()->messageBtn()), "Message");
    tapCell(*members()->grid(), 1);
    EXPECT_EQ(label(members()->mailBtn()), "Kick");
    EXPECT_FALSE(members()->mailBtn()->enabled());  // [5] false
    EXPECT_EQ(label(members()->messageBtn()), "Hand Over");
    EXPECT_EQ(text(*members(), "memberLeverTxt"), "Lv:7");

    // With the right to expel, the list without Mira.
    game().push(ScriptPacket(301, 5, {true, "", false, "", 0, true, Value::array({memberRow("p1", "Alder")}), "Alder"}));
    pump();
    EXPECT_EQ(members()->currentMember()->memberName, "Mira");
    EXPECT_EQ(members()->members().size(), 1u);
}

TEST_F(GuildTest, ExpelAsksThenSendsTheNumberAndReloads) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 5)
        .send(301, 5, {true, "", false, "", 0, true,
                       Value::array({memberRow("p1", "Alder"), memberRow("p2", "Mira")}), "Alder"});
    enter(std::move(s));
    showTab(1);
    tapCell(*members()->grid(), 1);
    clear();
    tap(members()->mailBtn());
    EXPECT_TRUE(sent(301, 19).empty());
    answerYes();
    ASSERT_EQ(sent(301, 19).size(), 1u);
    EXPECT_NE(sent(301, 19).front().find("p2"), std::string::npos);
    EXPECT_EQ(sent(301, 5).size(), 1u);
    // The panel still shows the member; the button asks again for the same number.
    EXPECT_EQ(text(*members(), "memberNameTxt"), "Mira");
    clear();
    tap(members()->mailBtn());
    answerYes();
    ASSERT_EQ(sent(301, 19).size(), 1u);
    EXPECT_NE(sent(301, 19).front().find("p2"), std::string::npos);
}

// A member who does not lead asks for promotion (by [2]) on every row; guild mail opens the
// compose form with no recipient in place of the guild window.
TEST_F(GuildTest, NonLeaderAsksPromotionAndTheLeaderWritesGuildMail) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 5)
        .send(301, 5, {true, "", true, "", 0, true, Value::array({memberRow("p1", "Alder"), memberRow("p2", "Mira")}),
                       "Mira"});
    enter(std::move(s));
    showTab(1);
    for (const int cell : {0, 1}) {
        tapCell(*members()->grid(), cell);
        EXPECT_EQ(label(members()->mailBtn()), "Ask for Promotion") << cell;
        EXPECT_TRUE(members()->mailBtn()->enabled()) << cell;
        EXPECT_EQ(label(members()->messageBtn()), "Message") << cell;
    }
    clear();
    tap(members()->mailBtn());
    EXPECT_EQ(sent(301, 10).size(), 1u);
    EXPECT_EQ(sent(301, 5).size(), 1u);

    // The server makes Alder the leader: guild mail on the own row.
    game().push(ScriptPacket(301, 5, {true, "", true, "", 0, true, Value::array({memberRow("p1", "Alder")}), "Alder"}));
    pump();
    tapCell(*members()->grid(), 0);
    tap(members()->mailBtn());
    auto mail = std::dynamic_pointer_cast<kestoria::MailBaseView>(app().viewController().levelThirdView());
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->currentView(), mail->mailSendView());
    EXPECT_EQ(mail->mailSendView()->toPlayer(), "");
}

// A feature push while the members tab shows brings the window back to the list, which asks
// again; while the list shows, nothing is asked.
TEST_F(GuildTest, FeaturePushReturnsToTheListTab) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 5).send(301, 5, {true, "", false, "", 0, false, Value::array(), "Alder"});
    enter(std::move(s));
    showTab(1);
    clear();
    game().push(ScriptPacket(200, 7, {ALL_GUILD_FEATURES}));
    pump();
    EXPECT_TRUE(list());
    EXPECT_EQ(window()->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(sent(301, 1).size(), 1u);
    clear();
    game().push(ScriptPacket(200, 7, {ALL_GUILD_FEATURES}));
    pump();
    EXPECT_TRUE(sent(301, 1).empty());
}

// The apply words dialog: empty words are sent as empty, and the dialog keeps what was typed.
TEST_F(GuildTest, ApplicationSendsTheWordsAndTheDialogKeepsThem) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array({guildRow("b", "Tobin")})});
    enter(std::move(s));
    tapCell(*list()->grid(), 0);
    EXPECT_EQ(label(list()->applyBtn()), "Apply");
    tap(list()->applyBtn());
    const auto panel = [this]() -> std::shared_ptr<kestoria::BaseView> {
        for (int i = list()->numChildren() - 1; i >= 0; --i) {
            if (auto view = std::dynamic_pointer_cast<kestoria::BaseView>(list()->getChildAt(i))) return view;
        }
        return nullptr;
    };
    ASSERT_TRUE(panel());
    clear();
    ui.tap(*panel()->dis("okBtn"));
    pump();
    ASSERT_EQ(sent(301, 3).size(), 1u);
    EXPECT_EQ(sent(301, 1).size(), 1u);
    tap(list()->applyBtn());
    auto shown = panel();
    shown->dis<platform::TextField>("contentTxt")->typeText("let me in");
    clear();
    ui.tap(*shown->dis("okBtn"));
    pump();
    ASSERT_EQ(sent(301, 3).size(), 1u);
    EXPECT_NE(sent(301, 3).front().find("let me in"), std::string::npos);
    tap(list()->applyBtn());
    EXPECT_EQ(ui.textOf(*panel()->dis("contentTxt")), "let me in");
}

// Applicants: without the right to accept, only refusing is possible; an answered applicant
// stays on the panel after the list reloads; a failed list blanks the panel.
TEST_F(GuildTest, ApplicantsFollowTheMayAcceptFlagAndAFailedListBlanks) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 8).send(301, 8, {true, "", false,
                                    Value::array({Value::array({501, "Wren", "", 9, "Squire", "", 0, 0, "<b>hi</b>"}),
                                                  Value::array({502, "Brann", "", 14, "Knight", "", 0, 0, ""})})});
    s.game.on(301, 17).send(301, 17, {true, ""});
    enter(std::move(s));
    showTab(3);
    ASSERT_TRUE(applicants());
    EXPECT_FALSE(applicants()->acceptBtn()->enabled());
    for (const int cell : {0, 1, 0}) {
        tapCell(*applicants()->grid(), cell);
        EXPECT_FALSE(applicants()->acceptBtn()->enabled()) << cell;
        EXPECT_TRUE(applicants()->refuseBtn()->enabled()) << cell;
    }
    EXPECT_EQ(text(*applicants(), "infoTxt"), "<b>hi</b>");  // the words as typed
    EXPECT_EQ(text(*applicants(), "memberLeverTxt"), "Lv:9");
    clear();
    tap(applicants()->acceptBtn());
    EXPECT_TRUE(sent(301, 4).empty());
    tap(applicants()->refuseBtn());
    ASSERT_EQ(sent(301, 17).size(), 1u);
    EXPECT_NE(sent(301, 17).front().find("501"), std::string::npos);
    EXPECT_EQ(sent(301, 8).size(), 1u);
    EXPECT_EQ(applicants()->currentApplicant()->applyPlayerNumber, 501);

    game().push(ScriptPacket(301, 8, {false, "closed"}));
    pump();
    EXPECT_EQ(alert(), "closed");
    EXPECT_EQ(applicants()->currentApplicant(), nullptr);
    EXPECT_EQ(text(*applicants(), "memberNameTxt"), "");
    EXPECT_EQ(text(*applicants(), "memberLeverTxt"), "Lv:");
    EXPECT_FALSE(applicants()->refuseBtn()->enabled());
    EXPECT_EQ(applicants()->applicants().size(), 2u);
}

}  // namespace

namespace {

// Twenty guilds named G0 to G19: the grid holds five columns of four rows, so a guild stands in
// column i mod 5, four columns a page.
class GuildSearchTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        Scenario s = scenario();
        Value rows = Value::array();
        for (int i = 0; i < 20; ++i) rows.push(guildRow(std::to_string(i), "Mira"));
        s.game.on(301, 1).send(301, 1, {true, "", rows});
        enter(std::move(s));
        ASSERT_EQ(list()->guilds().size(), 20u);
    }
    void search(std::string_view name) {
        tap(list()->searchBtn());
        auto dialog = list()->searchDialog();
        ASSERT_TRUE(dialog && dialog->parent());
        auto input = dialog->dis<platform::TextField>("inputTxt");
        input->setText("");
        ui.tap(*input);
        ui.typeKeys(name);
        ui.tap(*dialog->dis("searchBtn"));
        pump();
    }
    [[nodiscard]] std::string alertText() const {
        auto* field = kestoria::AlertController::Instance()->messageField();
        return field && kestoria::AlertController::Instance()->parent() ? ui.textOf(*field) : std::string();
    }
};

}  // namespace

// A hit turns the grid to the guild's page and highlights it; the panel stays as it was.
TEST_F(GuildSearchTest, SearchTurnsToThePageOfTheColumnAndSelects) {
    const std::vector<std::pair<std::string, int>> cases{{"G17", 1}, {"G4", 2}, {"G0", 1}, {"G19", 2}};
    for (const auto& [name, page] : cases) {
        search(name);
        const int index = std::stoi(name.substr(1));
        EXPECT_EQ(list()->searchDialog()->getIndex(), index) << name;
        EXPECT_FALSE(list()->searchDialog()->parent()) << name;
        EXPECT_EQ(list()->grid()->currentPage(), page) << name;
        EXPECT_EQ(list()->selectedIndex(), index) << name;
        EXPECT_EQ(text(*list(), "cropsNameTxt"), "") << name;
    }
    EXPECT_EQ(kestoria::JoinGroupView::searchPage(3, 0), 1);
}

// Refused names alert and keep the dialog; an unknown one says so and changes nothing.
TEST_F(GuildSearchTest, SearchRefusesBadNamesAndReportsMisses) {
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", "Please enter a guild name."},
        {"a b", "A guild name has 1 to 12 characters: letters, digits or underscores."},
        {"<G1>", "A guild name has 1 to 12 characters: letters, digits or underscores."},
        {"\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7",  // width 14
         "A guild name has 1 to 12 characters: letters, digits or underscores."},
    };
    for (const auto& [name, message] : refused) {
        search(name);
        EXPECT_EQ(alertText(), message) << name;
        EXPECT_TRUE(list()->searchDialog()->parent()) << name;
        kestoria::AlertController::Instance()->hide();
    }
    list()->searchDialog()->hide();
    search("g17");  // case counts
    EXPECT_EQ(list()->searchDialog()->getIndex(), -1);
    EXPECT_EQ(box(), "No guild with that name was found.");
    EXPECT_EQ(list()->selectedIndex(), 0);
    EXPECT_EQ(list()->grid()->currentPage(), 1);
}

// Founding: the name and the picked emblem go out and the dialog closes; the success names the
// player's guild by what was sent, even when the box changed since; too wide a name is refused.
TEST_F(GuildTest, FoundingSendsTheNameAndEmblemAndTakesTheSentName) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    enter(std::move(s));
    tap(list()->createBtn());
    auto dialog = list()->createDialog();
    ASSERT_TRUE(dialog && dialog->parent());
    EXPECT_EQ(dialog->emblem(), "8004,0001");
    auto input = dialog->dis<platform::TextField>("inputTxt");
    auto found = [&](std::string_view name) {
        input->setText("");
        ui.tap(*input);
        ui.typeKeys(name);
        clear();
        ui.tap(*dialog->dis("createBtn"));
        pump();
    };
    auto* field = kestoria::AlertController::Instance()->messageField();

    found("");
    EXPECT_EQ(ui.textOf(*field), "Please enter a guild name.");
    kestoria::AlertController::Instance()->hide();
    found("\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7" "a");  // width 13
    EXPECT_EQ(ui.textOf(*field), "A guild name has 1 to 12 characters: letters, digits or underscores.");
    EXPECT_TRUE(sent(301, 2).empty());
    EXPECT_TRUE(dialog->parent());
    kestoria::AlertController::Instance()->hide();

    ui.tap(*dialog->emblems()->seats()[2]->skin());
    pump();
    EXPECT_EQ(dialog->emblem(), "8004,0003");
    found("a<b>c");  // the box takes no markup characters
    EXPECT_FALSE(dialog->parent());
    ASSERT_EQ(sent(301, 2).size(), 1u);
    const std::string request = sent(301, 2).front();
    EXPECT_NE(request.find("abc"), std::string::npos);
    EXPECT_NE(request.find("8004,0003"), std::string::npos);

    // The box changes before the reply; closing kept it, and the success takes "abc".
    input->setText("other");
    game().push(ScriptPacket(301, 2, {true, ""}));
    pump();
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().guildName, "abc");
    EXPECT_EQ(sent(301, 1).size(), 1u);

    clear();
    game().push(ScriptPacket(301, 2, {false, "Name taken"}));
    pump();
    EXPECT_EQ(box(), "Name taken");
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().guildName, "abc");
    EXPECT_TRUE(sent(301, 1).empty());
}

namespace {

// The intro reply: the guild led by `leader`, its emblem upgradable or not.
std::vector<testsupport::ScriptField> introReply(const std::string& leader, bool upgradable = true) {
    return {true, "", "Oakshield", "Alder", "2026-11-02", 0, 3, 11, "8004,0002", "Raise it <b>now</b>",
                         upgradable, leader, "", "", "", "", "Feast <on> Sundays"};
}

std::string wide(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\xE5\xA4\xA7";
    return text;
}

}  // namespace

// The leader's notice is measured before it goes: 100 wide characters (200) are refused, 60 (120)
// are sent and the details asked for again; a member sees neither leader button.
TEST_F(GuildTest, IntroSendsNoticesUpToTheWidthLimitAndShowsLeaderButtons) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 7).send(301, 7, introReply("Alder"));
    s.game.on(301, 20).send(301, 20, {true, ""});
    enter(std::move(s));
    showTab(4);
    auto intro = std::dynamic_pointer_cast<kestoria::GroupInfoView>(window()->currentView());
    ASSERT_TRUE(intro);
    EXPECT_EQ(text(*intro, "labelTxt"), "Oakshield");
    EXPECT_EQ(text(*intro, "messageScanTxt"), "Feast <on> Sundays");
    EXPECT_EQ(text(*intro, "upgradeCropsDescriptTxt"), "Raise it now");
    ASSERT_TRUE(intro->editBtn()->skin()->visible());
    EXPECT_TRUE(intro->disbandBtn()->skin()->visible());
    EXPECT_TRUE(intro->upgradeBtn()->enabled());

    tap(intro->editBtn());
    auto dialog = intro->noticeDialog();
    ASSERT_TRUE(dialog && dialog->parent());
    EXPECT_EQ(dialog->contentMessage(), "");
    auto content = dialog->dis<platform::TextField>("contentTxt");
    ui.tap(*content);
    ui.typeKeys(wide(100));
    clear();
    ui.tap(*dialog->dis("okBtn"));
    pump();
    EXPECT_TRUE(sent(301, 20).empty());
    EXPECT_EQ(ui.textOf(*kestoria::AlertController::Instance()->messageField()),
              "The notice may not be longer than 120 characters.");
    kestoria::AlertController::Instance()->hide();

    tap(intro->editBtn());
    EXPECT_EQ(dialog->contentMessage(), wide(100));  // kept for the next showing
    content->setText(wide(60));
    ui.tap(*dialog->dis("okBtn"));
    pump();
    ASSERT_EQ(sent(301, 20).size(), 1u);
    EXPECT_NE(sent(301, 20).front().find(wide(60)), std::string::npos);
    EXPECT_EQ(sent(301, 7).size(), 1u);

    // Another member leads now: the next reply hides the leader's buttons.
    game().push(ScriptPacket(301, 7, introReply("Mira", false)));
    pump();
    EXPECT_FALSE(intro->editBtn()->skin()->visible());
    EXPECT_FALSE(intro->disbandBtn()->skin()->visible());
    EXPECT_FALSE(intro->upgradeBtn()->enabled());
}

// A disband empties the guild name at once, asks for the details, and a second later for the
// guild list, even when the window has been closed in between.
TEST_F(GuildTest, DisbandAsksForTheListAfterASecondEvenWithTheWindowClosed) {
    Scenario s = scenario();
    s.game.on(301, 1).send(301, 1, {true, "", Value::array()});
    s.game.on(301, 7).send(301, 7, introReply("Alder"));
    s.game.on(301, 21).send(301, 21, {true, ""});
    enter(std::move(s));
    kestoria::ModelLocator::Instance().playerProxy().guildName = "Oakshield";
    showTab(4);
    auto intro = std::dynamic_pointer_cast<kestoria::GroupInfoView>(window()->currentView());
    ASSERT_TRUE(intro);
    tap(intro->disbandBtn());
    EXPECT_EQ(ui.textOf(*kestoria::AlertController::Instance()->messageField()),
              "Are you sure you want to disband your guild?");
    clear();
    answerYes();
    EXPECT_EQ(sent(301, 21).size(), 1u);
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().guildName, "");
    EXPECT_EQ(sent(301, 7).size(), 1u);
    // A failed details reply empties the panel; the leader's buttons stay, disabled.
    game().push(ScriptPacket(301, 7, {false, ""}));
    pump();
    EXPECT_EQ(text(*intro, "labelTxt"), "");
    EXPECT_TRUE(intro->disbandBtn()->skin()->visible());
    EXPECT_FALSE(intro->disbandBtn()->enabled());
    EXPECT_FALSE(intro->editBtn()->enabled());
    EXPECT_FALSE(intro->info());

    app().viewController().setLevelThirdView(nullptr);
    pump();
    EXPECT_TRUE(sent(301, 1).empty());
    advance(kestoria::GroupInfoView::LIST_DELAY_MS);
    pump();
    EXPECT_EQ(sent(301, 1).size(), 1u);
}
