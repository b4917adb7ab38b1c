#include "views/worldmap/WorldMapTest.h"

#include "platform/display/MovieClip.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/worldmap/WorldMapFoodItemView.h"

namespace worldmaptest {
namespace {

using kestoria::Language;
using kestoria::WorldMapFoodItemView;

const char* const SITE = "2007,0001";

class FoodSiteTest : public WorldMapTest {
protected:
    // The map with one site held by Bryn; its card (202/32) comes 500 ms after it is asked for.
    void enterWithCard(const std::vector<testsupport::ScriptField>& card) {
        Scenario s = scenario();
        world(s, {}, Value::array({Value::array({SITE, "Wheat Field", "Bryn"})}));
        s.game.on(202, 32).wait(500).send(202, 32, card);
        enter(s);
        open();
    }
    void tapSite() { tapOnMap(site(SITE)); }
    [[nodiscard]] WorldMapFoodItemView& popup() const { return *map()->foodItemView(); }
    [[nodiscard]] bool shown() const { return popup().stage() != nullptr; }
    [[nodiscard]] std::string text(std::string_view field) const { return ui.textOf(*popup().dis(field)); }
    [[nodiscard]] std::vector<bool> enabled() const {
        std::vector<bool> states;
        for (auto which : {WorldMapFoodItemView::OCCUPY, WorldMapFoodItemView::RUSH, WorldMapFoodItemView::ABANDON}) {
            states.push_back(popup().button(which)->enabled());
        }
        return states;
    }
    void tapAction(WorldMapFoodItemView::Button which) {
        ui.tap(*popup().button(which)->skin());
        pump();
    }
};

// Opening empties the three lines, shows the site's picture on frame 1 and disables Occupy, Rush
// and Abandon until the card comes; the card fills the texts (the occupier as text, the time as
// sent, never counted down) and opens Abandon alone for positions false, 1, 0. A disabled
// button does nothing; Abandon asks nothing, sends 202/35 and closes.
TEST_F(FoodSiteTest, TheCardFillsThePopUpAndOpensItsActions) {
    enterWithCard({true, "", "Wheat Field", 300, "<b>Bryn</b>", "01:30:00", false, 1, 0});
    for (const char* name : {"food_name_txt", "food_txt", "take_txt"}) popup().dis<platform::TextField>(name)->setText("old");
    clear();
    tapSite();
    ASSERT_TRUE(shown());
    for (const char* name : {"food_name_txt", "food_txt", "take_txt"}) EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(sent(202, 32), (Lines{fields(Value::array({SITE}))}));
    const auto picture = std::dynamic_pointer_cast<platform::MovieClip>(popup().icon()->icon());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*picture), "world.world_food_1");
    EXPECT_EQ(picture->currentFrame(), 1);

    advance(600);
    EXPECT_EQ(text("s_name"), "Wheat Field");
    EXPECT_EQ(text("s_production"), Language::getLanguage("2012,15008", {"300"}));
    EXPECT_EQ(text("s_occupier"), Language::getLanguage("2012,15010", {"<b>Bryn</b>"}));
    EXPECT_EQ(text("s_time"), Language::getLanguage("2012,15009", {"01:30:00"}));
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true}));
    advance(5000);
    EXPECT_EQ(text("s_time"), Language::getLanguage("2012,15009", {"01:30:00"}));

    clear();
    tapAction(WorldMapFoodItemView::OCCUPY);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(requests().empty());
    tapAction(WorldMapFoodItemView::ABANDON);
    EXPECT_FALSE(shown());
    EXPECT_EQ(sent(202, 35), (Lines{fields(Value::array({SITE}))}));
    EXPECT_EQ(alert(), "You gave the site up.");
}

// Occupy and Rush send their request for the site and close; only Rush blanks the player name
// on the site's map button.
TEST_F(FoodSiteTest, OccupyAndRushSendForTheSiteAndOnlyRushBlanksItsName) {
    enterWithCard({true, "", "Wheat Field", 300, "Bryn", "01:30:00", true, true, true});
    const struct {
        WorldMapFoodItemView::Button button;
        std::uint32_t command2;
        const char* nameAfter;
    } cases[] = {{WorldMapFoodItemView::OCCUPY, 34, "Bryn"}, {WorldMapFoodItemView::RUSH, 33, ""}};
    for (const auto& c : cases) {
        tapSite();
        advance(600);
        clear();
        tapAction(c.button);
        EXPECT_FALSE(shown()) << c.command2;
        EXPECT_EQ(sent(202, c.command2), (Lines{fields(Value::array({SITE}))}));
        EXPECT_EQ(textIn(site(SITE), "nameTxt"), c.nameAfter) << c.command2;
        advance(2100);  // the success box closes
    }
}

}  // namespace
}  // namespace worldmaptest
