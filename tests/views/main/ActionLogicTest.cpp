/*
 * Checks the shortcut seats that the head-up display fills from the server's 200/15 offer, and
 * what a press on them does. A row's kind, 1 to 7, picks the seat. Kinds 1, 5, 6 and 7 open a
 * level-three window at once; the wars, 2 to 4, first ask the server with a 302 packet and replace
 * the level-one view when the reply lets the player in. A test calls begin() first, then offer(),
 * then press(), and reads the outcome from the requests and the views.
 */
#include "views/main/ActionLogic.h"

#include "classes/MissonBasicView.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/base/BaseScreenView.h"
#include "views/component/list/ExTabBar.h"
#include "views/feast/FeastBaseView.h"
#include "views/fight/FightTerm.h"
#include "views/fight/SliverWarView.h"
#include "views/main/MainViewTest.h"
#include "views/rank/RankBaseView.h"
#include "views/worship/WorshipView.h"

#include <functional>
#include <typeindex>

using namespace maintest;

namespace {

// A war lobby reply: the room from field 2 on, its side lists in fields 16 and 17.
std::vector<testsupport::ScriptField> lobby() {
    // The vector starts with fields 0 and 1, the loop adds fourteen zeros as fields 2 to 15, and
    // the two tables land at 16 and 17. Field numbers follow from the order of adding alone, so
    // anything inserted shifts what comes after it.
    std::vector<testsupport::ScriptField> f{true, ""};
    for (int i = 2; i < 16; ++i) f.emplace_back(0);
    f.emplace_back(Value::array());
    f.emplace_back(Value::array());
    return f;
}

// The head-up display over the city; the level is 30 unless a test lowers it. The server
// refuses the first farm war and the first gold-mine war, and answers the rest with a lobby or
// an entry; a test's own rules come first.
class ActionLogicTest : public MainViewTest {
protected:
    // Replaces the inherited SetUp with nothing, so that the game is entered by begin(), after a
    // test has added its own server rules.
    void SetUp() override {}
    void begin(const std::function<void(Scenario&)>& first = {}) {
        Scenario s = scenario();
        // Earlier rules win, so the test's rules go in before the defaults. A times(n) rule
        // without a reply swallows n requests, after which the defaults answer.
        if (first) first(s);
        // Used up by the first request; a second one falls to the lobby rule below.
        s.game.on(302, 6).times(1).send(302, 6, {false, "The farm war has not begun."});
        s.game.on(302, 6).send(ScriptPacket(302, 6, lobby()));
        s.game.on(302, 1).send(ScriptPacket(302, 1, lobby()));
        s.game.on(302, 11).times(1).send(302, 11, {false, "The gold-mine war is closed."});
        s.game.on(302, 11).send(302, 11, {true, ""});
        enter(std::move(s));
        // Set before an offer comes in, because the gold-mine seat depends on the level: it stays
        // hidden at 29 and shows at 30.
        player().Level = 30;
        clear();
    }
    kestoria::PlayerProxy& player() const { return kestoria::ModelLocator::Instance().playerProxy(); }
    // Delivers a complete table: seats not named in it disappear, so an empty one hides them all.
    void offer(Value table) {
        game().push(ScriptPacket(200, 15, {true, "", std::move(table)}));
        pump();
    }
    [[nodiscard]] std::shared_ptr<platform::Sprite> seat(int n) const {
        return hud()->dis<platform::Sprite>("aciton" + std::to_string(n));
    }
    // The visible seats, as "n name (title)".
    [[nodiscard]] std::vector<std::string> shown() const {
        // Hidden seats are skipped, so text they may still hold does not count.
        std::vector<std::string> out;
        for (int n = 1; n <= kestoria::ActionLogic::MaxLen; ++n) {
            if (!seat(n)->visible()) continue;
            out.push_back(std::to_string(n) + " " + ui.textOf(*ui.get(*seat(n), "txt_name")) + " (" +
                          ui.textOf(*ui.get(*seat(n), "txt_label")) + ")");
        }
        return out;
    }
    void press(int n) {
        ui.tap(*seat(n));
        pump();
    }
    // The level-one view is the head-up display until a war screen takes its place. It is returned
    // by reference, so a test that compares it later has to copy the pointer.
    [[nodiscard]] const std::shared_ptr<kestoria::BaseView>& frame() const {
        return app().viewController().levelFirstView();
    }

