#include "views/conquest/ConquestItemScreen.h"

#include "classes/PopWiewController.h"
#include "utils/Language.h"

#include <algorithm>
#include "views/component/TextButton.h"
#include "views/conquest/ConquestItemRender.h"
#include "views/conquest/ConquestTest.h"
#include "views/conquest/NPCFightInfo.h"
#include "views/component/list/ListComponet.h"
#include "views/term/TermView.h"

namespace conquesttest {
namespace {

class ConquestCardTest : public ConquestTest {
protected:
    // Each card answers one tap on the NPC 5101,0003, in order.
    static Scenario cards(const std::vector<Card>& list) {
        Scenario s = scenario();
        for (const auto& c : list) s.game.on(202, 10).when(0, c.id).times(1).send(202, 10, c.fields());
        return s;
    }
    // The card of the NPC 5101,0003, the card shown before closed first (its backdrop covers the map).
    void showCard() {
        if (cardShown()) tap(card(), "closeBtn");
        tapNpc("N_5101_0003");
    }
    [[nodiscard]] std::string cardText(std::string_view field) const { return text(card(), field); }
    [[nodiscard]] std::shared_ptr<kestoria::NPCFightInfo> records() const {
        return std::dynamic_pointer_cast<kestoria::NPCFightInfo>(kestoria::PopWiewController::Instance().currView());
    }
    // Leaves the battle as its close button does.
    void closeBattle() {
        ASSERT_NE(fight(), nullptr);
        fight()->exit();
        pump();
    }
};

// The chance in words, for an equipment drop (in rateTxt, with the two attribute lines) and for a
// hero drop (in requestTxt, the other lines empty); every bound is strictly above.
TEST_F(ConquestCardTest, DropsShowTheirChanceInWords) {
    const std::vector<std::pair<double, std::string>> chances{
        {51, "2012,15082"}, {50, "2012,15081"}, {30, "2012,15080"}, {15, "2012,15079"},
        {10, "2012,15078"}, {5, "2012,15077"},  {0, "2012,15077"}};
    std::vector<Card> list;
    for (const auto& [chance, id] : chances) {
        Card equipment;
        equipment.equipment = "Iron Sword";
        equipment.equipmentChance = chance;
        equipment.minorValue = chance == 51 ? 6 : 0;
        list.push_back(equipment);
        Card hero;
        hero.hero = "Mara";
        hero.heroChance = chance;
        list.push_back(hero);
    }
    list.push_back(Card{});  // nothing
    enter(cards(list));
    open();
    for (const auto& [chance, id] : chances) {
        const std::string words = kestoria::Language::getLanguage(id);
        showCard();
        ASSERT_TRUE(cardShown());
        EXPECT_EQ(cardText("rateTxt"), words) << chance;
        EXPECT_EQ(cardText("takeNameTxt"), "Iron Sword");
        EXPECT_EQ(cardText("mainTxt"), kestoria::Language::getLanguage("2012,23025") + " +25");
        EXPECT_EQ(cardText("miniTxt").empty(), chance != 51) << chance;
        EXPECT_NE(cardText("requestTxt").find("10"), std::string::npos);
        showCard();
        EXPECT_EQ(cardText("requestTxt"), words) << chance;
        EXPECT_EQ(cardText("takeNameTxt"), "Mara");
        for (const auto field : {"mainTxt", "miniTxt", "rateTxt"}) EXPECT_EQ(cardText(field), "") << field;
    }
    showCard();
    for (const auto field : {"takeNameTxt", "requestTxt", "mainTxt", "miniTxt", "rateTxt"}) {
        EXPECT_EQ(cardText(field), "") << field;
    }
}

// The name with its kind and level; a count below 0 and no activity empty their fields on the
// reused card; the buttons by index 8, the kind and a team NPC's auto-battle state.
TEST_F(ConquestCardTest, TheCardsButtonsFollowTheKindAndTheAutoBattleState) {
    const auto* RECORDS = "2012,15018";
    const struct {
        int kind;
        bool attackable;
        int autoState;
        bool attack;
        bool second;
        bool secondShown;
        const char* label;
    } rows[] = {
        {0, true, 0, true, true, true, RECORDS},      {2, false, 0, false, false, true, RECORDS},
        {3, true, 0, true, true, true, "2012,24015"}, {3, true, 1, false, true, true, "2012,24019"},
        {3, true, 2, false, true, false, nullptr},    {3, false, 0, false, false, true, "2012,24015"},
        {3, true, 9, false, true, false, nullptr},    {7, true, 0, true, true, true, RECORDS},
    };
    std::vector<Card> list;
    for (const auto& r : rows) {
        Card c;
        c.kind = r.kind;
        c.attackable = r.attackable;
        c.autoState = r.autoState;
        list.push_back(c);
    }
    Card first;
    first.activity = "Double loot";
    list.insert(list.begin(), first);
    list[1].count = -1;
    enter(cards(list));
    open();
    showCard();
    EXPECT_EQ(cardText("name_txt"), "Bandit Camp(" + kestoria::Language::getLanguage("2012,15068") + ")  Lv.10");
    EXPECT_EQ(cardText("num_txt"), "3");
    EXPECT_EQ(cardText("acticityTxt"), "Double loot");
    for (const auto& r : rows) {
        showCard();
        const auto& take = *card().takeBtn();
        const auto& second = *card().gongLueBtn();
        EXPECT_EQ(take.enabled(), r.attack) << r.kind << "/" << r.autoState;
        EXPECT_EQ(second.skin()->visible(), r.secondShown) << r.kind << "/" << r.autoState;
        if (r.secondShown) {
            EXPECT_EQ(second.enabled(), r.second) << r.kind;
            EXPECT_EQ(second.label(), kestoria::Language::getLanguage(r.label)) << r.kind << "/" << r.autoState;
        }
    }
    EXPECT_EQ(cardText("num_txt"), "3");
    EXPECT_EQ(cardText("acticityTxt"), "");
    EXPECT_EQ(cardText("name_txt"), "Bandit Camp()  Lv.10");
}

// Two taps in flight: the first NPC's card is passed over and the last NPC's is shown; a failed
// card leaves the map without a pop-up, and the next tap asks again.
TEST_F(ConquestCardTest, OnlyTheLastTappedNpcsCardIsShown) {
    Scenario s = scenario();
    s.game.on(202, 10).when(0, "5101,0004").times(1).send(202, 10, {false, "Not now."});
    enter(s);
    open();
    ui.tap(*npc("N_5101_0005"));
    ui.tap(*npc("N_5101_0002"));
    pump();
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(cardText("name_txt").rfind("Poachers", 0), 0u);
    tap(card(), "closeBtn");
    EXPECT_FALSE(cardShown());
    clear();
    tapNpc("N_5101_0004");
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(alert(), "Not now.");
    closeAlert();
    tapNpc("N_5101_0004");
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(sent(202, 10), (std::vector<std::string>{"5101,0004", "5101,0004"}));
}

// The card's first value is not the NPC's id for the map to compare: the answers are counted,
// refusals too, and only the answer to the last tap opens the card, with that tap's NPC.
TEST_F(ConquestCardTest, TheAnswerToTheLastTapOpensTheCard) {
    Card wolves;
    wolves.id = "";
    wolves.name = "Wolves";
    Card poachers;
    poachers.id = "";
    poachers.name = "Poachers";
    Scenario s = scenario();
    s.game.on(202, 10).when(0, "5101,0005").times(1).send(202, 10, wolves.fields());
    s.game.on(202, 10).when(0, "5101,0002").times(1).send(202, 10, {false, "Not now."});
    s.game.on(202, 10).when(0, "5101,0005").times(1).send(202, 10, {false, "Busy."});
    s.game.on(202, 10).when(0, "5101,0002").times(1).send(202, 10, poachers.fields());
    enter(s);
    open();
    ui.tap(*npc("N_5101_0005"));
    ui.tap(*npc("N_5101_0002"));
    pump();
    EXPECT_FALSE(cardShown()) << "the last tap was refused";
    EXPECT_EQ(alert(), "Not now.");
    closeAlert();

    ui.tap(*npc("N_5101_0005"));
    ui.tap(*npc("N_5101_0002"));
    pump();
    EXPECT_EQ(alert(), "Busy.");
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(cardText("name_txt").rfind("Poachers", 0), 0u);
}

// Attack: 202/7, the battle of its fight id, and after it the head-up display and a conquest map
// of the server's choosing; a failed attack leaves nothing armed to play a battle twice.
TEST_F(ConquestCardTest, AttackPlaysTheBattleAndReturnsToAConquestMap) {
    Scenario s = scenario();
    s.game.on(202, 7).times(1).send(202, 7, {false, "Too tired."});
    enter(s);
    open();
    showCard();
    clear();
    tap(card(), "takeBtn");
    EXPECT_EQ(sent(202, 7), std::vector<std::string>{"5101,0003"});
    EXPECT_EQ(fight(), nullptr);
    EXPECT_EQ(alert(), "Too tired.");
    EXPECT_FALSE(cardShown());
    closeAlert();

    showCard();
    clear();
    tap(card(), "takeBtn");
    EXPECT_EQ(sent(202, 9), std::vector<std::string>{"9001"});
    closeBattle();
    EXPECT_EQ(sent(202, 4), std::vector<std::string>{""});
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->id(), "5001,0001");
    const auto asked = requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "202/9"), 1);
}

