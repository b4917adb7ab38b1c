#include "views/hero/HeroPowerUpView.h"

#include "platform/display/MovieClip.h"
#include "utils/Language.h"
#include "views/hero/HeroTest.h"
#include "views/hero/PowerUpSetItemRender.h"
#include "views/hero/PowerUpView.h"
#include "views/hero/SelectPowerView.h"

namespace herotest {
namespace {

Value powerModes() {
    return Value::array({Value::array({"1", "Normal Mode", "1001,0001", 500}),
                         Value::array({"2", "Mode of Mode", "1001,0006", 5}),
                         Value::array({"3", "Plain", "1001,0099", 9})});
}

// The 204/5 reply: bonuses 12 on each attribute (T full), and these rolled values.
std::vector<testsupport::ScriptField> cultivate(int newT, int newY, int newZ) {
    return {true, "", "1", "0", false, "100", "12", true, "80", "12", false, "60", "12", false,
            newT, false, newY, true, newZ, false, powerModes()};
}

class HeroPowerUpTest : public HeroTest {
protected:
    [[nodiscard]] std::shared_ptr<kestoria::HeroPowerUpView> tab() const {
        return std::dynamic_pointer_cast<kestoria::HeroPowerUpView>(window()->currentView());
    }
    [[nodiscard]] bool onTab(const std::shared_ptr<kestoria::BaseView>& panel) const {
        return panel && panel->parent() == tab().get();
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view name) const {
        return ui.textOf(*part(view, name));
    }
};

// The mode panel's lines and seats: names less their first "Mode", bare costs, no icon for an
// unknown cost kind, the fourth seat hidden.
TEST_F(HeroPowerUpTest, ModePanelShowsPresentValuesAndModes) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 5).send(204, 5, cultivate(0, 0, 0));
    enter(std::move(s));
    open(3);
    ASSERT_NE(tab(), nullptr);
    const auto panel = tab()->modePanel();
    ASSERT_TRUE(onTab(panel));
    EXPECT_EQ(text(*panel, "TxtT"), "100 + 12(" + kestoria::Language::getLanguage("2012,23045") + ")");
    EXPECT_EQ(text(*panel, "TxtY"), "80 + 12");
    const std::vector<std::string> names{"Normal ", " of Mode", "Plain"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui.textOf(*ui.get(*panel->seat(i)->skin(), "moderTxt")), names[i]) << i;
    }
    EXPECT_EQ(ui.textOf(*ui.get(*panel->seat(0)->skin(), "numTxt")), "500");
    EXPECT_EQ(ui.get<platform::DisplayObjectContainer>(*panel->seat(2)->skin(), "icon")->numChildren(), 0);
    EXPECT_FALSE(panel->seat(3)->skin()->visible());
}

// A roll: 204/11 with the hero's echo, then 204/5 and the result panel with the words (13 over
// 12 higher, 12 equal not); keep asks 204/5 again and brings the mode panel back.
TEST_F(HeroPowerUpTest, RollShowsTheResultAndKeepReturnsToTheModes) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 5).send(204, 5, cultivate(0, 0, 0));
    s.game.on(204, 11).send(204, 11, {true, "", 13, false, 12, true, 0, false});
    s.game.on(204, 12).send(204, 12, {true, ""});
    enter(std::move(s));
    open(3);
    const auto modes = tab()->modePanel();
    ASSERT_NE(modes, nullptr);
    clear();
    tap(*modes->seat(1)->skin());
    EXPECT_EQ(sent(204, 11, true), std::vector<std::string>{"4001,1,2 #40011"});
    const auto result = tab()->resultPanel();
    ASSERT_TRUE(onTab(result));
    EXPECT_FALSE(onTab(modes));
    EXPECT_EQ(text(*result, "TxtT"), "100+12(" + kestoria::Language::getLanguage("2012,23045") + ")");
    EXPECT_EQ(text(*result, "TxtNewT"), "100+13");
    EXPECT_EQ(text(*result, "TxtNewZ"), "60+0");
    EXPECT_EQ(text(*result, "TxtT_Power"), kestoria::Language::getLanguage("2012,22009"));
    EXPECT_EQ(text(*result, "TxtY_Power"), kestoria::Language::getLanguage("2012,22010"));
    clear();
    tap(*part(*result, "remainBtn"));
    EXPECT_EQ(sent(204, 12), std::vector<std::string>{"4001,1"});
    EXPECT_EQ(sent(204, 5).size(), 1u);
    EXPECT_TRUE(onTab(modes));
    EXPECT_FALSE(onTab(result));
}

// The press on a mode seat selects it (bgMc at frame 2) and rolls at once, before the release.
TEST_F(HeroPowerUpTest, APressOnAModeSeatSelectsItAndRolls) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada")}));
    s.game.on(204, 5).send(204, 5, cultivate(0, 0, 0));
    s.game.on(204, 11);
    enter(std::move(s));
    open(3);
    const auto modes = tab()->modePanel();
    ASSERT_NE(modes, nullptr);
    clear();
    ui.press(*modes->seat(1)->skin());
    pump();
    EXPECT_EQ(sent(204, 11, true), std::vector<std::string>{"4001,1,2 #40011"});
    EXPECT_TRUE(modes->seat(1)->selected());
    EXPECT_FALSE(modes->seat(0)->selected());
    EXPECT_EQ(ui.get<platform::MovieClip>(*modes->seat(1)->skin(), "bgMc")->currentFrame(), 2);
    ui.release();
    pump();
    EXPECT_EQ(sent(204, 11).size(), 1u) << "the release sends nothing more";
}

// A roll belongs to the hero it was rolled for: one that comes back after a swipe to another
// hero is not drawn on that one, which keeps its modes, and waits for its own hero.
TEST_F(HeroPowerUpTest, ARollIsDrawnOnlyOnItsOwnHero) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada"), heroRow("4001,2", "Bo")}));
    s.game.on(204, 5).send(204, 5, cultivate(0, 0, 0));
    s.game.on(204, 11).wait(2000).send(204, 11, {true, "", 13, false, 12, true, 9, false});
    enter(std::move(s));
    open(3);
    const auto modes = tab()->modePanel();
    ASSERT_NE(modes, nullptr);
    ui.tap(*modes->seat(0)->skin());
    pump();
    ui.swipe(*carousel()->list(), -1);
    advance(600);
    ASSERT_EQ(tab()->modePanel()->parent(), tab().get());
    clear();
    advance(2000);
    EXPECT_EQ(sent(204, 5, true), std::vector<std::string>{"4001,2 #40012"});
    EXPECT_TRUE(onTab(modes)) << "Bo keeps his modes";
    EXPECT_FALSE(onTab(tab()->resultPanel()));

    ui.swipe(*carousel()->list(), 1);
    advance(600);
    const auto result = tab()->resultPanel();
    ASSERT_TRUE(onTab(result)) << "Ada's roll";
    EXPECT_EQ(text(*result, "TxtNewT"), "100+13");
    EXPECT_EQ(text(*result, "TxtNewZ"), "60+9");
}

}  // namespace
}  // namespace herotest
