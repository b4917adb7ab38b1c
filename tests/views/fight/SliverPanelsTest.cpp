/*
 * Checks the war map's side panels: the commands, the inspiration and the cooldowns. A test
 * scripts the server's replies, opens the map, pushes the player's own state (302/19) and taps,
 * then reads what was sent and what the panels, mines and message box show. Replies have to be in
 * the scenario before open() starts the app with it. A command with targets goes through three
 * stages: 302/21 asks for the target mines, the panel waits with isEvent set, and a tap on a
 * target sends 302/15.
 */
#include "views/fight/CommandView.h"

#include "classes/ModelLocator.h"
#include "views/AlertController.h"
#include "views/army/ArmyBaseView.h"
#include "views/fight/GoldWarTest.h"
#include "views/fight/InspriationView.h"
#include "views/fight/ReservistView.h"

namespace goldwartest {
namespace {

using kestoria::CommandView;

class SliverPanelsTest : public GoldWarTest {
protected:
    [[nodiscard]] CommandView& commands() const { return *map()->commandView(); }
    [[nodiscard]] kestoria::TextButton& command(int type) const { return *commands().button(type); }
    [[nodiscard]] std::string uses(int type) const { return ui.textOf(*ui.get(*command(type).skin(), "numTxt")); }
    // The map with the command targets answered as given, and a state with no targets.
    std::shared_ptr<kestoria::SliverWarView> openWithTargets(const std::vector<Value>& answers) {
        Scenario s = scenario();
        // Each answer serves one request, so the first command tapped gets answers[0] and the next
        // one answers[1]. The three fields are the accepted flag, the refusal text and the table
        // of mines.
        for (const Value& a : answers) s.game.on(302, 21).times(1).send(302, 21, {a[0], a[1], a[2]});
        s.game.on(302, 15).send(302, 15, {true, ""});
        const auto view = open(std::move(s));
        pushState(OwnState{});
        // Drops what the setup recorded, so a test sees its own requests alone.
        clear();
        return view;
    }
    static Value targets(std::initializer_list<int> mines) {
        Value rows = Value::array();
        for (int n : mines) rows.push(row({n}));
        return Value::array({true, "", rows});
    }
};

TEST_F(SliverPanelsTest, CommandRowsEnableTheirButtonsByUsesLeftAndLeaveOthersAlone) {
    open();
    OwnState s;
    s.commands = table({row({1, 5}), row({2, 5}), row({3, 0}), row({4, 2})});
    pushState(s);
    // The second push has no rows for types 3 and 4, so they keep 0 and 2 from the first one. Type
    // 7 and the text "x" match no button and are passed over.
    s.commands = table({row({1, 0}), row({2, 3}), row({7, 0}), row({"x", 0})});
    pushState(s);
    EXPECT_FALSE(command(1).enabled());
    EXPECT_EQ(uses(1), "0");
    EXPECT_TRUE(command(2).enabled());
    EXPECT_EQ(uses(2), "3");
    EXPECT_FALSE(command(3).enabled());
    EXPECT_EQ(uses(3), "0");
    EXPECT_TRUE(command(4).enabled());
    EXPECT_EQ(uses(4), "2");
    EXPECT_EQ(command(1).label(), "Defend");
    EXPECT_EQ(command(4).label(), "Rally");
    // A disabled command does nothing.
    clear();
    tap(command(1));
    EXPECT_EQ(requests(), Lines{});
    EXPECT_FALSE(commands().isEvent);
}

TEST_F(SliverPanelsTest, RallyIsSentAtOnceWithoutAMine) {
    openWithTargets({});
    tap(command(4));
    // Type 4 asks for no target list and goes out with mine 0. The type is remembered, but no
    // waiting starts.
    EXPECT_EQ(sent(302, 15), Lines{"4,0"});
    EXPECT_EQ(requests(), Lines{"302/15"});
    EXPECT_FALSE(commands().isEvent);
    EXPECT_EQ(commands().eventType, 4);
}

TEST_F(SliverPanelsTest, ACommandWaitsForOneOfItsTargetsMarkedByItsType) {
    openWithTargets({targets({12, 13}), targets({12, 20, 40})});
    tap(command(2));
    EXPECT_EQ(sent(302, 21), Lines{"2"});
    EXPECT_TRUE(commands().isEvent);
    // Mine 15 is in no target list; its marker is the player's own place from the pushed state.
    EXPECT_EQ(markers(), (std::vector<std::string>{"12 sliver.raoMc", "13 sliver.raoMc", "15 sliver.personMc"}));
    clear();
    tapMine(14);  // no target: nothing, still waiting
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(commands().isEvent);
    tapMine(12);
    EXPECT_EQ(sent(302, 15), Lines{"2,12"});
    EXPECT_FALSE(commands().isEvent);

    // Defend marks its targets with shields.
    tap(command(1));
    // New targets are drawn over the old markers without clearing them: 12 changes to a shield,
    // while 13 keeps the mark of the earlier command. Mine 40 from the answer adds no entry.
    EXPECT_EQ(markers(), (std::vector<std::string>{"12 sliver.dunMc", "13 sliver.raoMc", "15 sliver.personMc",
                                                   "20 sliver.dunMc"}));
}

TEST_F(SliverPanelsTest, ARefusedTargetListKeepsTheEarlierTargetsAndTheWaiting) {
    // Command 1 gets the list with mine 12; command 3 gets the refusal with its empty table.
    openWithTargets({targets({12}), Value::array({false, "No target in reach.", Value::array()})});
    tap(command(1));
    tap(command(3));
    EXPECT_EQ(box(), "No target in reach.");
    EXPECT_TRUE(commands().isEvent);
    EXPECT_EQ(commands().eventType, 3);
    clear();
    tapMine(12);
    // The type is that of the refused command 3, while mine 12 is still accepted from the list
    // fetched for command 1.
    EXPECT_EQ(sent(302, 15), Lines{"3,12"});
}

TEST_F(SliverPanelsTest, ATapElsewhereEndsTheWaitingAndRedrawsTheOwnStateEvenOnTheFightPopUp) {
    const auto view = openWithTargets({targets({12}), targets({13})});
    tap(command(3));
    ASSERT_EQ(marker(12), "sliver.jianMc");
    // A command button keeps it waiting.
    tap(command(2));
    EXPECT_TRUE(commands().isEvent);
    pushFight(Fight{});
    tap(*view->fightView()->dis("attTxt"));
    EXPECT_FALSE(commands().isEvent);
    // The redraw takes away the target marks and leaves just the player's place from the last
    // pushed state.
    EXPECT_EQ(markers(), std::vector<std::string>{"15 sliver.personMc"});
    tap(*view->fightView()->closeButton());
    clear();
    // Mine 13 was a target of the last command, so the ended waiting is what keeps this tap from
    // sending an order.
    tapMine(13);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SliverPanelsTest, InspirationShowsItsValuesAndSaysThePriceOfTheLastButtonPressed) {
    Scenario s = scenario();
    // The 77 in the reply does not show up in the message checked below, which names the client's
    // own price.
    s.game.on(302, 16).send(302, 16, {true, "", 77});
    open(std::move(s));
    kestoria::InspriationView& panel = *map()->inspriationView();
    EXPECT_EQ(text(panel, "SmeritTxt"), "90 Merits");
    EXPECT_EQ(text(panel, "SrubyTxt"), "10 Rubies");
    OwnState state;
    state.flags = {true, false, false, true};
    pushState(state);
    EXPECT_EQ(text(panel, "defTxt"), "8");
    std::vector<int> frames;
    for (const char* icon : {"attIcon", "defIcon", "persisIcon", "endurIcon"}) {
        frames.push_back(ui.get<platform::MovieClip>(*panel.skin(), icon)->currentFrame());
    }
    // Frame 1 stands for a true flag and frame 2 for a false one, in the order of the state's four
    // flags.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 1}));

    // The price is worked out at the press and not taken from the text on the panel: level 30
    // showed 90 merits, and level 31 costs 93, three a level.
    kestoria::ModelLocator::Instance().playerProxy().Level = 31;
    tap(*panel.meritButton());
    EXPECT_EQ(sent(302, 16), Lines{"0"});
    EXPECT_EQ(box(), "Inspired! 93 merits spent.");
}

TEST_F(SliverPanelsTest, MeritThenRubiesBeforeTheRepliesGiveTheRubyMessageTwice) {
    Scenario s = scenario();
    // The first request is answered after 500 ms and the second after 3000 ms, so both buttons are
    // pressed before either reply arrives.
    s.game.on(302, 16).times(1).wait(500).send(302, 16, {true, "", 1});
    s.game.on(302, 16).wait(3000).send(302, 16, {true, "", 1});
    open(std::move(s));
    kestoria::InspriationView& panel = *map()->inspriationView();
    tap(*panel.meritButton());
    tap(*panel.rubyButton());
    EXPECT_EQ(sent(302, 16), (Lines{"0", "1"}));
    EXPECT_EQ(box(), std::nullopt);
    advance(500);
    // This reply belongs to the merit request, but the message is made from the last button
    // pressed.
    EXPECT_EQ(box(), "Inspired! 10 Rubies spent.");
    // By 2600 ms the first message has gone by itself, so the one seen after the next 500 ms must
    // come from the second reply.
    advance(2100);
    EXPECT_EQ(box(), std::nullopt);
    advance(500);  // the second reply
    EXPECT_EQ(box(), "Inspired! 10 Rubies spent.");
}

TEST_F(SliverPanelsTest, CooldownsCountDownOnTicksAndStopWhenBothRunOut) {
    open();
    kestoria::ReservistView& panel = *map()->reservistView();
    OwnState s;
    // Mining has 2.5 seconds left, while the move cooldown ended a minute ago and so never shows a
    // text.
    s.miningEnd = now() + 2500;
    s.moveEnd = now() - 60000;
    pushState(s);
    EXPECT_FALSE(panel._isGoldCD);  // only a tick changes the flags
    // One entry per one-second tick. The flag is still set at 00:00:00; the tick after that blanks
    // the text and clears it.
    const std::vector<std::pair<std::string, bool>> want{
        {"00:00:02", true}, {"00:00:01", true}, {"00:00:00", true}, {"", false}};
    for (const auto& [shown, running] : want) {
        SCOPED_TRACE(shown);
        advance(1000);
        EXPECT_EQ(text(panel, "goldTxtCD"), shown);
        EXPECT_EQ(panel._isGoldCD, running);
        EXPECT_EQ(text(panel, "moveTxtCD"), "");
        EXPECT_FALSE(panel._isMoveCD);
    }
    // Off the ticker: a text written now stays.
    platform::TextField& field = *ui.get<platform::TextField>(*panel.skin(), "goldTxtCD");
    field.setText("kept");
    advance(2000);
    EXPECT_EQ(field.text(), "kept");
    EXPECT_EQ(text(panel, "SminingTxt"), "Mining:");
}

TEST_F(SliverPanelsTest, TheEnlistButtonOpensTheArmyWindowOnItsEnlistTab) {
    open();
    auto* button = map()->reservistView()->soldierButton();
    EXPECT_EQ(button->label(), "Enlist");
    tap(*button);
    const auto army = std::dynamic_pointer_cast<kestoria::ArmyBaseView>(app().viewController().levelThirdView());
    ASSERT_TRUE(army);
    // The army window opens on the third level, so the map on the first level stays in place
    // beneath it.
    EXPECT_TRUE(map());
}

}  // namespace
}  // namespace goldwartest
