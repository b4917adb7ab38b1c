#include "views/fight/FightTerm.h"

#include "views/fight/FightTermTest.h"
#include "views/fight/FightWaitingView.h"
#include "views/fight/term/Army.h"
#include "views/fight/term/FightScene.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"

#include <algorithm>
#include <map>

namespace fighttermtest {
namespace {

using kestoria::FightTerm;

constexpr int START_EFFECT_MS = 1600;  // the start effect's 45 frames
constexpr int END_EFFECT_MS = 1400;    // the end title's 38 frames

class FightTermBattleTest : public FightTermTest {
protected:
    // A team NPC battle of the record, as the lobby opens it.
    void openBattle(const ScriptPacket& packet) {
        game().push(packet);
        pump();
        app().viewController().showFightTerm();
        pump();
        ASSERT_NE(screen(), nullptr);
    }
    // The scenario with a region war's room of the attackers' and defenders' names.
    static Scenario war(const Names& atts, const Names& defs) {
        Value a = Value::array(), d = Value::array();
        int id = 100;
        for (const auto& n : atts) a.push(row({++id, n, -1, -1}));
        for (const auto& n : defs) d.push(row({++id, n, -1, -1}));
        Scenario s = scenario();
        std::vector<ScriptField> room{true, "", ScriptField::now(60000), "Red", "Blue", 0, 1, 0, 0,
                                      false, false, false, false, 10, 20, false, a, d};
        s.game.on(302, 1).send(ScriptPacket(302, 1, std::move(room)));
        return s;
    }
    // The region war's shortcut on the head-up display.
    void openWar() {
        ui.tap(*app().viewController().levelFirstView()->dis("aciton2"));
        pump();
        ASSERT_NE(screen(), nullptr);
    }
    [[nodiscard]] bool visible(std::string_view button) const { return shown(*screen(), button); }
    // Plays on until the end title or Replay shows, 100 ms at a time, `watch` after each step.
    void playToEnd(const std::function<void()>& watch = {}) {
        for (int ms = 0; ms < 120000 && !visible("button_replay"); ms += 100) {
            advance(100);
            if (watch) watch();
        }
        ASSERT_TRUE(visible("button_replay"));
    }
    [[nodiscard]] Names lane(std::size_t i) const {
        Names ids;
        for (const auto& army : screen()->sceneArmyList().at(i)) ids.push_back(army->Id);
        return ids;
    }
};

// When the war's record arrives the room goes (kept), each side lists at most 12 armies, and a
// join that still comes no longer changes the lists; a team NPC battle lists up to 50.
TEST_F(FightTermBattleTest, AWarsBattleListsTwelveArmiesASideAndATeamBattleFifty) {
    begin(war({"Alder", "Bryn"}, {"Cade"}));
    openWar();
    EXPECT_EQ(attackers(), (Names{"Alder", "Bryn"}));
    game().push(record(armies("A", 20), armies("D", 2), duels(1)));
    pump();
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->hasWaitingRoom());
    EXPECT_EQ(screen()->waitingInfo().parent(), nullptr);
    const auto seated = attackers();
    ASSERT_EQ(seated.size(), 12u);
    EXPECT_EQ(seated.back(), "A-army 12");
    EXPECT_EQ(defenders(), (Names{"D-army 1", "D-army 2"}));
    EXPECT_FALSE(shown(*screen(), "s_1_13"));
    game().push(ScriptPacket(302, 2, {1, 0, 150, "Late", 0, 0}));
    pump();
    EXPECT_EQ(attackers().size(), 12u);
    EXPECT_EQ(attackers().front(), "A-army 1");

