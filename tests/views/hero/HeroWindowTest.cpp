#include "views/hero/HeroBaseView.h"

#include "classes/CommandController.h"
#include "classes/ModelLocator.h"
#include "models/train/TrainDataProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/ObjectUtils.h"
#include "views/hero/HeroInfoView.h"
#include "views/hero/HeroTest.h"
#include "support/PeakMemory.h"

namespace herotest {
namespace {

class HeroWindowTest : public HeroTest {};

// The echo names the hero: 204/2 goes with the id's digits as request id, and its reply fills
// that hero alone, which the info tab then shows.
TEST_F(HeroWindowTest, InfoTabAsksByTheEchoAndTheReplyFillsThatHeroOnly) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,00123", "Ada"), heroRow("4001,00124", "Bo")}));
    s.game.on(204, 2).send(204, 2, {true, "", "Ada", "7", "4012,0001", 1, 2, 3, 4, 5, "Pikes", "Hold the line", 3,
                                    "Storm", "Hits all", "From the hills", "1", "4010,0005"});
    enter(std::move(s));
    open(0);
    EXPECT_EQ(sent(204, 24), std::vector<std::string>{""});
    EXPECT_EQ(sent(204, 2, true), std::vector<std::string>{"4001,00123 #400100123"});
    const auto& heros = kestoria::ModelLocator::Instance().trainProxy().heros;
    ASSERT_EQ(heros.size(), 2u);
    EXPECT_EQ(heros[0]->SoldierName, "Pikes");
    EXPECT_EQ(heros[1]->SoldierName, "");
    const auto& tab = *window()->currentView();
    EXPECT_EQ(ui.textOf(*part(tab, "soldieNameTxt")), "Pikes");
    EXPECT_EQ(ui.textOf(*part(tab, "levelTxt")), "Lv. 3");
    EXPECT_EQ(names(), "|Ada|Bo");
}

// Slots by the position table, the empty pictures elsewhere; the bar unclamped, empty at 0.
TEST_F(HeroWindowTest, CardShowsWornItemsInTheirSlotsAndTheBarAsItStands) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada", "150", "100", false,
                                                       Value::array({Value::array({"7101,1", "7005,0001", "7003,0001"}),
                                                                     Value::array({"7101,2", "7005,0006", "7003,0006"})})),
                                               heroRow("4001,2", "Bo", "40", "0"), heroRow("4001,3", "Cy", "40", "x")}));
    enter(std::move(s));
    open(0);
    const auto first = card(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui.textOf(*ui.get(*first->skin(), "nameTxt")), "Ada");
    EXPECT_EQ(kestoria::ModelLocator::Instance().trainProxy().heros[0]->Name, "Ada");
    EXPECT_EQ(ui.textOf(*ui.get(*first->skin(), "wugongTxt")), "Physical Attack:11+1");
    EXPECT_DOUBLE_EQ(ui.get(*first->skin(), "preBarMc")->scaleX(), 1.5);
    const std::vector<std::string> pictures{"heroEquip.equipIcon1", "equi_7005_0001", "heroEquip.equipIcon3",
                                            "heroEquip.equipIcon4", "heroEquip.equipIcon5", "equi_7005_0006"};
    for (int n = 1; n <= 6; ++n) {
        const auto seat = ui.get<platform::DisplayObjectContainer>(*first->skin(), "icon" + std::to_string(n) + "/icon");
        ASSERT_EQ(seat->numChildren(), 1) << n;
        EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*seat->getChildAt(0)), pictures[static_cast<std::size_t>(n - 1)]) << n;
    }
    for (const std::string all : {"0", "x"}) EXPECT_EQ(kestoria::HeroInfoItemRender::expScale("40", all), 0) << all;
    EXPECT_EQ(kestoria::HeroInfoItemRender::expScale("-5", "100"), 0);
}

// Hero names are the player's: a name that reads as markup shows as typed in the names row and
// on the card.
TEST_F(HeroWindowTest, NamesShowAsTypedInTheNamesRowAndOnTheCard) {
    const std::vector<std::string> typed{"<b>Ada</b>", "Bo & <font color='#FF0000'>Co</font>", "&lt;Cy&gt;"};
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", typed[0]), heroRow("4001,2", typed[1]),
                                               heroRow("4001,3", typed[2])}));
    enter(std::move(s));
    open(0);
    // Only the card on show has a skin: each is read as the swipes bring it on.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            ui.swipe(*carousel()->list(), -1);
            advance(600);
            pump();
        }
        if (i == 1) {
            EXPECT_EQ(names(), typed[0] + "|" + typed[1] + "|" + typed[2]);
        }
        const auto shown = card(i);
        ASSERT_NE(shown, nullptr) << i;
        EXPECT_EQ(ui.textOf(*ui.get(*shown->skin(), "nameTxt")), typed[static_cast<std::size_t>(i)]) << i;
    }
}

