#include "views/term/TermView.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/PlayerProxy.h"
#include "models/term/TermDataProxy.h"
#include "support/ReplyTable.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/conquest/ConquestTest.h"
#include "views/fight/FightTerm.h"
#include "views/term/CreateTeamPanel.h"
#include "views/term/MemberItemRender.h"
#include "views/term/TermInfoPanel.h"

namespace conquesttest {
namespace {

using kestoria::CreateTeamPanel;
using kestoria::TermInfoPanel;
using kestoria::TermView;
using testsupport::row;
using testsupport::ScriptPacket;
using testsupport::table;
using Names = std::vector<std::string>;

constexpr const char* NPC = "5102,0001";

// The group's facts with its team limit, players "2~5".
std::vector<ScriptField> group(const std::string& goupLimit, const std::string& players = "2~5") {
    return {true, "", "6102,0001", "Garrison", players, 120, 6, 3, "Iron Helm", "7004,0004", 20, 14, goupLimit};
}
Value team(const std::string& id, const std::string& creator, int nation, const std::string& guild, int level = 10) {
    return row({id, creator, nation, guild, level, 2, 5});
}
// A member push: whether the player leads, then [id, name, level, full] rows.
ScriptPacket members(bool leader, Value rows) { return ScriptPacket(202, 22, {leader, std::move(rows)}); }

// The conquest map's team NPC, its card and the lobby its Attack opens; the player is Alder.
class TermViewTest : public ConquestTest {
protected:
    static Scenario lobby(const std::string& goupLimit = "0") {
        Scenario s = scenario();
        s.game.on(202, 19).send(202, 19, group(goupLimit));
        s.game.on(202, 20).send(202, 20, {true, "", table({team("T1", "Brann", 0, ""), team("T2", "Mira", -1, "Oakshield", 15),
                                                            team("T3", "Alder", -1, "", 0)})});
        return s;
    }
    void openLobby() {
        kestoria::ModelLocator::Instance().playerProxy().Nickname = "Alder";
        open();
        tapNpc("N_5102_0001");
        tap(card(), "takeBtn");
        clear();
    }
    [[nodiscard]] std::shared_ptr<TermView> view() const {
        return std::dynamic_pointer_cast<TermView>(kestoria::PopWiewController::Instance().currView());
    }
    [[nodiscard]] CreateTeamPanel& browser() const { return *view()->createPanel(); }
    [[nodiscard]] TermInfoPanel& roster() const { return *view()->infoPanel(); }
    [[nodiscard]] std::vector<bool> createEnabled() const {
        std::vector<bool> on;
        for (std::size_t i = 0; i < 3; ++i) on.push_back(browser().createButton(i)->enabled());
        return on;
    }
    [[nodiscard]] bool browsing() const {
        return browser().skin()->visible() && view()->dis("closeBtn")->visible() && !roster().skin()->visible();
    }
    [[nodiscard]] bool inTeam() const {
        return !browser().skin()->visible() && !view()->dis("closeBtn")->visible() && roster().skin()->visible();
    }
    void tapCreate(int n) {
        ui.tap(*browser().createButton(static_cast<std::size_t>(n - 1))->skin());
        pump();
    }
    void tapTeam(std::size_t i) {
        ui.tap(*browser().list()->seats().at(i)->skin());
        pump();
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> rosterPart(std::string_view name) const {
        return roster().skin()->getChildByName(name);
    }
    [[nodiscard]] kestoria::MemberItemRender& member(std::size_t i) const {
        return dynamic_cast<kestoria::MemberItemRender&>(*roster().list()->seats().at(i));
    }
    void push(const ScriptPacket& packet) {
        game().push(packet);
        pump();
    }
};

// The facts of the group, and the create buttons and limit text its team limit gives: "1" and
// "2" leave the buttons before them disabled, a limit that is no number or is missing enables
// all three and names none.
TEST_F(TermViewTest, TheGroupsTeamLimitEnablesTheCreateButtonsItAllows) {
    const struct {
        std::vector<ScriptField> reply;
        std::vector<bool> enabled;
        std::string requires_;
    } cases[] = {{group("1"), {false, true, true}, "Team Limit: Faction team"},
                 {group("2"), {false, false, true}, "Team Limit: Guild team"},
                 {group("x"), {true, true, true}, "Team Limit: "},
                 {{true, "", "6102,0001", "Garrison", "2~5"}, {true, true, true}, "Team Limit: "},
                 {group("0"), {true, true, true}, "Team Limit: Any team"}};
    Scenario s = scenario();
    for (const auto& c : cases) s.game.on(202, 19).times(1).send(202, 19, c.reply);
    s.game.on(202, 19).send(202, 19, group("0"));
    s.game.on(202, 20).send(202, 20, {true, "", table({})});
    enter(std::move(s));
    for (const auto& c : cases) {
        openLobby();
        EXPECT_EQ(createEnabled(), c.enabled) << c.requires_;
        EXPECT_EQ(text(*view(), "s_requires"), c.requires_);
        ui.tap(*view()->dis("closeBtn"));
        pump();
        EXPECT_EQ(view(), nullptr);
    }
    openLobby();
    EXPECT_EQ(text(*view(), "s_enemy"), "Enemy: Garrison");
    EXPECT_EQ(text(*view(), "s_players"), "Players: 2~5");
    EXPECT_EQ(text(*view(), "s_drops"), "Drops: Iron Helm");
    EXPECT_EQ(text(*view(), "s_enemyLv"), "Enemy Level: 14");
}

// Each team row: the creator, then the faction with a comma, else the guild, else nothing,
// before the minimum level, then the members; names show as typed.
TEST_F(TermViewTest, TeamRowsShowTheFactionOrTheGuildAndTheMembers) {
    Scenario s = scenario();
    s.game.on(202, 19).send(202, 19, group("0"));
    s.game.on(202, 20).send(202, 20, {true, "", table({team("T1", "<b>Brann</b>", 0, "Ignored"),
                                                        team("T2", "Mira", -1, "Oak & Ash", 15), team("T3", "Tam", -1, "", 0)})});
    enter(std::move(s));
    openLobby();
    const auto& rows = browser().list()->seats();
    ASSERT_EQ(rows.size(), 3u);
    const auto faction = kestoria::Language::getLanguage("2012,23051");
    EXPECT_EQ(rows[0]->label(), "<b>Brann</b>\r" + faction + ", Min. Level: 10\rMembers: 2/5");
    EXPECT_EQ(rows[1]->label(), "Mira\rOak & Ash Min. Level: 15\rMembers: 2/5");
    EXPECT_EQ(rows[2]->label(), "Tam\r Min. Level: 0\rMembers: 2/5");
}

// Create with an empty level field sends [NPC, type, "0"] and disables all three buttons; a
// refusal enables those of the limit again; a success waits for the next team list and then
// shows the roster, as leader when the team is the player's.
TEST_F(TermViewTest, CreatingDisablesTheButtonsAndLeadsToTheRosterAfterTheNextList) {
    Scenario s = lobby("1");
    s.game.on(202, 23).times(1).send(202, 23, {false, "You are in a team already."});
    s.game.on(202, 23).send(202, 23, {true, "", "T3"});
    enter(std::move(s));
    openLobby();
    const auto field = std::dynamic_pointer_cast<platform::TextField>(browser().skin()->getChildByName("txt_input"));
    field->setText("");
    tapCreate(1);
    EXPECT_EQ(sent(202, 23), Names{}) << "a disabled button sends nothing";
    tapCreate(2);
    EXPECT_EQ(alert(), "You are in a team already.");
    EXPECT_EQ(createEnabled(), (std::vector<bool>{false, true, true}));
    closeAlert();
    const auto asked = game().last(202, 23);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->fields.toString(), "5102,0001,2,0");
    EXPECT_TRUE(asked->fields[0].isString());
    EXPECT_EQ(asked->fields[1].type(), Value::Type::Int);
    EXPECT_TRUE(asked->fields[2].isString());
    EXPECT_EQ(ui.textOf(*field), "0");

