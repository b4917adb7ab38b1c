#include "views/fight/FightWaitingView.h"

#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/army/ArmyBaseView.h"
#include "views/army/EnlistView.h"
#include "views/fight/ArmySeatRender.h"
#include "views/component/TextButton.h"
#include "views/fight/FightTermTest.h"
#include "views/main/MainView.h"

namespace fighttermtest {
namespace {

using kestoria::FightWaitingView;

// The players of a side: "<prefix> 1" to "<prefix> n", ids from `firstId`, no inspiration.
Value players(const std::string& prefix, int count, int firstId) {
    Value list = Value::array();
    for (int i = 1; i <= count; ++i) list.push(row({firstId + i, prefix + " " + std::to_string(i), 0, 0}));
    return list;
}

// A room reply of the region war (302/1) or the farm war (302/6): the start `aheadMs` from the
// server's clock, the player's inspiration 4 and 5, marks on, off, off, on, 900/1200 soldiers.
std::vector<ScriptField> room(double aheadMs, Value atts, Value defs, bool rubies = true, bool farm = false) {
    return {true, "", ScriptField::now(aheadMs), farm ? "Harvest raid" : "Red Banner", farm ? "unused" : "Blue Banner",
            farm ? "Raiders" : Value(0), farm ? "Keepers" : Value(2), 4, 5, true, false, false, true, 900, 1200,
            rubies, std::move(atts), std::move(defs)};
}

class FightWaitingViewTest : public FightTermTest {
protected:
    // Opens the war through its shortcut: 2 the region war, 3 the farm war.
    void openWar(int shortcut = 2) {
        ui.tap(*app().viewController().levelFirstView()->dis("aciton" + std::to_string(shortcut)));
        pump();
        ASSERT_NE(screen(), nullptr);
        ASSERT_TRUE(screen()->hasWaitingRoom());
    }
    [[nodiscard]] FightWaitingView& roomView() const { return screen()->waitingInfo(); }
    void enterRegionWar(double aheadMs, Value atts, Value defs, bool rubies = true) {
        Scenario s = scenario();
        s.game.on(302, 1).send(ScriptPacket(302, 1, room(aheadMs, std::move(atts), std::move(defs), rubies)));
        begin(std::move(s));
        openWar(2);
    }
};

// The room of a region war with 60 attackers: the first 50 seated, the count 60/50; the title,
// the factions, the player's values and marks; the merit price is the level x 3, and the ruby
// button follows the room's offer.
TEST_F(FightWaitingViewTest, TheRoomShowsItsSidesCountsAndPlayerValues) {
    enterRegionWar(60000, players("North", 60, 100), players("South", 3, 200), false);
    auto& view = roomView();
    EXPECT_EQ(view.parent(), screen());
    const auto seated = attackers();
    ASSERT_EQ(seated.size(), 50u);
    EXPECT_EQ(seated.front(), "North 1");
    EXPECT_EQ(seated.back(), "North 50");
    EXPECT_EQ(defenders(), (Names{"South 1", "South 2", "South 3"}));
    EXPECT_EQ(text(view, "attTxt"), "60/50");
    EXPECT_EQ(text(view, "defTxt"), "3/50");
    EXPECT_EQ(text(view, "titleTxt"), "Red Banner VS Blue Banner");
    EXPECT_EQ(text(view, "attNationTxt"), kestoria::Language::getLanguage("2012,23051"));
    EXPECT_EQ(text(view, "defNationTxt"), kestoria::Language::getLanguage("2012,23053"));
    EXPECT_EQ(text(view, "attPowerTxt"), "4");
    EXPECT_EQ(text(view, "defPowerTxt"), "5");
    EXPECT_EQ(text(view, "soldiersTxt"), "900/1200");
    EXPECT_EQ((std::vector<bool>{shown(view, "att_mc"), shown(view, "det_mc"), shown(view, "endure_mc"),
                                 shown(view, "run_mc")}),
              (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(view.meritButton()->label(), "81 Merits");
    EXPECT_EQ(view.rubyButton()->label(), "10 Rubies");
    EXPECT_FALSE(shown(view, "ruby_inspire_mc"));
    EXPECT_FALSE(shown(*screen(), "button_close"));

    // The player's soldiers follow the status push.
    game().push(ScriptPacket(200, 5, {"Alder", 27, 350, 12000, 50000, 750, 1500, 6400, 20000, 150, 320, 18, 20, false,
                                      false, false, false, false, 1, "6001,0003", 1, "1", 3, 2, 10, "", ""}));
    pump();
    EXPECT_EQ(text(view, "soldiersTxt"), "750/1500");
}

// A farm war's room shows its own title and the sides' texts as sent, and sends the farm war's
// messages.
TEST_F(FightWaitingViewTest, AFarmWarShowsItsTextsAsSentAndSendsTheFarmMessages) {
    Scenario s = scenario();
    s.game.on(302, 6).send(ScriptPacket(302, 6, room(60000, players("North", 2, 100), players("South", 1, 200), true, true)));
    begin(std::move(s));
    openWar(3);
    auto& view = roomView();
    EXPECT_EQ(text(view, "titleTxt"), "Harvest raid");
    EXPECT_EQ(text(view, "attNationTxt"), "Raiders");
    EXPECT_EQ(text(view, "defNationTxt"), "Keepers");
    EXPECT_TRUE(shown(view, "ruby_inspire_mc"));

    tap(view, "rank_inspire_mc");
    tap(view, "ruby_inspire_mc");
    tap(view, "button_close");
    EXPECT_EQ(requests(), (Names{"302/6", "302/7", "302/7", "302/9"}));
    EXPECT_EQ(sent(302, 7), (Names{"0", "1"}));
    EXPECT_EQ(sent(302, 9), Names{""});
}

// 2.5 s to go: 00:00:02, then a second less on each tick, "Go !!!" once below zero, and the
// countdown leaves the ticker. A start already passed shows the skin's text and ticks nothing.
TEST_F(FightWaitingViewTest, TheCountdownRunsToGoAndStops) {
    enterRegionWar(2500, players("North", 1, 100), players("South", 1, 200));
    auto& view = roomView();
    Names shownTexts{text(view, "timerTxt")};
    for (int tick = 0; tick < 4; ++tick) {
        advance(1000);
        shownTexts.push_back(text(view, "timerTxt"));
    }
    EXPECT_EQ(shownTexts, (Names{"00:00:02", "00:00:01", "00:00:00", "Go !!!", "Go !!!"}));
    EXPECT_DOUBLE_EQ(view.countdown(), -0.5);

    game().push(ScriptPacket(302, 1, room(-5000, players("North", 1, 100), players("South", 1, 200))));
    pump();
    app().viewController().showFightTerm(true, "area");
    pump();
    EXPECT_EQ(text(roomView(), "timerTxt"), "--:--:--");
    advance(2000);
    EXPECT_EQ(text(roomView(), "timerTxt"), "--:--:--");
}

// A joiner is seated at the end of its side, a leaver leaves a gap that the rest close up, and
// the counts follow.
TEST_F(FightWaitingViewTest, JoinersAreSeatedLastAndLeaversCloseUp) {
    enterRegionWar(60000, players("North", 3, 100), players("South", 2, 200));
    game().push(ScriptPacket(302, 2, {1, 0, 150, "Newcomer", 0, 0}));
    pump();
    EXPECT_EQ(attackers(), (Names{"North 1", "North 2", "North 3", "Newcomer"}));
    EXPECT_EQ(text(roomView(), "attTxt"), "4/50");
    game().push(ScriptPacket(302, 2, {0, 0, 102, "North 2", 0, 0}));
    game().push(ScriptPacket(302, 2, {0, 1, 201, "South 1", 0, 0}));
    pump();
    EXPECT_EQ(attackers(), (Names{"North 1", "North 3", "Newcomer"}));
    EXPECT_EQ(defenders(), (Names{"South 2"}));
    EXPECT_EQ(text(roomView(), "attTxt"), "3/50");
    EXPECT_EQ(text(roomView(), "defTxt"), "1/50");
}

// Inspiring for merit sends [0] at once; the reply's levels and marks show, and the player's
// own seat shows its inspiration and plays its effect once; another player's inspiration shows
// on that player's seat. A reply without levels changes nothing but its box.
TEST_F(FightWaitingViewTest, InspiringShowsTheNewLevelsOnTheRoomAndTheSeats) {
    Scenario s = scenario();
    s.game.on(302, 3).when(0, 0).times(1).send(302, 3, {true, "", 7, 8, false, true, true, false});
    s.game.on(302, 3).send(302, 3, {true, "Inspired."});
    s.game.on(302, 1).send(ScriptPacket(302, 1, room(60000, table({row({100, "Alder", -1, -1}), row({101, "Bryn", -1, -1})}),
                                                     players("South", 1, 200))));
    begin(std::move(s));
    openWar(2);
    auto& view = roomView();
    const auto* own = screen()->attList()->seats()[0].get();
    auto* ownSeat = dynamic_cast<const kestoria::ArmySeatRender*>(own);
    ASSERT_NE(ownSeat, nullptr);
    EXPECT_FALSE(ownSeat->inspiration()->visible());

    tap(view, "rank_inspire_mc");
    EXPECT_EQ(sent(302, 3), Names{"0"});
    EXPECT_EQ(text(view, "attPowerTxt"), "7");
    EXPECT_EQ(text(view, "defPowerTxt"), "8");
    EXPECT_EQ((std::vector<bool>{shown(view, "att_mc"), shown(view, "det_mc"), shown(view, "endure_mc"),
                                 shown(view, "run_mc")}),
              (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(ownSeat->inspiration()->visible());
    EXPECT_EQ(ui.textOf(*ui.get(*ownSeat->inspiration(), "attPowerTxt")), "7");
    EXPECT_TRUE(ownSeat->effect()->visible());
    EXPECT_TRUE(ownSeat->effect()->isPlaying());
    advance(2000);
    EXPECT_FALSE(ownSeat->effect()->isPlaying());

    // Another player's inspiration: that seat, and a redraw does not play the effect again.
    game().push(ScriptPacket(302, 4, {101, 2, 3, true}));
    pump();
    auto* other = dynamic_cast<const kestoria::ArmySeatRender*>(screen()->attList()->seats()[1].get());
    EXPECT_TRUE(other->effect()->isPlaying());
    EXPECT_EQ(ui.textOf(*ui.get(*other->inspiration(), "defPowerTxt")), "3");
    EXPECT_FALSE(ownSeat->effect()->isPlaying());

    tap(view, "ruby_inspire_mc");
    EXPECT_EQ(sent(302, 3), (Names{"0", "1"}));
    EXPECT_EQ(box(), "Inspired.");
    EXPECT_EQ(text(view, "attPowerTxt"), "7");
}

// Enlist opens the army window on its enlist tab; leaving sends 302/5, a refusal keeps the
// room with the server's text, a success leads to the city.
TEST_F(FightWaitingViewTest, EnlistOpensTheArmyWindowAndLeavingLeadsToTheCity) {
    Scenario s = scenario();
    s.game.on(302, 5).times(1).send(302, 5, {false, "The war has begun."});
    s.game.on(302, 5).send(302, 5, {true, ""});
    s.game.on(302, 1).send(ScriptPacket(302, 1, room(60000, players("North", 1, 100), players("South", 1, 200))));
    begin(std::move(s));
    openWar(2);
    tap(roomView(), "recruiting_mc");
    const auto* army = dynamic_cast<kestoria::ArmyBaseView*>(app().viewController().levelThirdView().get());
    ASSERT_NE(army, nullptr);
    EXPECT_NE(dynamic_cast<kestoria::EnlistView*>(army->currentView().get()), nullptr);
    app().viewController().setLevelThirdView(nullptr);

    tap(roomView(), "button_close");
    EXPECT_EQ(alert(), "The war has begun.");
    ASSERT_NE(screen(), nullptr);
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
    pump();
    tap(roomView(), "button_close");
    EXPECT_EQ(screen(), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    EXPECT_EQ(sent(302, 5), (Names{"", ""}));
}

}  // namespace
}  // namespace fighttermtest
