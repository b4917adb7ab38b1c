#include "views/army/RankUpView.h"

#include "views/army/ArmyTest.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/IconSeat.h"

namespace armytest {
namespace {

using kestoria::RankUpView;
using testsupport::ScriptField;

// A rank panel: a captain at 1200 prestige with a salary of `salary`, drawn or not; the next rank
// and the hero it grants unless emptied; a donation costing `cost` merits for 50 prestige.
std::vector<ScriptField> rankPanel(int salary = 300, bool drawn = false, double cost = 100,
                                   const std::string& nextRank = "Major", const std::string& hero = "Isolde") {
    return {true, "", "Captain", 1200, salary, drawn, nextRank, 2000, "450", hero, "4012,0009", "", "88", "76", "64",
            "Shield Wall", "", "Knights", cost, "50"};
}

class RankUpTest : public ArmyTest {
protected:
    // The army window on the rank-up tab, with the player's 150 merits.
    std::shared_ptr<RankUpView> openWith(std::vector<ScriptField> panel, Scenario s = scenario()) {
        s.game.on(209, 1).send(209, 1, std::move(panel));
        enter(std::move(s));
        open(3);
        return tab<RankUpView>();
    }
    void push(std::vector<ScriptField> panel) {
        game().push(ScriptPacket(209, 1, std::move(panel)));
        pump();
    }
    void showTab(int index) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(index)]);
        pump();
    }
    [[nodiscard]] std::string texts(const RankUpView& view, std::initializer_list<std::string_view> names) const {
        std::string out;
        std::string_view separator;
        for (const auto name : names) {
            out += std::string(separator) + text(view, name);
            separator = "|";
        }
        return out;
    }
    [[nodiscard]] static bool faceShown(const RankUpView& view) {
        return view.heroSeat() && view.heroSeat()->icon() != nullptr;
    }
};

// Each showing asks for the panel; a true reply draws both ranks, the granted hero with the
// attributes in T, Z, Y order and its face, the donation's cost and gain, and both buttons.
TEST_F(RankUpTest, APanelDrawsBothRanksTheHeroAndTheDonation) {
    const auto view = openWith(rankPanel());
    EXPECT_EQ(requests(), (Lines{"209/1"}));
    EXPECT_EQ(texts(*view, {"currentWorkTxt", "currentWtxt", "currentGetTxt"}), "Captain|1200|300");
    EXPECT_EQ(texts(*view, {"nextNameTxt", "nextNeedWTxt", "nextGetTxt"}), "Major|2000|450");
    EXPECT_EQ(texts(*view, {"nextHeroGetTxt", "Ttxt", "Ztxt", "Ytxt", "tacticTxt", "UintTxt"}),
              "Isolde|88|76|64|Shield Wall|Knights");
    EXPECT_EQ(texts(*view, {"detailTxt", "prestigTxt"}), "100|50");
    EXPECT_EQ(texts(*view, {"ScurMilitaryRankTxt", "SattinadleHeroTxt"}), "Current Rank:|Attainable Hero:");
    ASSERT_TRUE(faceShown(*view));
    EXPECT_EQ(view->salaryButton()->label(), "Draw Salary");
    EXPECT_TRUE(view->salaryButton()->enabled());
    EXPECT_TRUE(view->donateButton()->enabled());

    clear();
    showTab(4);
    showTab(3);
    EXPECT_EQ(tab<RankUpView>(), view);
    EXPECT_EQ(sent(209, 1).size(), 1u);
}

