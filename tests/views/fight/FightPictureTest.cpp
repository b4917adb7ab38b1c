#include "views/fight/FightNormal.h"

#include "platform/backend/StageImage.h"
#include "support/ScenarioFile.h"
#include "views/fight/FightTest.h"

#include <cstdlib>
#include <filesystem>

using fighttest::FightTest;

namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

}  // namespace

// The demo's battle as the window draws it: mid-battle the battlefield, the top bar and the
// units stand where they belong; at its end the panel shows the victory's emblem over the field.
TEST_F(FightTest, TheDemoBattleDrawsItsFieldAndItsPanel) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    watch("7");
    ASSERT_NE(fight(), nullptr);
    advance(1800);  // the raiders on seat 11 have just been beaten
    const platform::StageImage field(*stage);
    keep(field, "fight-field.png");
    EXPECT_EQ(field.pixel(900, 120), 0x5C7FA3u);  // the sky
    EXPECT_NE(field.pixel(480, 24), 0x5C7FA3u);   // the top bar over it
    EXPECT_EQ(field.pixel(316 + 16, 341 + 25), 0x4A6A9Au);  // a figure of the unit on seat 6
    EXPECT_EQ(unit(11).troops, 0);
    EXPECT_FALSE(unit(11).clip->visible());

    advance(10000);
    ASSERT_TRUE(resultShown());
    const platform::StageImage panel(*stage);
    keep(panel, "fight-result.png");
    EXPECT_EQ(panel.pixel(390, 142), 0xC8A050u);  // the emblem of a victory, below its word
}
