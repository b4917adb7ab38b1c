#include "views/worldmap/WorldMapTest.h"

#include "classes/GameDefine.h"
#include "classes/PopWiewController.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/area/AreaCityView.h"
#include "views/nationArea/NationAreaView.h"

namespace worldmaptest {
namespace {

using kestoria::Language;
using kestoria::NationAreaView;

class NationAreaTest : public WorldMapTest {
protected:
    // The faction choice over the world map, as the tutorial opens it.
    void openChoice() {
        open();
        choice = std::make_shared<NationAreaView>();
        kestoria::PopWiewController::PopViewLeftToCenter(choice, nullptr, false);
        pump();
    }
    [[nodiscard]] std::vector<bool> enabled() const {
        std::vector<bool> states;
        for (std::size_t i = 0; i < NationAreaView::CHOICES.size(); ++i) states.push_back(choice->factionButton(i)->enabled());
        return states;
    }
    [[nodiscard]] std::string info() const { return ui.textOf(*choice->dis("s_info")); }
    [[nodiscard]] kestoria::AreaCityView* region() const {
        return dynamic_cast<kestoria::AreaCityView*>(app().viewController().levelSecondView().get());
    }

    std::shared_ptr<NationAreaView> choice;
};

// The first faction is chosen at the start; a tap on another, though drawn disabled, chooses
// it. OK asks to migrate to its capital; a refusal leaves the choice open as it was.
TEST_F(NationAreaTest, TheChosenFactionsCapitalIsAskedForAndARefusalKeepsTheChoice) {
    Scenario s = scenario();
    s.game.on(202, 12).send(202, 12, {false, "The region is full."});
    enter(s);
    openChoice();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(info(), Language::getLanguage("2012,21001"));
    tapChild(*choice, "szBtn");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(info(), Language::getLanguage("2012,21002"));
    clear();
    tapChild(*choice, "okBtn");
    EXPECT_EQ(sent(202, 12), (Lines{fields(Value::array({"2003,0004"}))}));
    EXPECT_EQ(alert(), "The region is full.");
    EXPECT_NE(choice->stage(), nullptr);
    EXPECT_EQ(choice->capital(), "2003,0004");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false}));
}

// A successful migration closes the windows and the choice and opens the home region; the
// choice is gone, so a later migration opens nothing more for it.
TEST_F(NationAreaTest, ASuccessfulMigrationOpensTheHomeRegionOnce) {
    enter(scenario());
    openChoice();
    tapChild(*choice, "gmBtn");
    clear();
    tapChild(*choice, "okBtn");
    EXPECT_EQ(sent(202, 12), (Lines{fields(Value::array({"2003,0005"}))}));
    EXPECT_EQ(choice->stage(), nullptr);
    ASSERT_NE(region(), nullptr);
    EXPECT_EQ(sent(202, 2), (Lines{fields(Value::array({HOME, 3}))}));

    app().viewController().showWorldMap();
    pump();
    clear();
    app().dispatchEvent(platform::Event(kestoria::GameDefine::EVENT_MIGRATE_SUCESS));
    pump();
    EXPECT_NE(map(), nullptr);
    EXPECT_TRUE(sent(202, 2).empty());
}

}  // namespace
}  // namespace worldmaptest
