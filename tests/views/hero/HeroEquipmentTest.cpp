#include "views/hero/HeroEquipmentView.h"

#include "classes/CommandController.h"
#include "platform/controls/TileList.h"
#include "views/component/list/ExTabBar.h"
#include "platform/text/TextField.h"
#include "views/hero/EquipInfoPanle.h"
#include "views/hero/HeroTest.h"

namespace herotest {
namespace {

// A row of the 207/12 wearable items.
Value wearable(const std::string& id, const std::string& code) {
    return Value::array({id, code, "Item " + id, "7004,0002", "7003,0001", "", 1, "+0", "7002,0001", "5", "7002,0002",
                         "0", "10"});
}

// The fields of a 207/19 reply: name, rarity, sub value, enchant flag, class and value.
std::vector<testsupport::ScriptField> details(const std::string& name, const std::string& rate, const std::string& sub,
                                              bool enchanted = false, int enchantClass = 0, int enchantValue = 0) {
    return {true, "", name, rate, "7003,0001", "desc", 8, "7002,0001", "45", "7002,0003", sub, "240", "+2", enchanted,
            enchantClass, enchantValue};
}

class HeroEquipmentTest : public HeroTest {
protected:
    // Ada wears "7101,1" on the position of slot 2 and "7101,2" on that of slot 6.
    static Scenario withItems() {
        Scenario s = scenario();
        s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada", "10", "100", false,
                                                           Value::array({Value::array({"7101,1", "7005,0001", "7003,0001"}),
                                                                         Value::array({"7101,2", "7005,0006", "7003,0006"})}))}));
        s.game.on(207, 12).send(207, 12, {true, "", Value::array({wearable("7101,11", "7005,0002"),
                                                                  wearable("7101,12", "7005,0003")})});
        return s;
    }
    [[nodiscard]] std::shared_ptr<kestoria::HeroEquipmentView> tab() const {
        return std::dynamic_pointer_cast<kestoria::HeroEquipmentView>(window()->currentView());
    }
    void choose(int cell) {
        const auto list = ui.get<platform::TileList>(*tab(), "equipList/list");
        tap(*list->cellAt(cell));
    }
    [[nodiscard]] bool shown(const std::shared_ptr<kestoria::EquipInfoPanle>& panel) const {
        return panel && panel->parent() != nullptr;
    }
    [[nodiscard]] std::string panelText(const kestoria::EquipInfoPanle& panel, std::string_view field) const {
        return ui.textOf(*part(panel, field));
    }
};

// The choosing tap opens the panel with the item's details; the equip button sends 207/13 for
// the carousel's hero and the panel goes at once; the success asks for the list once, and its
// refresh asks again for the wearable items of the tab shown.
TEST_F(HeroEquipmentTest, EquipSendsTheHeroAndItemAndRefreshesBothLists) {
    Scenario s = withItems();
    s.game.on(207, 19).when(0, "7101,12").send(207, 19, details("Oak <Bow>", "7004,0004", "0", true, 1, 12));
    s.game.on(207, 19).send(207, 19, details("Iron Helm", "7004,0001", "10"));
    s.game.on(207, 13).send(207, 13, {true, ""});
    enter(std::move(s));
    open(1);
    // Once on showing, once more when the list's refresh has selected the first hero.
    EXPECT_EQ(sent(207, 12).size(), 2u);
    clear();
    choose(1);
    const auto panel = tab()->panel();
    ASSERT_TRUE(shown(panel));
    EXPECT_EQ(sent(207, 19), std::vector<std::string>{"7101,12"});
    EXPECT_EQ(panelText(*panel, "nameTxt"), "Oak <Bow>");
    EXPECT_NE(std::dynamic_pointer_cast<platform::TextField>(part(*panel, "nameTxt"))->htmlText().find("#FFFF66"),
              std::string::npos);
    EXPECT_EQ(panelText(*panel, "subAtrriTxt"), "");
    EXPECT_EQ(panelText(*panel, "enchantValue"), "Wisdom +12");
    EXPECT_EQ(panelText(*panel, "mainAtrriTxt"), "+45   Physical Attack");
    choose(0);
    EXPECT_TRUE(shown(panel)) << "a second choice keeps the panel";
    EXPECT_EQ(panelText(*panel, "nameTxt"), "Iron Helm");
    EXPECT_EQ(panelText(*panel, "subAtrriTxt"), "+10   Tactics Attack");
    EXPECT_EQ(panelText(*panel, "enchantValue"), "");
    clear();
    tap(*part(*panel, "equipBtn"));
    EXPECT_EQ(sent(207, 13), std::vector<std::string>{"4001,1,7101,11"});
    EXPECT_FALSE(shown(panel));
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_EQ(sent(207, 12).size(), 1u);
}