    clear();
    tapCreate(3);
    EXPECT_EQ(createEnabled(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(requests(), (Names{"202/23", "202/20"}));
    EXPECT_EQ(kestoria::ModelLocator::Instance().termProxy().termId, "T3");
    EXPECT_TRUE(inTeam());
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Disband);
    EXPECT_TRUE(rosterPart("attackBtn")->visible());
}

// The list is asked for on the 11th tick, then every 10, also while the roster shows, whose
// panel the replies leave as it is.
TEST_F(TermViewTest, TheTeamListIsPolledEveryTenTicksWhicheverPanelShows) {
    enter(lobby());
    openLobby();
    std::vector<int> polls;
    for (int tick = 1; tick <= 31; ++tick) {
        advance(1000);
        if (tick == 15) {
            tapTeam(0);
            push(ScriptPacket(202, 21, {true, ""}));
        }
        if (!sent(202, 20).empty()) polls.push_back(tick);
        clear();
    }
    EXPECT_EQ(polls, (std::vector<int>{11, 21, 31}));
    EXPECT_TRUE(inTeam());
}

// The roster: members out of the group's size, the leader's controls (none on the leader's own
// row, the ends disabled), the "full" marker; a row takes one tap per drawing; up, down and
// kick send at once.
TEST_F(TermViewTest, TheLeadersRosterMovesAndKicksMembersOneTapPerDrawing) {
    Scenario s = lobby();
    s.game.on(202, 23).send(202, 23, {true, "", "T3"});
    enter(std::move(s));
    openLobby();
    tapCreate(1);
    push(members(true, table({row({1, "Alder", 12, false})})));
    EXPECT_EQ(ui.textOf(*rosterPart("txt_info")), "Members: 1/5");
    EXPECT_FALSE(member(0).upBtn()->enabled());
    EXPECT_FALSE(member(0).downBtn()->enabled());
    EXPECT_FALSE(member(0).skin()->getChildByName("kickBtn")->visible());

    push(members(true, table({row({1, "Alder", 12, false}), row({2, "Bryn", 9, true}), row({3, "Cade", 11, false})})));
    EXPECT_EQ(ui.textOf(*rosterPart("txt_info")), "Members: 3/5");
    EXPECT_EQ(member(1).label(), "Bryn    Lv.9");
    EXPECT_TRUE(member(1).skin()->getChildByName("kickBtn")->visible());
    EXPECT_TRUE(member(1).skin()->getChildByName("fullBtn")->visible());
    EXPECT_FALSE(member(2).skin()->getChildByName("fullBtn")->visible());
    EXPECT_TRUE(member(1).upBtn()->enabled());
    EXPECT_FALSE(member(2).downBtn()->enabled());

    clear();
    ui.tap(*member(1).skin()->getChildByName("labelTxt"));
    ui.tap(*member(1).upBtn()->skin());
    pump();
    EXPECT_EQ(sent(202, 27), Names{}) << "the name took the row's one tap";
    push(members(true, table({row({1, "Alder", 12, false}), row({2, "Bryn", 9, true}), row({3, "Cade", 11, false})})));
    ui.tap(*member(1).upBtn()->skin());
    ui.tap(*member(2).upBtn()->skin());
    ui.tap(*member(1).skin()->getChildByName("kickBtn"));
    pump();
    EXPECT_EQ(sent(202, 27), (Names{"T3,2,true", "T3,3,true"}));
    EXPECT_EQ(sent(202, 26), Names{}) << "row 2 had had its tap";
    push(members(true, table({row({1, "Alder", 12, false}), row({2, "Bryn", 9, true}), row({3, "Cade", 11, false})})));
    ui.tap(*member(1).downBtn()->skin());
    ui.tap(*member(2).skin()->getChildByName("kickBtn"));
    pump();
    EXPECT_EQ(sent(202, 27).back(), "T3,2,false");
    EXPECT_EQ(sent(202, 26), Names{"T3,3"});

    // A member's roster has no controls; a group size without "~" is the size itself.
    push(members(false, table({row({1, "Alder", 12, false}), row({2, "Bryn", 9, false})})));
    EXPECT_FALSE(member(1).upBtn()->skin()->visible());
    EXPECT_FALSE(member(1).skin()->getChildByName("kickBtn")->visible());
    EXPECT_EQ(TermInfoPanel::teamSize("4"), "4");
}

// A team missing from the last team list: the roster follows the last member push's leader
// flag.
TEST_F(TermViewTest, ATeamMissingFromTheListFollowsTheMemberPushsLeaderFlag) {
    Scenario s = lobby();
    s.game.on(202, 23).send(ScriptPacket(202, 23, {true, "", "T9"}));
    s.game.on(202, 25).send(202, 25, {true, ""});
    enter(std::move(s));
    openLobby();
    push(members(true, table({row({1, "Alder", 12, false})})));
    tapCreate(1);
    EXPECT_TRUE(inTeam());
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Disband);
    ui.tap(*rosterPart("disbondBtn"));
    pump();
    push(members(false, table({row({1, "Alder", 12, false})})));
    tapCreate(1);
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Exit);
}

// Joining: every tap on a team row asks; the success shows the roster as a member (Exit, no
// Attack); Exit and being put out lead back to the browse panel with its buttons as they were;
// the leader's Disband leads back, enables the buttons and asks for the list again.
TEST_F(TermViewTest, JoinExitOutAndDisbandMoveBetweenThePanels) {
    Scenario s = lobby("2");
    s.game.on(202, 21).times(1);  // the first join goes unanswered
    s.game.on(202, 21).send(202, 21, {true, ""});
    s.game.on(202, 24).send(202, 24, {true, ""});
    s.game.on(202, 25).send(202, 25, {true, ""});
    s.game.on(202, 23).send(202, 23, {true, "", "T3"});
    enter(std::move(s));
    openLobby();
    EXPECT_TRUE(browsing());
    tapTeam(0);
    EXPECT_TRUE(browsing());
    tapTeam(0);
    EXPECT_EQ(sent(202, 21), (Names{"5102,0001,T1", "5102,0001,T1"}));
    EXPECT_TRUE(inTeam());
    EXPECT_EQ(kestoria::ModelLocator::Instance().termProxy().termId, "T1");
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Exit);
    EXPECT_FALSE(rosterPart("attackBtn")->visible());
    ui.tap(*rosterPart("disbondBtn"));
    pump();
    EXPECT_EQ(sent(202, 24), Names{"T1"});
    EXPECT_TRUE(browsing());

