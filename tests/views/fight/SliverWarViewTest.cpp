#include "views/fight/SliverWarView.h"

#include "models/fight/FightGoldDataProxy.h"
#include "views/AlertController.h"
#include "views/chat/ChatView.h"
#include "views/fight/GoldWarTest.h"
#include "views/main/MainView.h"
#include "views/worldmap/WorldMapView.h"

namespace goldwartest {
namespace {

using kestoria::SliverWarView;

class SliverWarViewTest : public GoldWarTest {
protected:
    void dismiss() { tap(*kestoria::AlertController::Instance()->closeButton()); }
    // Moves the clock by one tick of the one-second ticker.
    void tick() { advance(1000); }
};

// What the server pushed before the map opened is not shown: the map waits for new pushes, and
// sends nothing meanwhile. The chat bar joins it where it stands.
TEST_F(SliverWarViewTest, TheMapShowsNothingBeforeItsPushesAndTakesTheChat) {
    enter(scenario());
    OwnState before;
    before.moves = {14};
    push(302, 18, {table({row({7, 2, true})})});
    pushState(before);
    const auto& chat = kestoria::ChatView::instance();
    const double chatX = chat->x();
    const double chatY = chat->y();
    app().viewController().showGoldWarView();
    pump();
    const auto view = map();
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(markers(), std::vector<std::string>{});
    EXPECT_EQ(flag(7), "");
    EXPECT_EQ(ui.textOf(*view->mine(7)->doubleTxt()), "");
    EXPECT_EQ(text("numTxt"), "");
    EXPECT_EQ(text("SplayerNumTxt"), "Players:");
    EXPECT_EQ(text("SestimatedTxt"), "Estimated Gold:");
    EXPECT_EQ(chat->parent(), view.get());
    EXPECT_EQ(chat->x(), chatX);
    EXPECT_EQ(chat->y(), chatY);
    for (const char* hidden : {"zhengCaBtn", "huangyingBtn"}) EXPECT_FALSE(view->dis(hidden)->visible()) << hidden;
    // A tap on the mining button before any state sends as on a free mine (the server decides).
    tap(*view->miningButton());
    EXPECT_EQ(requests(), Lines{"302/14"});
}

TEST_F(SliverWarViewTest, HoldersGetTheirFlagsAndADoubleMarkStaysForTheMapsLife) {
    open();
    pushMines(table({row({7, 2, true}), row({8, 0, false}), row({9, 1, false}), row({10, 3, false}), row({40, 1, true})}));
    EXPECT_EQ(flag(7), "sliver.flag1");
    EXPECT_EQ(flag(8), "sliver.flag2");
    EXPECT_EQ(flag(9), "sliver.flag3");
    EXPECT_EQ(flag(10), "sliver.flag4");
    EXPECT_EQ(flag(11), "");
    EXPECT_EQ(ui.textOf(*map()->mine(7)->doubleTxt()), "Double");
    EXPECT_EQ(ui.textOf(*map()->mine(8)->doubleTxt()), "");
    // A later false flag writes nothing; a holder out of range keeps the flag; unlisted mines
    // keep theirs.
    pushMines(table({row({7, 0, false}), row({8, 9, true})}));
    EXPECT_EQ(flag(7), "sliver.flag2");
    EXPECT_EQ(ui.textOf(*map()->mine(7)->doubleTxt()), "Double");
    EXPECT_EQ(flag(8), "sliver.flag2");
    EXPECT_EQ(ui.textOf(*map()->mine(8)->doubleTxt()), "Double");
    EXPECT_EQ(flag(9), "sliver.flag3");
}

TEST_F(SliverWarViewTest, TheOwnStateMarksTargetsThePlayerAndTheCounts) {
    open();
    OwnState s;
    s.moves = {14, 8, 22, 40};
    s.attacks = {9, 22, 0};
    s.standing = 14;  // also a move target: the player's marker wins
    pushState(s);
    EXPECT_EQ(markers(), (std::vector<std::string>{"8 sliver.dunMc", "9 sliver.jianMc", "14 sliver.personMc",
                                                   "22 sliver.jianMc"}));
    EXPECT_EQ(text("numTxt"), "46 / 120");
    EXPECT_EQ(text("goldTxt"), "5400");
    EXPECT_EQ(text(*map()->inspriationView(), "attTxt"), "12");
    EXPECT_EQ(text(*map()->reservistView(), "soldierTxt"), "1800/2400");
    // The next state replaces every marker; the one person marker moves.
    const auto person = map()->personMarker();
    s.moves = {16};
    s.attacks = {};
    s.standing = 15;
    pushState(s);
    EXPECT_EQ(markers(), (std::vector<std::string>{"15 sliver.personMc", "16 sliver.dunMc"}));
    EXPECT_EQ(map()->mine(15)->picIcon(), person);
    // A mine out of range puts the player nowhere.
    s.standing = 38;
    pushState(s);
    EXPECT_EQ(markers(), (std::vector<std::string>{"16 sliver.dunMc"}));
}

TEST_F(SliverWarViewTest, ATapOnATargetMovesOrAttacksAndTheMoveCooldownOnlyHoldsTheMove) {
    open();
    OwnState s;
    s.moves = {14, 22};
    s.attacks = {9, 22};
    pushState(s);
    tick();
    clear();
    tapMine(22);  // in both lists, no cooldown: move, then attack
    tapMine(14);
    tapMine(9);
    tapMine(30);  // no target
    EXPECT_EQ(sent(302, 13), (Lines{"1,22", "2,22", "1,14", "2,9"}));
    EXPECT_EQ(box(), std::nullopt);

    s.moveEnd = now() + 60000;
    pushState(s);
    tick();  // the cooldown shows from the next tick on
    ASSERT_TRUE(map()->reservistView()->_isMoveCD);
    clear();
    tapMine(22);
    EXPECT_EQ(box(), "You cannot move while the move cooldown runs.");
    EXPECT_EQ(sent(302, 13), (Lines{"2,22"}));
    clear();
    tapMine(14);
    tapMine(30);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(box(), "You cannot move while the move cooldown runs.");
}

TEST_F(SliverWarViewTest, MiningDependsOnTheMineAndTheCooldownAndAwaitsItsReply) {
    Scenario sc = scenario();
    sc.game.on(302, 14).times(1).send(302, 14, {true, "", "You mined 120 gold."});
    sc.game.on(302, 14).send(302, 14, {false, "Nothing left to mine."});
    open(std::move(sc));
    auto* mining = map()->miningButton();
    OwnState s;
    s.standing = 16;
    pushState(s);
    tick();
    tap(*mining);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(mining->enabled());

    s.standing = 15;
    s.miningEnd = now() + 30000;
    pushState(s);
    tick();
    tap(*mining);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(box(), "Mining is cooling down. Please wait.");
    EXPECT_TRUE(mining->enabled());

    s.miningEnd = 0;
    pushState(s);
    tick();
    tap(*mining);
    EXPECT_EQ(sent(302, 14), Lines{""});
    EXPECT_TRUE(mining->enabled());  // enabled again by the reply
    EXPECT_EQ(box(), "You mined 120 gold.");

    // A refusal leaves the button disabled while the map is open.
    clear();
    tap(*mining);
    EXPECT_EQ(alert(), "Nothing left to mine.");
    EXPECT_FALSE(mining->enabled());
    dismiss();
    tap(*mining);
    EXPECT_EQ(requests(), (Lines{"302/14"}));
}

TEST_F(SliverWarViewTest, LeavingShowsTheWorldBeforeTellingTheServerAndTheWarsEndClosesTheMap) {
    Scenario sc = scenario();
    sc.game.on(302, 12).send(302, 12, {true, ""});
    const auto view = open(std::move(sc));
    tap(*view->exitButton());
    auto& views = app().viewController();
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::MainView>(views.levelFirstView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::WorldMapView>(views.levelSecondView()));
    const Lines sentNow = requests();
    const auto leave = std::find(sentNow.begin(), sentNow.end(), "302/12");
    ASSERT_NE(leave, sentNow.end());
    EXPECT_NE(std::find(sentNow.begin(), leave, "202/1"), leave) << "the world map asked for its data first";
    EXPECT_EQ(view->dis(), nullptr);

    // The war's end closes a map that is open.
    views.showGoldWarView();
    pump();
    ASSERT_TRUE(map());
    push(302, 20, {});
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::MainView>(views.levelFirstView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::WorldMapView>(views.levelSecondView()));
}

TEST_F(SliverWarViewTest, DestroyingTheMapStopsItsListenersPanelsAndPopUpButLeavesTheChat) {
    const auto view = open();
    OwnState s;
    s.miningEnd = now() + 5000;
    pushState(s);
    pushFight(Fight{});
    const auto fight = view->fightView();
    ASSERT_TRUE(fight);
    auto& views = app().viewController();
    views.showMain();
    pump();
    EXPECT_FALSE(fight->playing());
    EXPECT_EQ(fight->dis(), nullptr);
    EXPECT_EQ(view->reservistView(), nullptr);
    EXPECT_EQ(kestoria::ChatView::instance()->parent(), views.levelFirstView().get()) << "the head-up display took it";
    // Later pushes reach no part of the closed map.
    clear();
    pushState(s);
    push(302, 20, {});
    advance(3000);
    EXPECT_EQ(requests(), Lines{});
}

}  // namespace
}  // namespace goldwartest
