/*
 * Checks the entry panel that leads to the gold-mine war. Its tabs change a text without asking
 * the server, while its enter button sends 302/11 and the reply decides what follows: a refusal
 * keeps the panel and disables the button, an acceptance opens the war map. The button is hidden
 * until the first one-second tick, so a test that taps it has to advance the clock first.
 */
#include "views/fight/SliverView.h"

#include "classes/CommandController.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "views/AlertController.h"
#include "views/fight/GoldWarTest.h"

namespace goldwartest {
namespace {

using kestoria::SliverView;

class SliverViewTest : public GoldWarTest {
protected:
    std::shared_ptr<SliverView> openPanel(Scenario s) {
        enter(std::move(s));
        // The panel is set as the third-level window directly, without the way through the world
        // map; the war map is not open yet.
        app().viewController().setLevelThirdView(std::make_shared<SliverView>());
        pump();
        return std::dynamic_pointer_cast<SliverView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] std::string info(const SliverView& panel) const { return ui.textOf(*panel.dis("infoTxt")); }
};

TEST_F(SliverViewTest, TheTabsShowTheirTextsWithTheShownTabsButtonDisabled) {
    const auto panel = openPanel(scenario());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->tab(), 1);
    EXPECT_EQ(panel->tabButton(1)->label(), "Brief");
    EXPECT_EQ(panel->tabButton(2)->label(), "Attack");
    EXPECT_EQ(panel->enterButton()->label(), "Enter");
    struct Case {
        int tab;
        std::string startsWith;
    };
    // Tab 1 is shown at the start, so it comes last: tapped first, its button would be disabled.
    // The loop ends on tab 1 again.
    for (const Case& c : {Case{3, "Commands"}, Case{2, "Attack"}, Case{4, "Inspiration"}, Case{1, "Gold-mine war"}}) {
        SCOPED_TRACE(c.tab);
        tap(*panel->tabButton(c.tab));
        EXPECT_EQ(panel->tab(), c.tab);
        // rfind with position 0 looks at the start of the text alone, so this is a test for the
        // prefix.
        EXPECT_EQ(info(*panel).rfind(c.startsWith, 0), 0u) << info(*panel);
        for (int k = 1; k <= SliverView::TABS; ++k) EXPECT_EQ(panel->tabButton(k)->enabled(), k != c.tab) << k;
    }
    // The shown tab's disabled button does nothing.
    tap(*panel->tabButton(2));
    // The first tap switched from tab 1 to 2; this one meets the disabled button.
    tap(*panel->tabButton(2));
    EXPECT_EQ(panel->tab(), 2);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SliverViewTest, EnterShowsOnTheFirstTickAndARefusalDisablesItForGood) {
    Scenario s = scenario();
    // Just the first request is refused. A second one would be accepted, so a button that still
    // worked would show up.
    s.game.on(302, 11).times(1).send(302, 11, {false, "The gold-mine war has not begun."});
    s.game.on(302, 11).send(302, 11, {true, ""});
    const auto panel = openPanel(std::move(s));
    auto* button = panel->enterButton();
    EXPECT_FALSE(button->skin()->visible());
    advance(1000);
    ASSERT_TRUE(button->skin()->visible());
    tap(*button);
    EXPECT_EQ(sent(302, 11), Lines{""});
    EXPECT_EQ(alert(), "The gold-mine war has not begun.");
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(app().viewController().levelThirdView(), panel);
    tap(*kestoria::AlertController::Instance()->closeButton());
    // Later ticks keep the button visible but must not enable it again.
    advance(3000);
    EXPECT_TRUE(button->skin()->visible());
    EXPECT_FALSE(button->enabled());
    clear();
    tap(*button);
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SliverViewTest, AnAcceptedEntryOpensTheWarMapInPlaceOfThePanel) {
    Scenario s = scenario();
    s.game.on(302, 11).send(302, 11, {true, ""});
    const auto panel = openPanel(std::move(s));
    advance(1000);
    tap(*panel->enterButton());
    EXPECT_TRUE(kestoria::ModelLocator::Instance().systerProxy().isGoldWar);
    EXPECT_TRUE(map());
    EXPECT_EQ(app().viewController().levelThirdView(), nullptr);
    // The local pointer keeps the panel object alive, so its emptied display can still be checked.
    EXPECT_EQ(panel->dis(), nullptr);  // destroyed
}

// Close only takes the panel off the screen: it still hears an entry's reply, whoever asked for
// it, and opens the map on it.
TEST_F(SliverViewTest, ClosedThePanelStaysTheWindowAndStillListens) {
    Scenario s = scenario();
    s.game.on(302, 11).send(302, 11, {true, ""});
    const auto panel = openPanel(std::move(s));
    tap(*panel->closeButton());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(app().viewController().levelThirdView(), panel);
    // Sent without the panel's button, so the reply reaches a panel that did not ask for it and is
    // off the screen.
    app().commandController().SendCommand(302, 11, Value::array());
    pump();
    EXPECT_TRUE(map());
}

}  // namespace
}  // namespace goldwartest