// The records: five seats of the first five records, empty ones disabled; close takes the window
// away; a press replays that fight and comes back to a conquest map; a refusal leaves the seats
// hidden.
TEST_F(ConquestCardTest, TheRecordsWindowShowsFiveFightsAndReplaysOne) {
    Scenario s = scenario();
    Value seven = Value::array();
    for (int i = 1; i <= 7; ++i) seven.push(Value::array({"Player" + std::to_string(i), 10 + i, "90" + std::to_string(i)}));
    s.game.on(202, 11).times(1).send(202, 11, {true, "", seven});
    s.game.on(202, 11).times(1).send(202, 11, {true, "", Value::array({Value::array({"A", 3, "9001"}),
                                                                      Value::array({"B", 4, "9002"})})});
    s.game.on(202, 11).times(1).send(202, 11, {false, "No records."});
    enter(s);
    open();
    showCard();
    clear();
    tap(card(), "gongLueBtn");
    EXPECT_EQ(sent(202, 11), std::vector<std::string>{"5101,0003"});
    ASSERT_NE(records(), nullptr);
    EXPECT_FALSE(cardShown());
    const auto& seats = records()->list()->seats();
    ASSERT_EQ(seats.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(seats[i]->skin()->visible());
        EXPECT_EQ(ui.textOf(*ui.get(*seats[i]->skin(), "nameTxt")), "Player" + std::to_string(i + 1));
        EXPECT_EQ(ui.textOf(*ui.get(*seats[i]->skin(), "levelTxt")), "Lv:" + std::to_string(11 + i));
    }

    tap(*records(), "closeBtn");  // the window lies over the NPC
    EXPECT_EQ(records(), nullptr);
    showCard();
    tap(card(), "gongLueBtn");
    const auto window = records();
    const auto& two = window->list()->seats();
    for (std::size_t i = 0; i < 5; ++i) {
        const auto* seat = dynamic_cast<kestoria::ConquestItemRender*>(two[i].get());
        EXPECT_TRUE(seat->skin()->visible()) << i;
        EXPECT_EQ(seat->scanBtn()->enabled(), i < 2) << i;
        EXPECT_EQ(ui.textOf(*ui.get(*seat->skin(), "nameTxt")).empty(), i >= 2) << i;
    }
    clear();
    ui.tap(*two[1]->skin());
    pump();
    EXPECT_EQ(sent(202, 9), std::vector<std::string>{"9002"});
    EXPECT_EQ(records(), nullptr);
    closeBattle();
    EXPECT_EQ(sent(202, 4), std::vector<std::string>{""});
    ASSERT_NE(map(), nullptr);

    showCard();
    tap(card(), "gongLueBtn");
    ASSERT_NE(records(), nullptr);
    EXPECT_FALSE(records()->list()->seats()[0]->skin()->visible());
    EXPECT_EQ(alert(), "No records.");
}

// A team NPC's Attack opens its team lobby.
TEST_F(ConquestCardTest, ATeamNpcsAttackOpensItsLobby) {
    enter(scenario());
    open();
    tapNpc("N_5102_0001");
    clear();
    tap(card(), "takeBtn");
    const auto lobby = std::dynamic_pointer_cast<kestoria::TermView>(kestoria::PopWiewController::Instance().currView());
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->npcId(), "5102,0001");
    EXPECT_EQ(sent(202, 19), std::vector<std::string>{"5102,0001"});
    EXPECT_FALSE(cardShown());
}

}  // namespace
}  // namespace conquesttest
