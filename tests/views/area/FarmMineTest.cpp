#include "views/area/AreaTest.h"

#include "views/component/HPXItem.h"

namespace areatest {
namespace {

using testsupport::ScriptField;

class FarmMineTest : public AreaTest {
protected:
    void openFarms() {
        app().viewController().showAreaFoodView(0);
        pump();
    }
    void openMines() {
        app().viewController().showAreaFoodView(1);
        pump();
    }
    void tapField(int n) {
        ui.tap(*farms()->foods()->field(n)->skin());
        pump();
    }
    void tapMine(int n) {
        ui.tap(*farms()->mines()->seat(n)->skin());
        pump();
    }
    [[nodiscard]] kestoria::ItemFoodScreen& farmCard() const { return *farms()->foods()->panel(); }
    [[nodiscard]] kestoria::ItemMineScreen& mineCard() const { return *farms()->mines()->panel(); }
    [[nodiscard]] bool markShown(const kestoria::BaseView& grid, const std::string& holder, std::string_view mark) const {
        auto* place = dynamic_cast<platform::DisplayObjectContainer*>(grid.dis(holder).get());
        return place && place->getChildByName(mark) && place->getChildByName(mark)->visible();
    }
};

// The own farm offers Abandon, whose question No leaves the card up and Yes sends 202/17 and
// hides it; the farms are drawn again from the 202/3 that follows. A free field has no mark.
TEST_F(FarmMineTest, AbandoningTheOwnFarmAsksFirst) {
    enter(scenario());
    openFarms();
    ASSERT_NE(farms(), nullptr);
    const auto& grid = *farms()->foods();
    EXPECT_TRUE(markShown(grid, "F_2004_1", "sign_myself_mc"));
    EXPECT_TRUE(markShown(grid, "F_2004_2", "sign_other_mc"));
    EXPECT_FALSE(markShown(grid, "F_2004_3", "sign_myself_mc"));
    EXPECT_FALSE(markShown(grid, "F_2004_3", "sign_other_mc"));
    EXPECT_FALSE(farms()->dis("pageTxt")->visible());

    tapField(1);
    EXPECT_EQ(buttonsOf(farmCard()), (std::vector<std::string>{"Abandon"}));
    clear();
    tapButtonOf(farmCard(), "Abandon");
    ASSERT_NE(kestoria::AlertController::Instance()->noButton(), nullptr);
    ui.tap(*kestoria::AlertController::Instance()->noButton()->skin());
    pump();
    EXPECT_TRUE(sent(202, 17).empty());
    EXPECT_NE(farmCard().stage(), nullptr);
    tapButtonOf(farmCard(), "Abandon");
    ui.tap(*kestoria::AlertController::Instance()->okButton()->skin());
    pump();
    EXPECT_EQ(sent(202, 17), (std::vector<std::string>{"f2000"}));
    EXPECT_EQ(sent(202, 3).size(), 1U);
    EXPECT_EQ(farmCard().stage(), nullptr);
}

// 90.5 s of occupation shows 00:01:30, a tick later 00:01:29; 91 ticks later the line is empty
// and the countdown stopped.
TEST_F(FarmMineTest, TheOccupationCountsDownToEmpty) {
    Scenario s = scenario();
    s.game.on(202, 3).send(202, 3, {true, "", Value::array({Value::array({0, "f2000", 300, "Bryn", 10,
                                                                         ScriptField::nowCell(90500)})}), 16});
    enter(s);
    openFarms();
    tapField(1);
    const std::string prefix = kestoria::Language::getLanguage("2012,15009", {""});
    EXPECT_EQ(text(farmCard(), "s_time"), kestoria::Language::getLanguage("2012,15009", {"00:01:30"}));
    EXPECT_EQ(buttonsOf(farmCard()), (std::vector<std::string>{"Occupy"}));
    advance(1000);
    EXPECT_EQ(text(farmCard(), "s_time"), kestoria::Language::getLanguage("2012,15009", {"00:01:29"}));
    advance(89000);
    EXPECT_TRUE(farmCard().counting());
    advance(1000);
    EXPECT_EQ(text(farmCard(), "s_time"), prefix);
    EXPECT_FALSE(farmCard().counting());
}

// A failed occupation plays nothing; the next one plays one battle and comes back to the farms.
TEST_F(FarmMineTest, AFailedThenASuccessfulOccupationPlaysOneBattle) {
    Scenario s = scenario();
    s.game.on(202, 5).times(1).send(202, 5, {false, "Too weak"});
    enter(s);
    openFarms();
    tapField(2);
    tapButtonOf(farmCard(), "Occupy");
    EXPECT_EQ(fight(), nullptr);
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
    pump();
    tapField(2);
    clear();
    tapButtonOf(farmCard(), "Occupy");
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(sent(202, 9).size(), 1U);
    clear();
    fight()->exit();
    pump();
    ASSERT_NE(farms(), nullptr);
    EXPECT_EQ(sent(202, 3).size(), 1U);
}

// Mines open on the page shown last on a region page; abandoning the own mine sends 202/18 at
// once and asks for the page again on its success; a free mine shows the other mark.
TEST_F(FarmMineTest, MinesStartFromTheLastPageAndReloadAfterAnAbandon) {
    enter(scenario());
    open(HOME, 7);
    clear();
    openMines();
    EXPECT_EQ(sent(202, 36), (std::vector<std::string>{"7"}));
    ASSERT_NE(farms(), nullptr);
    const auto& grid = *farms()->mines();
    auto mark = [&](int n, std::string_view name) {
        auto* place = dynamic_cast<platform::DisplayObjectContainer*>(grid.seat(n)->skin().get());
        auto* clip = place && place->numChildren() ? dynamic_cast<platform::DisplayObjectContainer*>(
                                                           grid.seat(n)->icon().get())
                                                     : nullptr;
        return clip && clip->getChildByName(name)->visible();
    };
    EXPECT_TRUE(mark(1, "sign_myself_mc"));
    EXPECT_TRUE(mark(4, "sign_other_mc"));
    EXPECT_FALSE(mark(4, "sign_myself_mc"));
    tapMine(1);
    EXPECT_EQ(buttonsOf(mineCard()), (std::vector<std::string>{"Abandon"}));
    clear();
    tapButtonOf(mineCard(), "Abandon");
    EXPECT_EQ(sent(202, 18), (std::vector<std::string>{"m3000"}));
    EXPECT_EQ(sent(202, 36), (std::vector<std::string>{"7"}));
    EXPECT_EQ(mineCard().stage(), nullptr);
}

}  // namespace
}  // namespace areatest
