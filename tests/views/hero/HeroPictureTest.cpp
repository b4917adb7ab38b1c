#include "views/hero/HeroTrainView.h"

#include "platform/backend/StageImage.h"
#include "platform/controls/TileList.h"
#include "support/ObjectPicture.h"
#include "support/ScenarioFile.h"
#include "views/hero/HeroPowerUpView.h"
#include "views/hero/HeroRecruitView.h"
#include "views/hero/HeroTest.h"
#include "views/hero/HeroTraingView.h"
#include "views/hero/PowerUpView.h"

#include <cstdlib>
#include <filesystem>

namespace herotest {
namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

class HeroPictureTest : public HeroTest {
protected:
    void nextHero() {
        ui.swipe(*carousel()->list(), -1);
        advance(600);
        pump();
    }
};

// The demo's heroes: Corvin in training with the training panel, Brenna's waiting roll on the
// power-up tab.
TEST_F(HeroPictureTest, TheDemoShowsTrainingAndARollWaiting) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(2);
    nextHero();
    nextHero();
    advance(1000);
    const auto train = std::dynamic_pointer_cast<kestoria::HeroTrainView>(window()->currentView());
    ASSERT_NE(train, nullptr);
    ASSERT_NE(train->trainingPanel(), nullptr);
    EXPECT_EQ(train->trainingPanel()->parent(), train.get());
    keep(platform::StageImage(*stage), "hero-training.png");
    open(3);
    ui.swipe(*carousel()->list(), +1);
    advance(600);
    pump();
    const auto power = std::dynamic_pointer_cast<kestoria::HeroPowerUpView>(window()->currentView());
    ASSERT_NE(power, nullptr);
    ASSERT_NE(power->resultPanel(), nullptr);
    EXPECT_EQ(power->resultPanel()->parent(), power.get());
    keep(platform::StageImage(*stage), "hero-powerup-result.png");
}

// The demo's five heroes for hire, side by side on the recruit tab, and its three heroes, one
// after the other on the hero list, each show a portrait of their own.
TEST_F(HeroPictureTest, TheDemosRecruitsAndHeroesEachShowTheirOwnPortrait) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(4);
    const auto recruits = ui.get<platform::TileList>(*window()->currentView(), "recruitList/list");
    ASSERT_EQ(recruits->length(), 5);
    const platform::StageImage tab(*stage);
    keep(tab, "hero-recruits.png");
    std::vector<testsupport::ObjectPicture> faces;
    for (int i = 0; i < 5; ++i) faces.emplace_back(tab, *ui.get(*recruits->cellAt(i), "itemSeat/iconMc"));
    EXPECT_TRUE(testsupport::alikePairs(faces).empty()) << "recruits alike: " << testsupport::alikePairs(faces).size();

    open(1);
    std::vector<testsupport::ObjectPicture> heroes;
    for (int i = 0; i < 3; ++i) {
        const auto card = carousel()->list()->cellAt(i);
        const platform::StageImage shown(*stage);
        heroes.emplace_back(shown, *ui.get(*card->getChildAt(0), "heroIcon"));
        if (i == 0) keep(shown, "hero-list.png");
        nextHero();
    }
    EXPECT_TRUE(testsupport::alikePairs(heroes).empty()) << "heroes alike: " << testsupport::alikePairs(heroes).size();
}

}  // namespace
}  // namespace herotest
