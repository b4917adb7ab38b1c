#include "views/hero/HeroRecruitView.h"

#include "platform/controls/TileList.h"
#include "views/component/list/ExTabBar.h"
#include "views/hero/HeroTest.h"

namespace herotest {
namespace {

// A row of the 204/7 list of heroes for hire.
Value recruit(const std::string& id, const std::string& name, const std::string& lv) {
    return Value::array({id, name, "4012,0001", lv, 100, 100, 70, 55, 40, "Archers", "Shoot.", 2, "Volley", "Row.",
                         "From the fens.", "1", 2, 300});
}

std::vector<testsupport::ScriptField> hireList(const std::vector<Value>& heroes) {
    Value rows = Value::array();
    for (const auto& hero : heroes) rows.push(hero);
    return {true, "", rows};
}

class HeroRecruitTest : public HeroTest {
protected:
    [[nodiscard]] std::shared_ptr<kestoria::HeroRecruitView> tab() const {
        return std::dynamic_pointer_cast<kestoria::HeroRecruitView>(window()->currentView());
    }
    void choose(int cell) { tap(*ui.get<platform::TileList>(*tab(), "recruitList/list")->cellAt(cell)); }
    [[nodiscard]] std::string shown() const {
        return ui.textOf(*part(*tab(), "nameTxt")) + " " + ui.textOf(*part(*tab(), "levelTxt"));
    }
};

// The third of three recruited: the refreshed list of two draws its second hero; the toast,
// the hero list and the list for hire follow the success.
TEST_F(HeroRecruitTest, RecruitingTheLastHeroDrawsTheNewLast) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 7).times(1).send(204, 7, hireList({recruit("4001,7", "Dorin", "5"), recruit("4001,8", "Elsa", "6"),
                                                      recruit("4001,9", "Fenn", "4")}));
    s.game.on(204, 7).send(204, 7, hireList({recruit("4001,7", "Dorin", "5"), recruit("4001,8", "Elsa", "6")}));
    s.game.on(204, 8).send(204, 8, {true, ""});
    enter(std::move(s));
    open(4);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(shown(), "Dorin Lv.5");
    choose(2);
    EXPECT_EQ(shown(), "Fenn Lv.4");
    clear();
    tap(*tab()->recruitButton()->skin());
    EXPECT_EQ(sent(204, 8), std::vector<std::string>{"4001,9"});
    EXPECT_EQ(sent(204, 24).size(), 1u);
    EXPECT_EQ(sent(204, 7).size(), 1u);
    EXPECT_EQ(shown(), "Elsa Lv.6");
    EXPECT_TRUE(tab()->recruitButton()->enabled());
}

// A refused recruitment keeps the button disabled until a hero is chosen; an empty list blanks
// the panel and a tap then sends nothing.
TEST_F(HeroRecruitTest, ARefusalDisablesUntilAChoiceAndAnEmptyListBlanks) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 7).times(1).send(204, 7, hireList({recruit("4001,7", "Dorin", "5"), recruit("4001,8", "Elsa", "6")}));
    s.game.on(204, 7).send(204, 7, hireList({}));
    s.game.on(204, 8).send(204, 8, {false, "No seat"});
    enter(std::move(s));
    open(4);
    tap(*tab()->recruitButton()->skin());
    EXPECT_EQ(ui.textOf(*alerts().messageField()), "No seat");
    tapAlert(alerts().closeButton());
    EXPECT_FALSE(tab()->recruitButton()->enabled());
    clear();
    tap(*tab()->recruitButton()->skin());
    EXPECT_TRUE(sent(204, 8).empty());
    choose(1);
    EXPECT_TRUE(tab()->recruitButton()->enabled());

    tab()->callData();
    pump();
    EXPECT_EQ(shown(), " ");
    EXPECT_EQ(ui.textOf(*part(*tab(), "TxtBuyPrice")), "");
    clear();
    tap(*tab()->recruitButton()->skin());
    EXPECT_TRUE(sent(204, 8).empty());
}

// The fifth of five chosen stays chosen over a refresh of the list: showing the tab again draws
// the fifth hero of the new list.
TEST_F(HeroRecruitTest, TheChoiceIsKeptOverARefresh) {
    const auto five = [](const std::string& lastLv) {
        return hireList({recruit("4001,7", "Dorin", "5"), recruit("4001,8", "Elsa", "6"), recruit("4001,9", "Fenn", "4"),
                         recruit("4001,10", "Gwyn", "8"), recruit("4001,11", "Hale", lastLv)});
    };
    Scenario s = testsupport::LoginScenario::entered({"3002,0101", "3002,0103"}, std::nullopt);
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 7).times(1).send(204, 7, five("7"));
    s.game.on(204, 7).send(204, 7, five("9"));
    enter(std::move(s));
    open(4);
    choose(4);
    EXPECT_EQ(shown(), "Hale Lv.7");
    tap(*window()->tabBar()->tabs()[0]);
    clear();
    tap(*window()->tabBar()->tabs()[4]);
    EXPECT_EQ(sent(204, 7).size(), 1u);
    EXPECT_EQ(shown(), "Hale Lv.9");
    EXPECT_TRUE(tab()->recruitButton()->enabled());
}

}  // namespace
}  // namespace herotest
