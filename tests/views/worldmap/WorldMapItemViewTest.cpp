#include "views/worldmap/WorldMapTest.h"

#include "utils/Language.h"
#include "views/area/AreaCityView.h"
#include "views/worldmap/WorldMapItemView.h"

namespace worldmaptest {
namespace {

using kestoria::Language;

class WorldCityPopUpTest : public WorldMapTest {
protected:
    // The map drawn from the reply, then the city tapped.
    void openCity(const std::string& id) {
        open();
        tapOnMap(city(id));
    }
    [[nodiscard]] kestoria::WorldMapItemView& popup() const { return *map()->itemWorldMapScreen(); }
    [[nodiscard]] bool shown() const { return map() && map()->itemWorldMapScreen()->stage() != nullptr; }
    [[nodiscard]] std::string text(std::string_view field) const { return ui.textOf(*popup().dis(field)); }
    void tapAction(std::string_view name) { tapButton(*popup().iconGroup(), name); }
    // Migrate tapped on "2003,0001", whose answer comes 500 ms later.
    void startMigration() {
        Scenario s = scenario();
        world(s, {{"2003,0001", 0, 3}});
        s.game.on(202, 12).wait(500).send(202, 12, {true, ""});
        enter(s);
        openCity("2003,0001");
        clear();
        tapAction("Migrate");
    }
    [[nodiscard]] kestoria::AreaCityView* region() const {
        return dynamic_cast<kestoria::AreaCityView*>(app().viewController().levelSecondView().get());
    }
};

// The eight figures ("%" after the share, the price level and the loss rate; the faction by
// name, none outside 0 to 2) and the four buttons in order, enabled by their columns.
TEST_F(WorldCityPopUpTest, ThePopUpShowsTheFiguresAndTheActionsTheRowOpens) {
    Scenario s = scenario();
    s.game.on(202, 1).times(1).send(202, 1, {true, "",
        Value::array({Value::array({"2003,0001", "Ashford", 1, 0, 4200, "Farmland", 34, 105, 0, 40, 12, true, false,
                                    0, true, false, 3, 120}),
                      Value::array({"2003,0002", "Brightwater", 9, 0, 3100, "Harbour", 33, 95, 0, 30, 8, false, true,
                                    0, false, true, 2, 150})}),
        Value::array(), false});
    enter(s);
    openCity("2003,0001");
    ASSERT_TRUE(shown());
    const struct {
        const char* field;
        const char* id;
        const char* value;
    } figures[] = {{"s_faction", "2012,15001", "Violet Empire"}, {"s_priceLevel", "2012,15002", "105%"},
                   {"s_trait", "2012,15003", "Farmland"},        {"s_prosperity", "2012,15004", "4200"},
                   {"s_factionShare", "2012,15005", "34%"},      {"s_levelCap", "2012,15006", "40"},
                   {"s_pvpUnitLoseRate", "2012,15007", "12%"},   {"s_migrating", "2012,15076", "120"}};
    for (const auto& figure : figures) {
        EXPECT_EQ(text(figure.field), Language::getLanguage(figure.id, {figure.value})) << figure.field;
    }
    std::vector<std::pair<std::string, bool>> buttons;
    for (const auto* button : buttonsOf(*popup().iconGroup())) buttons.emplace_back(button->skin()->name(), button->enabled());
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, bool>>{
                           {"Enter", true}, {"Migrate", false}, {"Invest", true}, {"R-war", false}}));

    tapChild(popup(), "closeBtn");
    tapOnMap(city("2003,0002"));
    EXPECT_EQ(text("s_faction"), Language::getLanguage("2012,15001", {""}));
    buttons.clear();
    for (const auto* button : buttonsOf(*popup().iconGroup())) buttons.emplace_back(button->skin()->name(), button->enabled());
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, bool>>{
                           {"Enter", false}, {"Migrate", true}, {"Invest", false}, {"R-war", true}}));
    clear();
    tapAction("R-war");
    EXPECT_FALSE(shown());
    EXPECT_EQ(sent(202, 15), (Lines{fields(Value::array({"2003,0002"}))}));
}

// A city whose four actions are closed shows them disabled; tapping them sends nothing and
// leaves the pop-up open.
TEST_F(WorldCityPopUpTest, DisabledActionsDoNothing) {
    Scenario s = scenario();
    world(s, {{"2003,0001", 0, 3, false, false, false, false}});
    enter(s);
    openCity("2003,0001");
    clear();
    for (const char* name : {"Enter", "Migrate", "Invest", "R-war"}) {
        tapAction(name);
        EXPECT_TRUE(shown()) << name;
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(map()->investView(), nullptr);
}

// Enter opens the home region on the player's page, any other city's region on page 1.
TEST_F(WorldCityPopUpTest, EnterOpensTheHomeRegionOnThePlayersPageAndOthersOnPage1) {
    Scenario s = scenario();
    world(s, {{HOME, 1, 1}, {"2003,0001", 0, 3}});
    world(s, {{HOME, 1, 1}, {"2003,0001", 0, 3}});
    enter(s);
    const struct {
        const char* city;
        std::string asked;
    } cases[] = {{HOME, fields(Value::array({HOME, 3}))}, {"2003,0001", fields(Value::array({"2003,0001", 1}))}};
    for (const auto& c : cases) {
        openCity(c.city);
        clear();
        tapAction("Enter");
        EXPECT_NE(region(), nullptr) << c.city;
        EXPECT_EQ(sent(202, 2), (Lines{c.asked})) << c.city;
    }
}

// Migrate asks to move (202/12) and for the running events (200/15) and closes; on success the
// home region opens as the player's status holds it when the answer comes.
TEST_F(WorldCityPopUpTest, AMigrationOpensTheHomeRegionHeldWhenItSucceeds) {
    startMigration();
    EXPECT_FALSE(shown());
    EXPECT_EQ(sent(202, 12), (Lines{fields(Value::array({"2003,0001"}))}));
    EXPECT_EQ(requests(), (Lines{"202/12", "200/15"}));
    auto& player = app().modelLocator().playerProxy();
    player.AreaId = "2003,0001";
    player.blockId = 7;
    advance(600);
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(sent(202, 2), (Lines{fields(Value::array({"2003,0001", 7}))}));
}

// A map replaced while a migration is under way takes its pop-up with it: the success opens
// nothing for it.
TEST_F(WorldCityPopUpTest, AReplacedMapsPopUpNoLongerHearsTheMigration) {
    startMigration();
    app().viewController().showMainCity();
    pump();
    clear();
    advance(600);
    EXPECT_EQ(region(), nullptr);
    EXPECT_TRUE(sent(202, 2).empty());
}

}  // namespace
}  // namespace worldmaptest
