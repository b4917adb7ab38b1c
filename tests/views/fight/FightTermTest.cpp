#include "views/fight/FightTerm.h"

#include "views/fight/FightTermTest.h"
#include "views/fight/FightWaitingView.h"
#include "views/fight/term/Army.h"
#include "platform/text/TextField.h"
#include "support/Placement.h"
#include "views/fight/term/FightScene.h"
#include "views/fight/term/SceneFactory.h"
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

// A side list's names are read whole where they fit the seat, at a smaller size where that lets
// them, and otherwise shortened to whole characters and "…"; no name runs past its seat.
TEST_F(FightTermBattleTest, SideListNamesFitTheirSeatsWholeOrShortened) {
    begin(scenario());
    const Names names{"Cora", "Oakshield Rider", "Wolfgang of the Northern Marches"};
    Value attackers = Value::array();
    for (std::size_t i = 0; i < names.size(); ++i) attackers.push(army("A" + std::to_string(i + 1), names[i]));
    openBattle(record(attackers, armies("D", 1), duels(1)));
    const auto& seats = screen()->attList()->seats();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto label = std::dynamic_pointer_cast<platform::TextField>(seats[i]->skin()->getChildByName("labelTxt"));
        ASSERT_TRUE(label);
        const std::string shown = label->text();
        EXPECT_LE(label->textWidth(), label->width() - 4) << shown;
        EXPECT_LE(label->getBounds(*screen()).right(), seats[i]->skin()->getBounds(*screen()).right()) << shown;
        if (i < 2) {
            EXPECT_EQ(shown, names[i]);
        } else {
            const std::string ellipsis = "\xE2\x80\xA6";
            ASSERT_GT(shown.size(), ellipsis.size());
            EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
            EXPECT_EQ(names[i].rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
        }
    }
}

// Five lanes played to the end: whatever the armies say stays in its lane (no two boxes and no
// box and another lane's army meet, and no box covers a side list), and everything the screen
// draws, the floating troop numbers of the top lane included, stays on the stage.
TEST_F(FightTermBattleTest, FiveLanesKeepTheirMessagesApartAndEverythingOnTheStage) {
    begin(scenario());
    Value actions = duels(5);
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        actions.push(act("D" + n, "4008,0026", "30"));
    }
    openBattle(record(armies("A", 5), armies("D", 5), actions));
    std::vector<platform::Rectangle> lists;
    for (const auto* list : {screen()->attList(), screen()->defList()}) {
        for (const auto& seat : list->seats()) lists.push_back(seat->skin()->getBounds(*screen()));
    }
    int boxesSeen = 0;
    playToEnd([&] {
        struct Shown {
            std::size_t lane;
            platform::Rectangle box;
        };
        std::vector<Shown> boxes;
        std::vector<Shown> armies;
        const auto& lanes = screen()->factory()->fightScenes();
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            for (auto* slot : {&lanes[i]->attArmy(), &lanes[i]->defArmy()}) {
                if (!slot->data()) continue;
                const auto& skin = slot->info().skin();
                if (skin->parent()) boxes.push_back({i, skin->getBounds(*screen())});
                for (const auto* unit : slot->units().seats()) {
                    if (unit->data() && unit->clip()) armies.push_back({i, unit->clip()->getBounds(*screen())});
                }
            }
        }
        boxesSeen += static_cast<int>(boxes.size());
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                EXPECT_FALSE(testsupport::overlaps(boxes[a].box, boxes[b].box)) << "boxes of lanes " << boxes[a].lane << " and " << boxes[b].lane;
            }
            for (const auto& army : armies) {
                if (army.lane != boxes[a].lane) {
                    EXPECT_FALSE(testsupport::overlaps(boxes[a].box, army.box)) << "box of lane " << boxes[a].lane << ", army of lane " << army.lane;
                }
            }
            for (const auto& seat : lists) EXPECT_FALSE(testsupport::overlaps(boxes[a].box, seat)) << "box of lane " << boxes[a].lane;
        }
        const auto drawn = screen()->getBounds(*screen()->stage());
        EXPECT_GE(drawn.y, 0);
        EXPECT_LE(drawn.bottom(), 640);
    });
    EXPECT_GT(boxesSeen, 0);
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