// The rules of a redraw, each from a panel pushed onto the open tab (the player has 150 merits).
TEST_F(RankUpTest, EachRedrawSetsTheTextsAndButtonsByTheReply) {
    const auto view = openWith(rankPanel());
    std::vector<ScriptField> longer = rankPanel(300, false, 120);
    longer.insert(longer.end() - 2, {"extra", 7});
    const struct {
        const char* name;
        std::vector<ScriptField> panel;
        std::string next;   // nextNameTxt|nextNeedWTxt|nextGetTxt
        std::string hero;   // nextHeroGetTxt|Ttxt|...|UintTxt
        bool face;
        std::string donation;  // detailTxt|prestigTxt
        bool salary;
        bool donate;
    } cases[] = {
        {"top rank", rankPanel(300, false, 100, ""), "||", "Isolde|88|76|64|Shield Wall|Knights", true, "100|50", true,
         true},
        {"no hero", rankPanel(300, false, 100, "Major", ""), "Major|2000|450", "|||||", false, "100|50", true, true},
        {"salary 0", rankPanel(0), "Major|2000|450", "Isolde|88|76|64|Shield Wall|Knights", true, "100|50", false, true},
        {"salary drawn", rankPanel(300, true), "Major|2000|450", "Isolde|88|76|64|Shield Wall|Knights", true, "100|50",
         false, true},
        {"merits at the cost", rankPanel(300, false, 150), "Major|2000|450", "Isolde|88|76|64|Shield Wall|Knights",
         true, "150|50", true, false},
        {"merits one above the cost", rankPanel(300, false, 149), "Major|2000|450",
         "Isolde|88|76|64|Shield Wall|Knights", true, "149|50", true, true},
        {"cost and gain counted from the end", longer, "Major|2000|450", "Isolde|88|76|64|Shield Wall|Knights", true,
         "120|50", true, true},
        {"nothing after the text", {true, ""}, "||", "|||||", false, "0|0", false, true},
        {"one field after the text", {true, "", "Recruit"}, "||", "|||||", false, "0|0", false, true},
        {"two fields after the text", {true, "", 30, "5"}, "||", "|||||", false, "30|5", false, true},
    };
    for (const auto& c : cases) {
        push(c.panel);
        EXPECT_EQ(texts(*view, {"nextNameTxt", "nextNeedWTxt", "nextGetTxt"}), c.next) << c.name;
        EXPECT_EQ(texts(*view, {"nextHeroGetTxt", "Ttxt", "Ztxt", "Ytxt", "tacticTxt", "UintTxt"}), c.hero) << c.name;
        EXPECT_EQ(faceShown(*view), c.face) << c.name;
        EXPECT_EQ(texts(*view, {"detailTxt", "prestigTxt"}), c.donation) << c.name;
        EXPECT_EQ(view->salaryButton()->enabled(), c.salary) << c.name;
        EXPECT_EQ(view->donateButton()->enabled(), c.donate) << c.name;
    }
}

// A refused panel says why in the box and leaves what was drawn.
TEST_F(RankUpTest, ARefusedPanelKeepsWhatItShowed) {
    const auto view = openWith(rankPanel());
    push({false, "Rank data unavailable"});
    EXPECT_EQ(box(), "Rank data unavailable");
    EXPECT_EQ(text(*view, "currentWorkTxt"), "Captain");
    EXPECT_EQ(text(*view, "nextHeroGetTxt"), "Isolde");
    EXPECT_TRUE(view->salaryButton()->enabled());
}

// Drawing: the button goes off and 209/2 is sent; the success asks for the panel, whose drawn
// salary keeps the button off. A refusal shows its text and leaves the button off, so a second
// tap sends nothing.
TEST_F(RankUpTest, DrawingTheSalaryDisablesItsButtonUntilTheNextRedraw) {
    Scenario s = scenario();
    s.game.on(209, 1).times(1).send(209, 1, rankPanel());
    s.game.on(209, 2).times(1).send(209, 2, {true, ""});
    s.game.on(209, 2).send(209, 2, {false, "Already paid today"});
    const auto view = openWith(rankPanel(300, true), std::move(s));
    ASSERT_TRUE(view->salaryButton()->enabled());
    clear();
    tap(*view->salaryButton()->skin());
    EXPECT_EQ(requests(), (Lines{"209/2", "209/1"}));
    EXPECT_FALSE(view->salaryButton()->enabled());

    push(rankPanel());
    ASSERT_TRUE(view->salaryButton()->enabled());
    clear();
    tap(*view->salaryButton()->skin());
    EXPECT_EQ(requests(), (Lines{"209/2"}));
    EXPECT_EQ(box(), "Already paid today");
    EXPECT_FALSE(view->salaryButton()->enabled());
    advance(2000);  // the box goes
    clear();
    tap(*view->salaryButton()->skin());
    EXPECT_TRUE(requests().empty());
}

// Donating sends 209/3 at once; the success shows the gain of the last redraw in the box and asks
// for the panel; a refusal shows its text and asks nothing.
TEST_F(RankUpTest, ADonationShowsItsGainAndAsksForThePanelAgain) {
    Scenario s = scenario();
    s.game.on(209, 3).times(1).send(209, 3, {true, ""});
    s.game.on(209, 3).send(209, 3, {false, "Not enough merits"});
    const auto view = openWith(rankPanel(), std::move(s));
    clear();
    tap(*view->donateButton()->skin());
    EXPECT_EQ(requests(), (Lines{"209/3", "209/1"}));
    EXPECT_EQ(box(), "Prestige+50");
    clear();
    tap(*view->donateButton()->skin());
    EXPECT_EQ(requests(), (Lines{"209/3"}));
    EXPECT_EQ(box(), "Not enough merits");

    push(rankPanel(300, false, 150));
    clear();
    tap(*view->donateButton()->skin());
    EXPECT_TRUE(requests().empty()) << "the same merits as the cost";
}

}  // namespace
}  // namespace armytest
