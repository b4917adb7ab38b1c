#include "views/hero/HeroTrainView.h"

#include "platform/backend/StageImage.h"
#include "support/ScenarioFile.h"
#include "views/hero/HeroPowerUpView.h"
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

}  // namespace
}  // namespace herotest
