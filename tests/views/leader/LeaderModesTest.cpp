#include "views/leader/type/LeaderMode.h"

#include "classes/MissonBasicView.h"
#include "classes/PopWiewController.h"
#include "platform/controls/TabBar.h"
#include "views/area/AreaFoodView.h"
#include "views/army/ArmyBaseView.h"
#include "views/base/BaseScreenView.h"
#include "views/component/list/ExTabBar.h"
#include "views/govern/GovernBaseView.h"
#include "views/hero/HeroBaseView.h"
#include "utils/ObjectUtils.h"
#include "views/leader/LeaderTest.h"
#include "views/main/CdListView.h"
#include "views/main/MainCity.h"
#include "views/nationArea/NationAreaView.h"
#include "views/store/StoreBaseView.h"
#include "views/worldmap/WorldMapView.h"

#include <functional>

namespace leadertest {
namespace {

class LeaderModesTest : public LeaderTest {
protected:
    template <class View>
    [[nodiscard]] std::shared_ptr<View> popUp() const {
        const auto& layer = kestoria::PopWiewController::Instance().root();
        for (int i = 0; i < layer->numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<View>(layer->getChildAt(i))) return view;
        }
        return nullptr;
    }
    // The window at level three and its tab, "" when there is none.
    [[nodiscard]] std::string window() const {
        const auto* view = dynamic_cast<kestoria::BaseScreenView*>(views().levelThirdView().get());
        if (!view) return "";
        const struct {
            std::function<bool(const kestoria::BaseView*)> is;
            const char* name;
        } kinds[] = {
            {[](auto* v) { return dynamic_cast<const kestoria::HeroBaseView*>(v) != nullptr; }, "hero"},
            {[](auto* v) { return dynamic_cast<const kestoria::ArmyBaseView*>(v) != nullptr; }, "army"},
            {[](auto* v) { return dynamic_cast<const kestoria::MissonBasicView*>(v) != nullptr; }, "quests"},
            {[](auto* v) { return dynamic_cast<const kestoria::StoreBaseView*>(v) != nullptr; }, "items"},
            {[](auto* v) { return dynamic_cast<const kestoria::GovernBaseView*>(v) != nullptr; }, "govern"},
        };
        for (const auto& kind : kinds) {
            if (kind.is(view)) return std::string(kind.name) + " " + std::to_string(view->tabBar()->selectedIndex());
        }
        return "other";
    }
    // Names the mode and shows its step, on a conquest map unless it shows at once.
    void show(int mode) {
        name(mode);
        if (!overlay()) openMap();
    }
};

// Every hot-spot lies where its mode puts it and opens its screen on its tab, then ends the
// step and the mode, reporting the step.
TEST_F(LeaderModesTest, EveryHotSpotOpensItsScreen) {
    enter();
    const struct {
        int mode;
        std::size_t spot;
        double x, y, width;  // width 0: the clip's own
        const char* opens;   // the level-three window and tab, "farms" or "cooldowns"
        int step;
    } cases[] = {
        {3, 0, 355, 450, 0, "hero 1", 10},       {4, 0, 218, 450, 0, "hero 4", 11},
        {4, 1, 475, 450, 0, "army 0", 11},       {7, 0, 315, 450, 280, "quests 1", 15},
        {8, 0, 315, 450, 280, "army 2", 16},     {9, 0, 315, 450, 280, "hero 4", 17},
        {10, 0, 315, 450, 280, "hero 2", 18},    {11, 0, 315, 450, 280, "farms", 19},
        {101, 0, 315, 450, 300, "cooldowns", 501}, {102, 0, 346, 450, 0, "govern 0", 502},
        {103, 0, 315, 450, 0, "cooldowns", 503}, {104, 0, 218, 450, 0, "items 2", 504},
        {104, 1, 475, 450, 0, "hero 1", 504},    {105, 0, 218, 450, 0, "hero 4", 505},
        {105, 1, 475, 450, 0, "army 0", 505},    {106, 0, 218, 450, 0, "hero 4", 506},
        {106, 1, 475, 450, 0, "army 0", 506},    {201, 0, 315, 450, 280, "items 2", 201},
        {202, 0, 218, 450, 0, "items 2", 202},   {202, 1, 475, 450, 0, "army 2", 202},
        {203, 0, 218, 450, 0, "hero 4", 203},    {203, 1, 475, 450, 0, "army 0", 203},
        {204, 0, 350, 450, 0, "army 0", 204},
    };
    const double ownWidth = kestoria::ObjectUtils::GetInstanceByClassName("leader.addBtn")->width();
    for (const auto& c : cases) {
        views().setLevelThirdView(nullptr);
        if (auto queue = popUp<kestoria::CdListView>()) queue->destroy();
        show(c.mode);
        ASSERT_GT(hotSpots().size(), c.spot) << c.mode;
        const auto spot = hotSpots()[c.spot];
        EXPECT_EQ(spot->x(), c.x) << c.mode;
        EXPECT_EQ(spot->y(), c.y) << c.mode;
        EXPECT_EQ(spot->width(), c.width == 0 ? ownWidth : c.width) << c.mode;
        clear();
        tapHotSpot(c.spot);
        std::string opened = window();
        if (popUp<kestoria::CdListView>()) opened = "cooldowns";
        if (dynamic_cast<kestoria::AreaFoodView*>(views().levelSecondView().get())) opened = "farms";
        EXPECT_EQ(opened, c.opens) << c.mode << " spot " << c.spot;
        EXPECT_EQ(sent(200, 16), (Lines{std::to_string(c.step)})) << c.mode;
        EXPECT_FALSE(leader().IsRun) << c.mode;
        EXPECT_EQ(overlay(), nullptr) << c.mode;
        EXPECT_EQ(spot->parent(), nullptr) << c.mode;
        if (c.opens == std::string("farms")) openMap();
    }
}

// A tap on a hot-spot step away from its hot-spots ends the step and the mode, opening nothing.
TEST_F(LeaderModesTest, ATapBesideTheHotSpotsOpensNothing) {
    enter();
    show(4);
    clear();
    tapOverlay();
    EXPECT_EQ(views().levelThirdView(), nullptr);
    EXPECT_EQ(sent(200, 16), (Lines{"11"}));
    EXPECT_FALSE(leader().IsRun);
}

// Mode 2: step 7 is shown before the city becomes the scene; after step 9 the map is asked for
// before step 15 is shown, its hot-spot at y 420; the map's reply shows step 15 again, and one
// tap ends the mode.
TEST_F(LeaderModesTest, TheSecondLessonMovesFromTheMapToTheCityAndBack) {
    enter();
    show(2);
    EXPECT_EQ(frame(), 6);
    EXPECT_TRUE(hotSpots().empty());
    clear();
    // The reply to the map request comes only when the test pumps.
    ui.tapAt({40, 600});
    EXPECT_EQ(frame(), 7);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get()), nullptr);
    EXPECT_TRUE(overlayOnTop());
    pump();
    tapOverlay();
    tapOverlay();
    EXPECT_EQ(frame(), 9);
    EXPECT_EQ(sent(200, 16), (Lines{"6", "7", "8"}));
    clear();
    ui.tapAt({40, 600});
    // Step 15 on the city while the map is asked for.
    EXPECT_EQ(frame(), 15);
    EXPECT_NE(dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get()), nullptr);
    ASSERT_EQ(hotSpots().size(), 1u);
    EXPECT_EQ(hotSpots()[0]->x(), 315);
    EXPECT_EQ(hotSpots()[0]->y(), 420);
    EXPECT_EQ(hotSpots()[0]->width(), 280);
    pump();
    EXPECT_EQ(requests(), (Lines{"200/16", "202/4"}));
    EXPECT_NE(dynamic_cast<kestoria::ConquestView*>(views().levelSecondView().get()), nullptr);
    EXPECT_TRUE(overlayOnTop());
    EXPECT_EQ(frame(), 15);
    clear();
    tapOverlay();
    EXPECT_EQ(sent(200, 16), (Lines{"15"}));
    EXPECT_FALSE(leader().IsRun);
    EXPECT_EQ(overlay(), nullptr);
}