    openBattle(record(armies("A", 60), armies("D", 1), duels(1)));
    EXPECT_EQ(attackers().size(), 50u);
}

// An army leaves its side list as it walks into its lane, not when it leaves the lane.
TEST_F(FightTermBattleTest, AnArmyLeavesItsListAsItEntersItsLane) {
    begin(scenario());
    openBattle(record(armies("A", 2), armies("D", 2), duels(2)));
    EXPECT_EQ(attackers(), (Names{"A-army 1", "A-army 2"}));
    EXPECT_FALSE(visible("button_skip"));
    advance(START_EFFECT_MS + 100);
    EXPECT_TRUE(visible("button_skip"));
    EXPECT_EQ(attackers(), (Names{"A-army 2"}));
    EXPECT_EQ(defenders(), (Names{"D-army 1", "D-army 2"}));
    playToEnd();
    EXPECT_EQ(attackers(), Names{});
    EXPECT_EQ(defenders(), Names{});
}

// Two lane changes, into lanes 1 and 3: the armies join those lanes while the battle plays, and
// after the end title every lane holds its starting armies again; Replay plays the same.
TEST_F(FightTermBattleTest, LaneChangesAreUndoneAtTheEndAndReplayPlaysTheSame) {
    begin(scenario());
    Value actions = duels(4);
    for (const auto& a : {act("A1", CHANGE, "0:1"), act("A3", CHANGE, "2:3")}) actions.push(a);
    openBattle(record(armies("A", 4), armies("D", 4), actions));
    const Names lane1{"A2", "D2"}, lane3{"A4", "D4"};
    EXPECT_EQ(lane(1), lane1);
    for (int round = 0; round < 2; ++round) {
        std::size_t most1 = 0, most3 = 0;
        playToEnd([&] {
            most1 = std::max(most1, lane(1).size());
            most3 = std::max(most3, lane(3).size());
        });
        EXPECT_EQ(most1, 3u) << round;
        EXPECT_EQ(most3, 3u) << round;
        EXPECT_EQ(lane(1), lane1) << round;
        EXPECT_EQ(lane(3), lane3) << round;
        EXPECT_EQ(lane(0), (Names{"A1", "D1"})) << round;
        EXPECT_EQ(endTitle(), "atteck");
        tap(*screen(), "button_replay");
        EXPECT_FALSE(visible("button_replay"));
        EXPECT_FALSE(visible("button_close"));
        EXPECT_EQ(attackers().size(), 4u) << "the side lists start full again";
    }
}

// Skip during the playback ends every lane and shows the end title with the reward, Replay and
// Back; Replay then plays the same record from the start.
TEST_F(FightTermBattleTest, SkipEndsTheBattleAndReplayPlaysItFromTheStart) {
    begin(scenario());
    openBattle(record(armies("A", 3), armies("D", 3), duels(3), "2", "Merit +40"));
    advance(START_EFFECT_MS + 3000);
    tap(*screen(), "button_skip");
    EXPECT_FALSE(visible("button_skip"));
    for (const auto& scene : screen()->factory()->fightScenes()) EXPECT_TRUE(scene->isOver());
    advance(END_EFFECT_MS);
    EXPECT_EQ(endTitle(), "defend");
    EXPECT_EQ(ui.textOf(*ui.get(*screen()->effect(), "gainTxt")), "Merit +40");
    EXPECT_TRUE(visible("button_replay"));
    EXPECT_TRUE(visible("button_close"));
    advance(3000);
    EXPECT_EQ(screen()->effect()->currentFrame(), FightTerm::WIN_FRAME) << "the end title stays";

    // A later record is not this battle's: Replay plays the one it was set up with.
    game().push(record(armies("X", 1), armies("Y", 1), duels(1), "1"));
    pump();
    tap(*screen(), "button_replay");
    EXPECT_EQ(ui.textOf(*ui.get(*screen()->effect(), "gainTxt")), "");
    EXPECT_EQ(attackers(), (Names{"A-army 1", "A-army 2", "A-army 3"}));
    advance(START_EFFECT_MS + 100);
    EXPECT_TRUE(visible("button_skip"));
    EXPECT_EQ(attackers().size(), 2u);
    playToEnd();
    EXPECT_EQ(endTitle(), "defend");
    advance(3000);
    EXPECT_FALSE(clock.framePulseRunning()) << "nothing moves behind the end title";
}

// The end by outcome: "1" and "2" their titles, any other Replay and Back without one; a
// record without lanes has the usual end right after the start effect.
TEST_F(FightTermBattleTest, TheOutcomeChoosesTheEndTitleAndEveryEndOffersAWayOff) {
    begin(scenario());
    const struct {
        std::string outcome;
        int lanes;
        std::string title;
    } cases[] = {{"1", 1, "atteck"}, {"2", 1, "defend"}, {"3", 1, ""}, {"1", 0, "atteck"}};
    for (const auto& c : cases) {
        openBattle(record(armies("A", c.lanes), armies("D", c.lanes), duels(c.lanes), c.outcome));
        playToEnd();
        advance(END_EFFECT_MS);
        EXPECT_EQ(endTitle(), c.title) << c.outcome << " " << c.lanes;
        EXPECT_TRUE(visible("button_close")) << c.outcome << " " << c.lanes;
        EXPECT_FALSE(visible("button_skip")) << c.outcome << " " << c.lanes;
    }
}

// Back after a team NPC battle: the head-up display and the conquest map asked for; after a
// war: the city.
TEST_F(FightTermBattleTest, BackLeadsToTheConquestMapOrAfterAWarToTheCity) {
    begin(war({"Alder"}, {"Cade"}));
    openBattle(record(armies("A", 1), armies("D", 1), Value::array(), "1"));
    playToEnd();
    tap(*screen(), "button_close");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    EXPECT_EQ(sent(202, 4), Names{"5001,0002"});

    openWar();
    game().push(record(armies("A", 1), armies("D", 1), Value::array(), "2"));
    pump();
    playToEnd();
    clear();
    tap(*screen(), "button_close");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(app().viewController().levelSecondView().get()), nullptr);
    EXPECT_EQ(sent(202, 4), Names{});
}