    using Names = std::vector<std::string>;
};

// Kind, code and label; the tests give a code for kind 1 alone.
Value row(int kind, const char* code, const char* label) { return Value::array({kind, code, label}); }

}  // namespace

TEST_F(ActionLogicTest, EachKindKeepsItsSeatAndALaterRowOfAKindWins) {
    begin();
    offer(Value::array({row(5, "", "Top <b>players</b>"), row(2, "", "Region war")}));
    // Seats are listed by number, so 2 precedes 5 although it was offered second. The title in
    // brackets is the seat's, the name before it the offer's, read without its markup.
    EXPECT_EQ(shown(), (Names{"2 Region war (R-war)", "5 Top players (Ranking)"}));
    offer(Value::array({row(5, "", "Top players")}));
    EXPECT_EQ(shown(), Names{"5 Top players (Ranking)"});

    // Kinds outside 1 to 7 and rows too short to name a kind are left out; a later row of a
    // kind replaces the earlier one.
    offer(Value::array({row(1, "4001,0002", "Harvest"), row(8, "", "Nothing"), row(0, "", "Nothing"),
                        Value::array(), row(1, "4001,0003", "Festival"), Value::array({7})}));
    // Kind 1 comes twice and Festival is the later. The row holding just a 7 keeps its seat with
    // an empty name, hence the two spaces before (Feast).
    EXPECT_EQ(shown(), (Names{"1 Festival (Events)", "7  (Feast)"}));
    offer(Value::array());
    EXPECT_EQ(shown(), Names{});
}

TEST_F(ActionLogicTest, TheGoldMineWarShowsFromLevelThirty) {
    begin();
    player().Level = 29;
    offer(Value::array({row(4, "", "Gold rush")}));
    EXPECT_EQ(shown(), Names{});
    player().Level = 30;
    // The table is offered again after the level changes; the test does not claim that the seat
    // appears by itself.
    offer(Value::array({row(4, "", "Gold rush")}));
    EXPECT_EQ(shown(), Names{"4 Gold rush (Gold-mine War)"});
}

TEST_F(ActionLogicTest, TheShortcutsShowOnlyOverTheCity) {
    begin();
    offer(Value::array({row(2, "", "Region war"), row(6, "", "Worship")}));
    auto& views = app().viewController();
    views.showWorldMap();
    EXPECT_EQ(shown(), Names{});
    // This table arrives while the seats are hidden. It must be kept, as the Feast it adds is
    // shown once the city is back, with no further offer.
    offer(Value::array({row(2, "", "Region war"), row(6, "", "Worship"), row(7, "", "Feast")}));
    EXPECT_EQ(shown(), Names{});
    views.showAreaFoodView(0);
    EXPECT_EQ(shown(), Names{});
    views.showMainCity();
    EXPECT_EQ(shown(), (Names{"2 Region war (R-war)", "6 Worship (Worship)", "7 Feast (Feast)"}));
}

TEST_F(ActionLogicTest, TheEventsRankingWorshipAndFeastOpenTheirWindows) {
    begin();
    offer(Value::array({row(1, "4001,0002", "Harvest"), row(5, "", "Top"), row(6, "", "Gods"), row(7, "", "Feast")}));
    // The three wars are left out, since their screens wait for a server reply.
    const struct {
        int seat;
        std::type_index window;
    } cases[] = {{1, typeid(kestoria::MissonBasicView)},
                 {5, typeid(kestoria::RankBaseView)},
                 {6, typeid(kestoria::WorshipView)},
                 {7, typeid(kestoria::FeastBaseView)}};
    for (const auto& c : cases) {
        // Removes the window of the previous round, which could otherwise be taken for the one
        // this press should open.
        app().viewController().setLevelThirdView(nullptr);
        press(c.seat);
        const auto& window = app().viewController().levelThirdView();
        ASSERT_NE(window, nullptr) << c.seat;
        // typeid on the dereferenced pointer gives the window's actual class, so a subclass would
        // not match.
        EXPECT_EQ(std::type_index(typeid(*window)), c.window) << c.seat;
    }
    app().viewController().setLevelThirdView(nullptr);
    press(1);  // the events tab
    // A dynamic_cast to a reference throws std::bad_cast if the window is no BaseScreenView.
    const auto& quests = dynamic_cast<kestoria::BaseScreenView&>(*app().viewController().levelThirdView());
    EXPECT_EQ(quests.tabBar()->selectedIndex(), 0);
}