// Swipes stop at both ends; each move reloads the shown tab for the new hero.
TEST_F(HeroWindowTest, SwipesStopAtTheEnds) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada"), heroRow("4001,2", "Bo")}));
    enter(std::move(s));
    open(0);
    const auto list = carousel()->list();
    clear();
    ui.swipe(*list, +1);
    pump();
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_TRUE(sent(204, 2).empty());
    ui.swipe(*list, -1);
    advance(600);
    pump();
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(names(), "Ada|Bo|");
    EXPECT_EQ(sent(204, 2), std::vector<std::string>{"4001,2"});
    ui.swipe(*list, -1);
    pump();
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(sent(204, 2).size(), 1u);
}

// A refresh keeps the position, or takes the last card of a shorter list, and the shown tab
// asks once for that hero; a new window selects the same position again.
TEST_F(HeroWindowTest, RefreshKeepsThePositionWithinTheList) {
    Scenario s = scenario();
    s.game.on(204, 24).times(3).send(204, 24, heroList({heroRow("4001,1", "Ada"), heroRow("4001,2", "Bo"), heroRow("4001,3", "Cy")}));
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada"), heroRow("4001,2", "Bo")}));
    enter(std::move(s));
    open(0);
    const auto list = carousel()->list();
    for (int i = 0; i < 2; ++i) {
        ui.swipe(*list, -1);
        advance(600);
        pump();
    }
    EXPECT_EQ(list->selectedIndex(), 2);
    open(1);
    open(0);
    EXPECT_EQ(carousel()->list()->selectedIndex(), 2) << "a new window, the same position";
    clear();
    app().commandController().SendCommand(204, 24, Value::array());
    pump();
    EXPECT_EQ(carousel()->list()->selectedIndex(), 1);
    EXPECT_EQ(names(), "Ada|Bo|");
    EXPECT_EQ(sent(204, 2), std::vector<std::string>{"4001,2"});
}

// Dismiss: CANCEL sends nothing; OK sends 204/9, and its success one box and one list request.
// Retrain is disabled for a hero that may not retrain, and its tap does nothing.
TEST_F(HeroWindowTest, DismissAsksFirstAndRetrainFollowsTheFlag) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 9).send(204, 9, {true, ""});
    s.game.on(204, 1).send(204, 1, {true, "", Value::array(), 2, 0, true, 50, 6, 2, true, 200});
    enter(std::move(s));
    open(0);
    const auto first = card(0);
    clear();
    tap(*ui.get(*first->skin(), "fireBtn"));
    tapAlert(alerts().noButton());
    EXPECT_TRUE(requests().empty());
    tap(*ui.get(*first->skin(), "fireBtn"));
    tapAlert(alerts().okButton());
    EXPECT_EQ(sent(204, 9), std::vector<std::string>{"4001,1"});
    EXPECT_EQ(sent(204, 1).size(), 1u);
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_EQ(box(), "The hero has been dismissed.");
    clear();
    EXPECT_EQ(ui.get<platform::MovieClip>(*first->skin(), "retrainBtn")->currentFrame(), 4);
    EXPECT_EQ(ui.get<platform::MovieClip>(*first->skin(), "fireBtn")->currentFrame(), 1);
    tap(*ui.get(*first->skin(), "retrainBtn"));
    EXPECT_TRUE(requests().empty());
}

// The seat count and the buy button follow the list; NO asks nothing, YES buys.
TEST_F(HeroWindowTest, SeatCountAndBuyingASeat) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 25).send(204, 25, {true, "", 4, 7, false});
    enter(std::move(s));
    open(0);
    const auto& tab = *window()->currentView();
    EXPECT_EQ(ui.textOf(*part(tab, "heroNumTxt")), "Heroes: 3/6");
    const auto buy = part(tab, "getMoreBtn");
    EXPECT_TRUE(buy->visible());
    clear();
    tap(*buy);
    ASSERT_NE(alerts().messageField(), nullptr);
    EXPECT_EQ(ui.textOf(*alerts().messageField()), "Are you sure you want to spend 200 Rubies to buy another hero seat?");
    tapAlert(alerts().noButton());
    EXPECT_TRUE(requests().empty());
    tap(*buy);
    tapAlert(alerts().okButton());
    EXPECT_EQ(sent(204, 25).size(), 1u);
    EXPECT_EQ(ui.textOf(*part(tab, "heroNumTxt")), "Heroes: 4/7");
    EXPECT_FALSE(buy->visible());
}

// What the carousel holds grows with the cards on show, not with the list: a long hero list
// makes no card for each hero (each card is a whole skin), and swiping still shows the next.
TEST_F(HeroWindowTest, ALongListMakesCardsOnlyForWhatIsShown) {
    constexpr int HEROES = 400;
    std::vector<Value> heroes;
    for (int i = 0; i < HEROES; ++i) heroes.push_back(heroRow("4001," + std::to_string(i + 1), "H" + std::to_string(i)));
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList(heroes));
    enter(std::move(s));
    const testsupport::PeakMemory peak;
    open(0);
    const auto list = carousel()->list();
    EXPECT_EQ(list->length(), HEROES);
    ui.swipe(*list, -1);
    advance(600);
    pump();
    EXPECT_EQ(names(), "H0|H1|H2");
    const auto shown = card(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ui.textOf(*ui.get(*shown->skin(), "nameTxt")), "H1");
    if (peak.measurable()) {
        EXPECT_LT(*peak.growth(), 24u << 20);
    }
}

}  // namespace
}  // namespace herotest