// Leaving the screen mid-battle stops everything: no lane, army or effect moves afterwards.
TEST_F(FightTermBattleTest, LeavingMidBattleStopsEveryLaneAndTheEffect) {
    begin(scenario());
    openBattle(record(armies("A", 2), armies("D", 2), duels(2)));
    advance(START_EFFECT_MS + 2500);
    const auto scenes = screen()->factory()->fightScenes();
    const auto effect = screen()->effect();
    std::map<const void*, double> at;
    for (const auto& scene : scenes) at[scene.get()] = scene->attArmy().x();
    app().viewController().showMain();
    pump();
    EXPECT_EQ(screen(), nullptr);
    advance(10000);
    for (const auto& scene : scenes) {
        EXPECT_FALSE(scene->running());
        EXPECT_DOUBLE_EQ(scene->attArmy().x(), at[scene.get()]);
    }
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->parent(), nullptr);
}

}  // namespace
}  // namespace fighttermtest

namespace fighttermtest {
namespace {

// The demo scenario's region war, as the README's run command shows it: the shortcut opens the
// room 30 s ahead, a defender joins, the countdown runs out, the record plays on three lanes
// to the attackers' end title, and Back leads to the city.
TEST_F(FightTermBattleTest, TheDemosRegionWarRunsFromTheShortcutToTheCity) {
    AppFixture::enter(ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    openWar();
    auto& room = screen()->waitingInfo();
    EXPECT_EQ(text(room, "timerTxt"), "00:00:30");
    EXPECT_EQ(attackers().size(), 8u);
    EXPECT_EQ(text(room, "defTxt"), "6/50");
    advance(2000);
    EXPECT_EQ(text(room, "defTxt"), "7/50");
    advance(28500);
    EXPECT_EQ(room.parent(), nullptr);
    playToEnd();
    EXPECT_EQ(endTitle(), "atteck");
    tap(*screen(), "button_close");
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(app().viewController().levelSecondView().get()), nullptr);
}

}  // namespace
}  // namespace fighttermtest
