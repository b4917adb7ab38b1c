#include "views/worldmap/WorldMapTest.h"

#include "classes/PopWiewController.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/fight/SliverView.h"
#include "views/worldmap/WorldMapItemView.h"

namespace worldmaptest {
namespace {

using Matrix = platform::ColorMatrixFilter::Values;
using kestoria::Language;

// The overlays' colour transforms, multipliers on the diagonal and offsets last.
const Matrix NO_OPEN{0.8515625, 0, 0, 0, 0, 0, 0.8515625, 0, 0, 0, 0, 0, 0.8515625, 0, 0, 0, 0, 0, 0, 0};
const Matrix FACTION_0{0.30859375, 0, 0, 0, 141, 0, 0.30859375, 0, 0, 8, 0, 0, 0.30859375, 0, 8, 0, 0, 0, 0.5, 0};
const Matrix FACTION_1{0.51171875, 0, 0, 0, 85, 0, 0.5, 0, 0, 10, 0, 0, 0.44921875, 0, 98, 0, 0, 0, 0.5, 0};
const Matrix FACTION_2{0.5, 0, 0, 0, 5, 0, 0.5, 0, 0, 74, 0, 0, 0.5, 0, 9, 0, 0, 0, 0.5, 0};

std::string iconClassOf(const platform::DisplayObject& cityClip) {
    const auto* holder = dynamic_cast<const platform::DisplayObjectContainer*>(&cityClip);
    const auto seat = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("iconSeat"));
    for (int i = 0; i < seat->numChildren(); ++i) {
        const std::string name = kestoria::ObjectUtils::GetClassName(*seat->getChildAt(i));
        if (!name.empty()) return name;
    }
    return "";
}

// Before the first reply every overlay is transparent, every label empty and every site hidden.
// A reply tints by faction (another value keeps the tint), names the cities, gives each state its
// icon and hides a city in state 5 with a transparent overlay whatever its faction; a site shows
// once it has a label. The next reply re-tints and relabels, but shows no hidden city again and
// hides no shown site.
TEST_F(WorldMapTest, RepliesTintNameAndMarkTheCitiesAndShowTheLabelledSites) {
    Scenario s = scenario();
    world(s,
          {{"2003,0001", 0, 2, true, true, true, true, "Ashford"},
           {"2003,0004", 1, 4, true, true, true, true, "Violet Throne"},
           {"2003,0005", 7, 3, true, true, true, true, "Rose Citadel"},
           {"2003,0009", 2, 5, true, true, true, true, "Greyrock"},
           {"2003,0006", 2, 1, true, true, true, true, "Duskmere"}},
          Value::array({Value::array({"2007,0001", "Wheat Field", "Bryn"}), Value::array({"2007,0005", "", "Cato"})}));
    world(s,
          {{"2003,0001", 2, 3, true, true, true, true, "Ashford Vale"},
           {"2003,0009", 0, 3, true, true, true, true, "Greyrock"}},
          Value::array({Value::array({"2007,0001", "", ""})}));
    enter(s);
    app().viewController().showWorldMap();
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(tintOf("2003,0001"), NO_OPEN);
    EXPECT_EQ(textIn(city("2003,0001"), "labelTxt"), "");
    EXPECT_FALSE(site("2007,0001").visible());
    pump();

    EXPECT_EQ(tintOf("2003,0001"), FACTION_0);
    EXPECT_EQ(tintOf("2003,0004"), FACTION_1);
    EXPECT_EQ(tintOf("2003,0006"), FACTION_2);
    EXPECT_EQ(tintOf("2003,0005"), NO_OPEN);
    EXPECT_EQ(tintOf("2003,0009"), NO_OPEN);
    EXPECT_FALSE(city("2003,0009").visible());
    EXPECT_EQ(textIn(city("2003,0004"), "labelTxt"), "Violet Throne");
    const struct {
        const char* city;
        const char* icon;
    } icons[] = {{"2003,0006", "worldmap.Icon_Def"}, {"2003,0001", "worldmap.Icon_Att"},
                 {"2003,0005", ""},                  {"2003,0004", "wordmap.Icon_Lock"}};
    for (const auto& icon : icons) EXPECT_EQ(iconClassOf(city(icon.city)), icon.icon) << icon.city;
    EXPECT_TRUE(site("2007,0001").visible());
    EXPECT_EQ(textIn(site("2007,0001"), "labelTxt"), "Wheat Field");
    EXPECT_EQ(textIn(site("2007,0001"), "nameTxt"), "Bryn");
    EXPECT_FALSE(site("2007,0005").visible());

    app().commandController().SendCommand(202, 1, Value::array({}));
    pump();
    EXPECT_EQ(tintOf("2003,0001"), FACTION_2);
    EXPECT_EQ(textIn(city("2003,0001"), "labelTxt"), "Ashford Vale");
    EXPECT_EQ(iconClassOf(city("2003,0001")), "");
    EXPECT_EQ(tintOf("2003,0009"), FACTION_0);
    EXPECT_FALSE(city("2003,0009").visible());
    EXPECT_TRUE(site("2007,0001").visible());
    EXPECT_EQ(textIn(site("2007,0001"), "nameTxt"), "");
}

// The 2000 x 1300 map puts its state-1 city at (1500, 200) in the middle as far as its edges
// allow: (480 - 1500, 320 - 200) clamped to (-1020, 0). A dragged map comes back to it with the
// next reply; the last city in state 1 wins.
TEST_F(WorldMapTest, TheMapIsCentredOnTheCityInState1WithinItsEdgesOnEveryReply) {
    Scenario s = scenario();
    world(s, {{"2003,0007", 2, 1}});
    world(s, {{"2003,0004", 1, 1}, {"2003,0007", 2, 1}});
    enter(s);
    open();
    ASSERT_NE(map(), nullptr);
    ASSERT_EQ(map()->width(), 2000);
    ASSERT_EQ(map()->height(), 1300);
    ASSERT_EQ(city("2003,0007").x(), 1500);
    ASSERT_EQ(city("2003,0007").y(), 200);
    EXPECT_EQ(map()->x(), -1020);
    EXPECT_EQ(map()->y(), 0);

    ui.drag(city("2003,0007"), 300, -200, 10);
    pump();
    ASSERT_NE(map()->x(), -1020);
    ASSERT_NE(map()->y(), 0);
    app().commandController().SendCommand(202, 1, Value::array({}));
    pump();
    EXPECT_EQ(map()->x(), -1020);
    EXPECT_EQ(map()->y(), 0);
}

// A tap on a city opens its pop-up with its row and the picture of its class (the placeholder
// for a clip of another kind); a city the reply left out opens nothing, before the first reply
// no city does.
TEST_F(WorldMapTest, ACityTapOpensItsPopUpOnlyForACityInTheReply) {
    Scenario s = scenario();
    s.game.on(202, 1).times(1);  // the first map's request goes unanswered
    world(s, {{"2003,0004", 1, 4, true, false, true, false, "Violet Throne"}});
    enter(s);
    open();
    tapOnMap(city("2003,0004"));
    EXPECT_EQ(map()->itemWorldMapScreen()->stage(), nullptr);

    app().commandController().SendCommand(202, 1, Value::array({}));
    pump();
    tapOnMap(city("2003,0001"));
    EXPECT_EQ(map()->itemWorldMapScreen()->stage(), nullptr);
    tapOnMap(city("2003,0004"));
    auto& popup = *map()->itemWorldMapScreen();
    ASSERT_NE(popup.stage(), nullptr);
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*popup.icon()->icon()), "wrold.world_city_icon_1");
    EXPECT_EQ(ui.textOf(*popup.dis("city_name")), "Violet Throne");
    EXPECT_EQ(ui.textOf(*popup.dis("s_faction")), Language::getLanguage("2012,15001", {"Violet Empire"}));

    tapChild(popup, "closeBtn");
    city("2003,0004").setClassName("world.harbour_3");
    tapOnMap(city("2003,0004"));
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*popup.icon()->icon()), kestoria::ObjectUtils::ERROR_CLASS);
}

// The gold-mine war button opens the entry panel over the map, which stays the scene; opening
// the world map while it is the scene asks for nothing.
TEST_F(WorldMapTest, TheGoldWarButtonOpensItsPanelOverTheMap) {
    enter(scenario());
    open();
    auto* opened = map();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ui.textOf(*ui.get(*opened->dis("goldWarMc"), "labelTxt")), Language::getLanguage("2012,23018"));
    tapOnMap(*opened->dis("goldWarMc"));
    EXPECT_NE(dynamic_cast<kestoria::SliverView*>(app().viewController().levelThirdView().get()), nullptr);
    EXPECT_EQ(map(), opened);
    clear();
    open();
    EXPECT_EQ(map(), opened);
    EXPECT_TRUE(sent(202, 1).empty());
}

}  // namespace
}  // namespace worldmaptest