// Mode 12 ends on the world map with the faction choice open and no overlay.
TEST_F(LeaderModesTest, TheFactionLessonEndsOnTheWorldMap) {
    enter();
    show(12);
    EXPECT_EQ(frame(), 20);
    tapOverlay();
    EXPECT_EQ(frame(), 21);
    tapOverlay();
    EXPECT_EQ(sent(200, 16), (Lines{"20", "21"}));
    EXPECT_NE(dynamic_cast<kestoria::WorldMapView*>(views().levelSecondView().get()), nullptr);
    const auto choice = popUp<kestoria::NationAreaView>();
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(kestoria::PopWiewController::Instance().currView(), choice);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(leader().IsRun);
}

// The mode table runs the step table: every step but 0 is run by a mode, in its own mode but
// step 15, which mode 7 runs too; the factory knows exactly the modes of the table.
TEST(LeaderModeTable, RunsEveryStepOfTheStepTable) {
    std::map<int, std::vector<int>> runBy;
    for (const auto& mode : kestoria::LeaderMode::all()) {
        EXPECT_TRUE(kestoria::LeaderFactory::modes().contains(mode.id)) << mode.id;
        for (const auto* step : mode.steps) {
            runBy[step->id].push_back(mode.id);
            if (step->id != 15) {
                EXPECT_EQ(step->modeID, mode.id) << step->id;
            }
        }
    }
    EXPECT_EQ(kestoria::LeaderFactory::modes().size(), kestoria::LeaderMode::all().size());
    for (const auto* step : kestoria::LeaderStep::all()) {
        if (step->id == 0) {
            EXPECT_FALSE(runBy.contains(0));
        } else {
            EXPECT_EQ(runBy[step->id].size(), step->id == 15 ? 2u : 1u) << step->id;
        }
    }
    EXPECT_EQ(runBy[15], (std::vector<int>{2, 7}));
}

}  // namespace
}  // namespace leadertest
