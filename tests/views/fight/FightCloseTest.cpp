#include "views/fight/FightNormal.h"

#include "classes/ModelLocator.h"
#include "views/AlertController.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"
#include "views/fight/FightTest.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"

using fighttest::FightTest;
using fighttest::Record;
using testsupport::row;
using testsupport::table;

namespace {

Record shortBattle() {
    Record r;
    r.steps = table({row({1, "4004,0001", 0, 0}), row({10, "4008,0009", 0, 0}), row({10, "4008,0002", 0, 20})});
    return r;
}

}  // namespace

// Close takes the field down, takes the screen off its layer and raises EVENT_FIGHT_EXIT once,
// on which the caller's way back runs; the screen stays the level-one view until another
// replaces it. The chat bar stood at (1, 575) while it was open.
TEST_F(FightTest, CloseTakesTheScreenDownAndRaisesTheExitOnce) {
    play(shortBattle());
    const auto& chat = app().viewController().chatView();
    EXPECT_EQ(chat->parent(), fight());
    EXPECT_EQ(std::make_pair(chat->x(), chat->y()), std::make_pair(1.0, 575.0));
    advance(600);
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(ui.textOf(*ui.get(*fight()->resultPanel(), "button_close/labelTxt")), "Close");
    EXPECT_EQ(ui.textOf(*ui.get(*fight()->resultPanel(), "button_replay/labelTxt")), "Replay");
    const auto screen = app().viewController().levelFirstView();
    const auto attacker = unit(1).clip;

    tapResult("button_close");
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 1);
    EXPECT_EQ(wayBack, 1);
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(app().viewController().levelFirstView(), screen);
    EXPECT_EQ(chat->parent(), nullptr);
    EXPECT_EQ(attacker->parent(), nullptr);
    EXPECT_EQ(fight()->numChildren(), 1);  // the battlefield alone
    fight()->exit();
    advance(1000);
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 1);
    EXPECT_EQ(wayBack, 1);
}

// Opened with `first`, the close opens the head-up display and the city before it raises the
// exit.
TEST_F(FightTest, CloseOfAFirstBattleOpensTheCity) {
    play(shortBattle());
    app().viewController().showFight(kestoria::ModelLocator::Instance().systerProxy().fightData, true);
    ASSERT_TRUE(fight()->first());
    advance(600);
    tapResult("button_close");
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 1);
    EXPECT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(app().viewController().levelSecondView().get()), nullptr);
}

// A screen replaced before it is closed stops its clock, its figures' delayed runs and its
// overlays, and raises no exit.
TEST_F(FightTest, AReplacedScreenStopsPlaying) {
    play(shortBattle());
    advance(100);  // the attack run starts its figures within 80 ms
    const auto screen = app().viewController().levelFirstView();
    const auto figure = std::dynamic_pointer_cast<platform::MovieClip>(unit(1).clip->getChildByName("A_1"));
    app().viewController().showMain();
    EXPECT_EQ(fight(), nullptr);
    EXPECT_FALSE(dynamic_cast<kestoria::FightNormal&>(*screen).playing());
    advance(2000);
    EXPECT_EQ(figure->currentFrame(), 1);
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 0);
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 0);
    EXPECT_EQ(wayBack, 0);
}

// A unit type without a unit clip stops the build with an alert naming the type (shown as it
// came, markup and all); its close takes the screen down and raises the exit once. The clock
// never started.
TEST_F(FightTest, AMissingUnitClipStopsTheBuildWithAnAlertWhoseCloseExits) {
    Record r = shortBattle();
    r.units = table({row({1, "Spearmen", 12, "4002,0001", 100, 100, "0"}), row({10, "Ghosts", 9, "4002,<b>", 100, 100, "0"}),
                     row({11, "Bandits", 9, "4002,0001", 100, 100, "0"})});
    play(r);
    EXPECT_EQ(alert(), "resouce 4002,<b>  error !");
    EXPECT_FALSE(fight()->playing());
    EXPECT_EQ(count("action_4002_0001"), 1u);  // built up to the missing one
    advance(1000);
    EXPECT_EQ(events("EVENT_FIGHT_PLAY_OVER"), 0);

    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
    EXPECT_EQ(alert(), std::nullopt);
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 1);
    EXPECT_EQ(wayBack, 1);
    EXPECT_EQ(fight()->parent(), nullptr);
    advance(1000);
    EXPECT_EQ(events("EVENT_FIGHT_EXIT"), 1);
}
