#include "views/fight/SliverWarView.h"

#include "platform/backend/StageImage.h"
#include "support/ScenarioFile.h"
#include "views/fight/GoldWarTest.h"
#include "views/fight/SliverView.h"
#include "views/main/MainView.h"
#include "views/worldmap/WorldMapView.h"

#include <cstdlib>
#include <filesystem>

namespace goldwartest {
namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

// The demo's gold-mine war as a player meets it: the world map's gold-war button, the entry
// panel, the map with its flags, markers and panels, an attack's fight, mining once the cooldown
// is over, and leaving for the world map.
TEST_F(GoldWarTest, TheDemoGoldMineWarDrawsItsMapAndItsFight) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    auto& views = app().viewController();
    views.showWorldMap();
    pump();
    const auto world = std::dynamic_pointer_cast<kestoria::WorldMapView>(views.levelSecondView());
    ASSERT_TRUE(world);
    const auto button = world->dis("goldWarMc");
    ASSERT_TRUE(button);
    // The button in the middle of the stage, as the player drags the map.
    world->setX(480 - button->x() - button->width() / 2);
    world->setY(320 - button->y() - button->height() / 2);
    tap(*button);
    advance(1000);
    const auto panel = std::dynamic_pointer_cast<kestoria::SliverView>(views.levelThirdView());
    ASSERT_TRUE(panel);
    keep(platform::StageImage(*stage), "goldwar-entry.png");
    tap(*panel->enterButton());

    const auto view = map();
    ASSERT_TRUE(view);
    EXPECT_EQ(marker(15), "sliver.personMc");
    EXPECT_EQ(marker(22), "sliver.jianMc");
    EXPECT_EQ(marker(14), "sliver.dunMc");
    EXPECT_EQ(flag(16), "sliver.flag2");
    EXPECT_EQ(text("goldTxt"), "5400");
    advance(1000);
    const platform::StageImage drawn(*stage);
    keep(drawn, "goldwar-map.png");
    EXPECT_EQ(drawn.pixel(2, 200), 0x3A3224u);  // the ground left of the mines

    clear();
    tapMine(9);
    EXPECT_EQ(sent(302, 13), Lines{"2,9"});
    const auto fight = view->fightView();
    ASSERT_TRUE(fight);
    advance(1500);
    keep(platform::StageImage(*stage), "goldwar-fight.png");
    advance(1500);
    ASSERT_TRUE(fight->resultClip());
    EXPECT_EQ(fight->resultClip()->className(), "sliver.attWinMc");
    keep(platform::StageImage(*stage), "goldwar-result.png");
    tap(*fight->closeButton());

    advance(90000);  // the mining cooldown runs out
    clear();
    tap(*view->miningButton());
    EXPECT_EQ(requests(), (Lines{"302/14"}));
    EXPECT_EQ(box(), "You mined 120 gold.");
    keep(platform::StageImage(*stage), "goldwar-mined.png");

    tap(*view->exitButton());
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::MainView>(views.levelFirstView()));
    EXPECT_TRUE(std::dynamic_pointer_cast<kestoria::WorldMapView>(views.levelSecondView()));
}

}  // namespace
}  // namespace goldwartest
