#include "views/army/FormationView.h"

#include "platform/backend/StageImage.h"
#include "support/ScenarioFile.h"
#include "views/army/ArmyTest.h"
#include "views/army/FormationItem.h"
#include "views/army/FormationItemGroup.h"
#include "views/component/list/ListComponet.h"

#include <cstdlib>
#include <filesystem>

namespace armytest {
namespace {

// Keeps a picture where KESTORIA_SCREENSHOTS names a folder, for a look at the screen.
void keep(const platform::StageImage& image, const std::string& name) {
    if (const char* folder = std::getenv("KESTORIA_SCREENSHOTS")) {
        EXPECT_TRUE(image.savePng(std::filesystem::path(folder) / name));
    }
}

class ArmyPictureTest : public ArmyTest {};

// The demo's formations: the default one chosen with its heroes on the grid; a list hero
// dragged onto an open block asks for that placement.
TEST_F(ArmyPictureTest, TheDemoFormationsTakeADraggedHero) {
    enter(testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"));
    open(0);
    const auto view = tab<kestoria::FormationView>();
    EXPECT_EQ(text(*view, "TxtFName"), "Wall");
    EXPECT_EQ(view->formationList()->data().size(), 3u);
    EXPECT_TRUE(view->heroSeats()->seats()[1]->skin()->visible()) << "Brenna on block 2";
    keep(platform::StageImage(*stage), "army-formation.png");
    clear();
    const auto& corvin = *view->heroList()->seats()[2]->skin();
    ui.press(corvin);
    pump();
    ui.moveTo(ui.centreOf(*view->grid()->block(3)->skin()));
    pump();
    keep(platform::StageImage(*stage), "army-formation-drag.png");
    ui.release();
    pump();
    EXPECT_EQ(sent(206, 6), std::vector<std::string>{"5001,0002,3,4001,00103"});
    for (int tab : {1, 2, 4}) {
        open(tab);
        keep(platform::StageImage(*stage), "army-tab" + std::to_string(tab) + ".png");
    }
}

}  // namespace
}  // namespace armytest