TEST_F(ActionLogicTest, ARegionWarPressedTwiceAsksTwiceAndOpensItsWaitingRoomOnce) {
    begin([](Scenario& s) { s.game.on(302, 1).times(2); });  // no answer to the two presses
    offer(Value::array({row(2, "", "Region war")}));
    press(2);
    press(2);
    EXPECT_EQ(requests(), (Names{"302/1", "302/1"}));
    EXPECT_EQ(frame().get(), hud());

    game().push(ScriptPacket(302, 1, lobby()));
    pump();
    const auto war = std::dynamic_pointer_cast<kestoria::FightTerm>(frame());
    ASSERT_TRUE(war);
    EXPECT_TRUE(war->waiting());
    EXPECT_EQ(war->kind(), "area");
    // One listener only: a second lobby changes nothing.
    game().push(ScriptPacket(302, 1, lobby()));
    pump();
    // The same pointer means the same room; a second listener would have put a new one in its
    // place.
    EXPECT_EQ(frame(), war);
}

TEST_F(ActionLogicTest, ARefusedFarmWarLeavesTheRegionWarToOpenOnItsOwnLobby) {
    begin();
    offer(Value::array({row(2, "", "Region war"), row(3, "", "Farm war")}));
    press(3);
    EXPECT_EQ(box(), "The farm war has not begun.");
    EXPECT_EQ(frame().get(), hud());
    press(2);
    const auto war = std::dynamic_pointer_cast<kestoria::FightTerm>(frame());
    ASSERT_TRUE(war);
    // The kind is "area", not "food": the refused farm war has left nothing armed that would take
    // over this lobby.
    EXPECT_EQ(war->kind(), "area");
}

TEST_F(ActionLogicTest, AFarmWarOpensItsWaitingRoomOnItsLobby) {
    // Comes before begin()'s one-time refusal, so the first press already gets a lobby.
    begin([](Scenario& s) { s.game.on(302, 6).send(ScriptPacket(302, 6, lobby())); });
    offer(Value::array({row(3, "", "Farm war")}));
    press(3);
    const auto war = std::dynamic_pointer_cast<kestoria::FightTerm>(frame());
    ASSERT_TRUE(war);
    EXPECT_TRUE(war->waiting());
    EXPECT_EQ(war->kind(), "food");
}

TEST_F(ActionLogicTest, TheGoldMineWarOpensOnlyWhenTheServerLetsThePlayerIn) {
    begin();
    offer(Value::array({row(4, "", "Gold rush")}));
    press(4);
    EXPECT_EQ(alert(), "The gold-mine war is closed.");
    EXPECT_EQ(frame().get(), hud());
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
    // The one-time refusal is used up, so this press gets a bare success, which is enough to open
    // the view without a lobby.
    press(4);
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::SliverWarView>(frame()));
}

TEST_F(ActionLogicTest, AWarArmedWhenTheDisplayGoesAwayOpensNothing) {
    // Takes the request without answering it, so the war is still waiting when the display goes
    // away.
    begin([](Scenario& s) { s.game.on(302, 1).times(1); });
    offer(Value::array({row(2, "", "Region war")}));
    press(2);
    app().viewController().showCreate();  // the head-up display is destroyed
    // auto copies the pointer here; a reference could change along with the controller, and the
    // comparison below would then match even after a switch.
    const auto screen = frame();
    game().push(ScriptPacket(302, 1, lobby()));
    pump();
    EXPECT_EQ(frame(), screen);
}