    tapTeam(1);
    push(ScriptPacket(202, 30, {}));
    EXPECT_TRUE(browsing());
    EXPECT_EQ(createEnabled(), (std::vector<bool>{false, false, true}));

    tapCreate(3);
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Disband);
    clear();
    ui.tap(*rosterPart("disbondBtn"));
    pump();
    EXPECT_EQ(sent(202, 25), Names{"T3"});
    EXPECT_TRUE(browsing());
    EXPECT_EQ(createEnabled(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(sent(202, 20), Names{NPC});
}

// The battle's record closes the lobby and opens the team-battle screen without a waiting room;
// the close button closes the lobby.
TEST_F(TermViewTest, TheRecordOpensTheBattleAndCloseClosesTheLobby) {
    Scenario s = lobby();
    s.game.on(202, 23).send(202, 23, {true, "", "T3"});
    s.game.on(202, 28).send(ScriptPacket(202, 28, {true, ""}));
    enter(std::move(s));
    openLobby();
    ui.tap(*view()->dis("closeBtn"));
    pump();
    EXPECT_EQ(view(), nullptr);

    openLobby();
    tapCreate(1);
    const std::weak_ptr<TermView> lobbyView = view();
    ui.tap(*rosterPart("attackBtn"));
    pump();
    EXPECT_EQ(sent(202, 28), Names{"T3"});
    push(ScriptPacket(202, 29, {table({row({"A1", "Alder", "4012,0001", table({})})}), table({}), table({}), "1", ""}));
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(lobbyView.lock() ? lobbyView.lock()->dis() : nullptr, nullptr);
    const auto* battle = dynamic_cast<kestoria::FightTerm*>(app().viewController().levelFirstView().get());
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->waiting());
    EXPECT_FALSE(battle->hasWaitingRoom());
}

}  // namespace
}  // namespace conquesttest