// Both tabs listen to the carousel, but only the tab shown reloads on a change of hero; the
// tab shown again takes the carousel back.
TEST_F(HeroEquipmentTest, OnlyTheShownTabReloadsForANewHero) {
    enter(withItems());
    open(0);
    const auto info = window()->currentView();
    window()->tabBar()->setSelectedIndex(1);
    pump();
    EXPECT_EQ(carousel()->parent(), window()->currentView().get());
    clear();
    app().commandController().SendCommand(204, 24, Value::array());
    pump();
    EXPECT_EQ(sent(207, 12).size(), 1u);
    EXPECT_TRUE(sent(204, 2).empty());
    window()->tabBar()->setSelectedIndex(0);
    pump();
    EXPECT_EQ(carousel()->parent(), info.get());
    EXPECT_EQ(sent(204, 2), std::vector<std::string>{"4001,1"});
}

// A tap anywhere but the choosing one closes the equip panel.
TEST_F(HeroEquipmentTest, TheTapAfterTheChoiceClosesThePanel) {
    Scenario s = withItems();
    s.game.on(207, 19).send(207, 19, details("Iron Helm", "7004,0001", "0"));
    enter(std::move(s));
    open(1);
    choose(0);
    ASSERT_TRUE(shown(tab()->panel()));
    tap(*part(*tab()->panel(), "desTxt"));
    EXPECT_FALSE(shown(tab()->panel()));
}

// The card's unequip panel opens on a slot tap, a second slot refills it in place, and its
// button sends 207/14; the success takes it off and asks for the list once.
TEST_F(HeroEquipmentTest, UnequipFromACardSlot) {
    Scenario s = withItems();
    s.game.on(207, 19).when(0, "7101,1").send(207, 19, details("Ash Spear", "7004,0002", "0"));
    s.game.on(207, 19).when(0, "7101,2").send(207, 19, details("Silver Ring", "7004,0005", "0"));
    s.game.on(207, 14).wait(1000).send(207, 14, {true, ""});
    enter(std::move(s));
    open(1);
    const auto first = card(0);
    clear();
    tap(*ui.get(*first->skin(), "icon4"));
    EXPECT_EQ(first->panel(), nullptr) << "an empty slot";
    tap(*ui.get(*first->skin(), "icon2"));
    const auto panel = first->panel();
    ASSERT_TRUE(shown(panel));
    EXPECT_EQ(panelText(*panel, "nameTxt"), "Ash Spear");
    EXPECT_EQ(ui.textOf(*ui.get(*part(*panel, "equipBtn"), "labelTxt")), "Unequip");
    const double x = panel->x();
    tap(*ui.get(*first->skin(), "icon6"));
    EXPECT_EQ(panelText(*panel, "nameTxt"), "Silver Ring");
    EXPECT_EQ(panel->x(), x);
    clear();
    tap(*part(*panel, "equipBtn"));
    EXPECT_EQ(sent(207, 14), std::vector<std::string>{"4001,1,7101,2"});
    EXPECT_FALSE(shown(panel)) << "a tap on the panel takes it off the card";
    advance(1000);
    pump();
    EXPECT_EQ(sent(204, 24).size(), 1u);
}

// Two panels wait: the first reply fails and takes the first asker off the queue, so the
// second reply goes to the second asker; the first panel stays as it was.
TEST_F(HeroEquipmentTest, AFailedReplyLeavesTheNextOneToTheNextAsker) {
    Scenario s = withItems();
    s.game.on(207, 19).when(0, "7101,1").wait(1000).send(207, 19, {false, "No such item"});
    s.game.on(207, 19).when(0, "7101,11").wait(2000).send(207, 19, details("Iron Helm", "7004,0001", "0"));
    enter(std::move(s));
    open(1);
    const auto first = card(0);
    tap(*ui.get(*first->skin(), "icon2"));
    choose(0);
    EXPECT_TRUE(first->panel()->waiting());
    EXPECT_TRUE(tab()->panel()->waiting());
    advance(1000);
    pump();
    EXPECT_EQ(alert(), "No such item");
    advance(1000);
    pump();
    EXPECT_EQ(panelText(*tab()->panel(), "nameTxt"), "Iron Helm");
    EXPECT_FALSE(tab()->panel()->waiting());
    EXPECT_TRUE(first->panel()->waiting());
    EXPECT_EQ(panelText(*first->panel(), "nameTxt"), "");
}

}  // namespace
}  // namespace herotest
