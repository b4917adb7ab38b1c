#include "views/army/TechView.h"

#include "classes/CommandController.h"
#include "platform/controls/Carousel.h"
#include "platform/controls/TileList.h"
#include "views/component/CDBar.h"
#include "views/army/ArmyTest.h"
#include "views/store/PropItemListView.h"
#include "views/store/StoreGroupItemRender.h"

namespace armytest {
namespace {

using kestoria::TechView;
using testsupport::ScriptField;

// The cooldown reply with the research cooldown ending at `techEnd` and research allowed or not.
std::vector<ScriptField> cooldowns(ScriptField techEnd, bool isAdd) {
    return {true, "", ScriptField::now(), true, true, ScriptField::now(), true, std::move(techEnd), isAdd, 1, 2,
            ScriptField::now(), true,
            Value::array({Value::array({true, 0.0, true}), Value::array({false, 0.0, false})}), "6001,0003",
            ScriptField::now(), true};
}

Value techRows() {
    return Value::array({Value::array({"3001,0001", "Blades", "4", "10", "200", 30, "Sharper."}),
                         Value::array({"3001,0002", "Drill", "10", "50", "0", 0, "Harder."})});
}

class TechTest : public ArmyTest {
protected:
    static Scenario techScenario(ScriptField techEnd, bool isAdd) {
        Scenario s = scenario();
        s.game.on(200, 6).send(200, 6, cooldowns(std::move(techEnd), isAdd));
        s.game.on(206, 1).send(206, 1, {true, "", techRows()});
        return s;
    }
    [[nodiscard]] std::shared_ptr<TechView> techTab() const { return tab<TechView>(); }
    void pick(int index) {
        const auto carousel = ui.get<platform::Carousel>(*techTab()->list(), "carousel");
        const auto page = std::dynamic_pointer_cast<kestoria::StoreGroupItemRender>(carousel->cellAt(0))->list();
        tap(*page->cellAt(index));
    }
    [[nodiscard]] bool upgradeEnabled() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(part(*techTab(), "BtnUpgrade"))->currentFrame() != 4;
    }
};

// callData asks the cooldowns then the list; the list only highlights the remembered index, so
// the details wait for a pick: its next level, requirement and cost; the top-level one shows the
// top-level texts and disables research.
TEST_F(TechTest, DetailsOfTheChosenTechnologyAndTheTopLevel) {
    enter(techScenario(ScriptField::now(-1000), true));
    open(2);
    EXPECT_EQ(sent(200, 6).size(), 1u);
    EXPECT_EQ(sent(206, 1).size(), 1u);
    const auto view = techTab();
    EXPECT_EQ(text(*view, "TxtName"), "") << "no pick yet";
    pick(0);
    EXPECT_EQ(text(*view, "TxtName"), "Blades Lv.4");
    EXPECT_EQ(text(*view, "TxtLv"), "Lv.5");
    EXPECT_EQ(text(*view, "TxtRequire"), "Requires Lv.10");
    EXPECT_EQ(text(*view, "TxtExploit"), "200");
    EXPECT_EQ(text(*view, "alertTxt"), "");
    EXPECT_TRUE(upgradeEnabled());
    pick(1);
    EXPECT_EQ(view->selectedIndex(), 1);
    EXPECT_EQ(text(*view, "TxtLv"), "Max Level");
    EXPECT_EQ(text(*view, "TxtRequire"), "----");
    EXPECT_EQ(text(*view, "TxtExploit"), "----");
    EXPECT_EQ(text(*view, "alertTxt"), "This technology has reached its top level.");
    EXPECT_FALSE(upgradeEnabled());
}

// Research: the tap disables and sends 206/2; success asks the cooldowns and the list again and
// keeps the remembered index, while the details stay as the pick drew them until the next pick;
// a refusal shows the server's text in the box.
TEST_F(TechTest, ResearchSuccessReloadsAndRefusalShowsTheText) {
    Scenario s = scenario();
    s.game.on(200, 6).send(200, 6, cooldowns(ScriptField::now(-1000), true));
    s.game.on(206, 1).times(1).send(206, 1, {true, "", techRows()});
    Value researched = techRows();
    researched[0].set(2, "5");
    s.game.on(206, 1).send(206, 1, {true, "", researched});
    s.game.on(206, 2).times(1).send(206, 2, {true, ""});
    s.game.on(206, 2).send(206, 2, {false, "Not enough merit"});
    enter(std::move(s));
    open(2);
    pick(0);
    clear();
    tap(*part(*techTab(), "BtnUpgrade"));
    EXPECT_EQ(sent(206, 2), std::vector<std::string>{"3001,0001"});
    EXPECT_EQ(sent(200, 6).size(), 1u);
    EXPECT_EQ(sent(206, 1).size(), 1u);
    EXPECT_EQ(techTab()->selectedIndex(), 0);
    EXPECT_EQ(text(*techTab(), "TxtName"), "Blades Lv.4") << "no pick since";
    pick(0);
    EXPECT_EQ(text(*techTab(), "TxtName"), "Blades Lv.5");
    clear();
    tap(*part(*techTab(), "BtnUpgrade"));
    EXPECT_EQ(sent(206, 2), std::vector<std::string>{"3001,0001"});
    EXPECT_EQ(box(), "Not enough merit");
    EXPECT_TRUE(sent(206, 1).empty());
}

// With research not allowed during the cooldown, the button follows the drawing that ran last:
// off on the showing (the cooldown), on after a pick, off after a research and its reloads,
// so a second tap sends nothing.
TEST_F(TechTest, ResearchNotAllowedKeepsTheButtonOffAfterTheReloads) {
    Scenario s = techScenario(ScriptField::now(90 * 60 * 1000), false);
    s.game.on(206, 2).send(206, 2, {true, ""});
    enter(std::move(s));
    open(2);
    EXPECT_FALSE(upgradeEnabled()) << "the cooldown drawn last";
    pick(0);
    EXPECT_TRUE(upgradeEnabled()) << "the pick drawn last";
    clear();
    tap(*part(*techTab(), "BtnUpgrade"));
    EXPECT_EQ(sent(206, 2).size(), 1u);
    EXPECT_EQ(sent(206, 1).size(), 1u);
    EXPECT_FALSE(upgradeEnabled()) << "the research answer and the cooldown, no pick since";
    clear();
    tap(*part(*techTab(), "BtnUpgrade"));
    EXPECT_TRUE(sent(206, 2).empty());
}

// A cooldown with research not allowed: each cooldown update turns the button off whatever is
// chosen; the bar counts down with its button, whose speed-up asks the price of the time left (1 h 30 min: 21 rubies) and
// on OK sends 200/8 [2, 0] with request id 4.
TEST_F(TechTest, CooldownBarAndItsSpeedUp) {
    enter(techScenario(ScriptField::now(90 * 60 * 1000), false));
    open(2);
    const auto view = techTab();
    pick(0);
    EXPECT_TRUE(upgradeEnabled()) << "the pick drawn last";
    game().push(ScriptPacket(200, 6, cooldowns(ScriptField::now(90 * 60 * 1000), false)));
    pump();
    EXPECT_FALSE(upgradeEnabled()) << "a cooldown update, below the top level";
    auto* bar = view->bar();
    ASSERT_TRUE(bar->offersSpeedUp());
    EXPECT_EQ(bar->secondsLeft(), 5400);
    EXPECT_EQ(ui.textOf(*bar->labelTxt()), "Research Cooldown:01:30:00");
    clear();
    tap(*bar->processBtn()->skin());
    ASSERT_NE(alerts().messageField(), nullptr);
    EXPECT_EQ(ui.textOf(*alerts().messageField()),
              "Are you sure you want to spend 21 Rubies to finish the research cooldown now?");
    tapAlert(alerts().okButton());
    std::vector<std::string> speedUps;
    for (const auto& p : packets()) {
        if (p.is(200, 8)) speedUps.push_back(p.fields.toString() + " #" + std::to_string(p.commandId));
    }
    EXPECT_EQ(speedUps, std::vector<std::string>{"2,0 #4"});
}

}  // namespace
}  // namespace armytest