namespace conquesttest {
namespace {

// The demo scenario's team NPC, as the README's run command shows it: its lobby with two teams,
// a new team led by the player with two members in, Attack, the battle to the defenders' end
// title, and Back to the conquest map.
TEST_F(TermViewTest, TheDemosTeamNpcRunsFromTheLobbyToTheConquestMap) {
    AppFixture::enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    openLobby();
    EXPECT_EQ(browser().list()->seats().size(), 2u);
    tapCreate(1);
    EXPECT_TRUE(inTeam());
    EXPECT_EQ(roster().state(), TermInfoPanel::State::Disband);
    EXPECT_EQ(ui.textOf(*rosterPart("txt_info")), "Members: 3/5");
    ui.tap(*rosterPart("attackBtn"));
    pump();
    auto* battle = dynamic_cast<kestoria::FightTerm*>(app().viewController().levelFirstView().get());
    ASSERT_NE(battle, nullptr);
    const auto replay = battle->dis("button_replay");
    for (int ms = 0; ms < 120000 && !replay->visible(); ms += 100) advance(100);
    advance(1500);
    const auto title = std::dynamic_pointer_cast<platform::MovieClip>(battle->effect()->getChildByName("title_mc"));
    EXPECT_EQ(title->currentLabel(), "defend");
    clear();
    ui.tap(*battle->dis("button_close"));
    pump();
    EXPECT_EQ(sent(202, 4), Names{""}) << "the demo's player is in no chapter yet";
    EXPECT_NE(map(), nullptr);
}

}  // namespace
}  // namespace conquesttest
