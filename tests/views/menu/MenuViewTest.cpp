/*
 * Plays the head-up display's menu as a player would, by tapping its button and the seats of its
 * two bars, and reads the outcome from the display tree, the view controller and the requests
 * sent. The fixture starts each test in the city with the menu closed and a known set of unlocked
 * features. A test then opens the menu and waits out the slide before it taps a seat. Seats are
 * addressed by position while the scene bar leaves out the scene on show, so one seat number can
 * stand for different scenes within a test.
 */
#include "views/menu/MenuView.h"

#include "classes/MissonBasicView.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/PlayerProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/display/MovieClip.h"
#include "support/ValueText.h"
#include "views/area/AreaCityView.h"
#include "views/area/AreaFoodView.h"
#include "views/army/ArmyBaseView.h"
#include "views/base/BaseScreenView.h"
#include "views/component/list/ExTabBar.h"
#include "views/govern/GovernBaseView.h"
#include "views/hero/HeroBaseView.h"
#include "views/maid/MaidBaseView.h"
#include "views/main/MainCity.h"
#include "views/main/MainViewTest.h"
#include "views/store/StoreBaseView.h"
#include "views/system/SystemView.h"
#include "views/worldmap/WorldMapView.h"

#include <typeindex>

using namespace maintest;
using kestoria::MenuView;
using kestoria::UIShowProtocol;

namespace {

// Every menu feature unlocked but the guild.
const std::vector<const char*> ALL_BUT_GUILD = {"3002,0100", "3002,0300", "3002,0200", "3002,0400", "3002,0600",
                                                "3002,0700", "3002,0800", "3002,0001", "3002,0002", "3002,0004",
                                                "3002,0006", "3002,0005", "3002,0003"};

// The head-up display over the city, the menu closed.
class MenuViewTest : public MainViewTest {
protected:
    void SetUp() override {
        enter();
        unlock(ALL_BUT_GUILD);
        // Comes last, so that what entering and unlocking sent does not count among a test's own
        // requests.
        clear();
    }
    [[nodiscard]] static const std::shared_ptr<MenuView>& menu() { return MenuView::instance(); }
    // Frame 1 goes with the closed menu and frame 2 with the opened one, but the two can part, so
    // the tests check isOpen() as well.
    [[nodiscard]] int frame() const {
        return std::dynamic_pointer_cast<platform::MovieClip>(menu()->dis())->currentFrame();
    }
    void tapMenuButton() { ui.tap(*menu()->dis("menuBtn")); }
    // Opens the menu and lets the bars slide into place.
    void open() {
        tapMenuButton();
        // The extra 100 ms carry the clock past the end of the slide, because the button ignores
        // taps until the bars stand.
        advance(MenuView::SLIDE_MS + 100);
    }
    // n counts from 1, as the seat names do. The name belongs to the place in the bar, not to the
    // entry that happens to sit there.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> windowSeat(int n) const {
        return ui.get(*menu()->windowBar(), "menuHBar" + std::to_string(n));
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> sceneSeat(int n) const {
        return ui.get(*menu()->sceneBar(), "menuVBar" + std::to_string(n));
    }
    // The labels of the visible seats of a bar, and "*" after a greyed one.
    [[nodiscard]] std::vector<std::string> labels(const std::shared_ptr<platform::Sprite>& bar, const char* prefix,
                                                  int seats) const {
        std::vector<std::string> out;
        for (int n = 1; n <= seats; ++n) {
            const auto seat = ui.get(*bar, prefix + std::to_string(n));
            // Skipping hidden seats makes a bar with fewer entries give a shorter list instead of
            // blank labels.
            if (!seat->visible()) continue;
            const auto icon = ui.get<platform::DisplayObjectContainer>(*seat, "iconSeat")->getChildAt(0);
            // A locked entry is recognised by a filter on its icon: "Guild*" is a visible seat
            // whose icon carries at least one.
            out.push_back(ui.textOf(*ui.get(*seat, "labelTxt")) + (icon->filters().empty() ? "" : "*"));
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> windows() const { return labels(menu()->windowBar(), "menuHBar", 8); }
    // Six scenes share five seats, since the scene on show is left out.
    [[nodiscard]] std::vector<std::string> scenes() const { return labels(menu()->sceneBar(), "menuVBar", 5); }
    [[nodiscard]] kestoria::ViewController& views() const { return app().viewController(); }

    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(MenuViewTest, OpeningSlidesBothBarsInAndIgnoresTheButtonUntilTheyStand) {
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(menu()->windowBar()->parent(), nullptr);
    tapMenuButton();
    EXPECT_EQ(frame(), 2);
    const auto* skin = dynamic_cast<platform::DisplayObjectContainer*>(menu()->dis().get());
    ASSERT_EQ(menu()->windowBar()->parent(), skin);
    // Above the skin's first child, the scene bar above the window bar.
    EXPECT_EQ(skin->getChildIndex(menu()->windowBar().get()), 1);
    EXPECT_EQ(skin->getChildIndex(menu()->sceneBar().get()), 2);
    // Each bar travels along one axis only: the window bar along x from 1000 to 205, the scene bar
    // along y from 700 to 133.
    EXPECT_EQ(menu()->windowBar()->x(), 1000);
    EXPECT_EQ(menu()->sceneBar()->y(), 700);

    // 400 ms lies inside the slide, and the further 500 ms below lie past its end. Midway the bar
    // only has to be between its two ends, so the check does not depend on the curve of the
    // movement.
    advance(400);
    const double halfway = menu()->windowBar()->x();
    EXPECT_LT(halfway, 1000);
    EXPECT_GT(halfway, 205);
    tapMenuButton();  // still sliding: ignored
    EXPECT_TRUE(menu()->isOpen());
    EXPECT_EQ(frame(), 2);

    advance(500);
    EXPECT_EQ(menu()->windowBar()->x(), 205);
    EXPECT_EQ(menu()->windowBar()->y(), 556);
    EXPECT_EQ(menu()->sceneBar()->x(), 875);
    EXPECT_EQ(menu()->sceneBar()->y(), 133);
    tapMenuButton();  // closes at once
    EXPECT_FALSE(menu()->isOpen());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(menu()->windowBar()->parent(), nullptr);
    EXPECT_EQ(menu()->sceneBar()->parent(), nullptr);

    open();
    ui.tap(*menu()->dis("spMc"));  // only the frame goes back
    EXPECT_EQ(frame(), 1);
    EXPECT_TRUE(menu()->isOpen());
    EXPECT_NE(menu()->windowBar()->parent(), nullptr);
}

TEST_F(MenuViewTest, ALockedEntryIsGreyedAndAPressSelectsItButOpensNothing) {
    open();
    EXPECT_EQ(windows(), (Names{"Hero", "Item", "Govern", "Army", "Guild*", "Quest", "Maid", "System"}));
    // Over the city: the scene bar leaves the city out.
    EXPECT_EQ(scenes(), (Names{"Conquest", "World", "Region", "Farm", "GoldMine"}));
    // Seat 5 holds the guild, the one window entry the fixture leaves locked. Selection shows as
    // frame 2 of the seat's bg and does not depend on the lock.
    ui.tap(*windowSeat(5));
    EXPECT_EQ(views().levelThirdView(), nullptr);
    EXPECT_EQ(ui.get<platform::MovieClip>(*windowSeat(5), "bg")->currentFrame(), 2);
    // Lets anything the press had sent arrive before the request list is read as empty.
    pump();
    EXPECT_EQ(requests(), Names{});

    // A push of the unlocked features while the menu is open regreys both bars at once.
    unlock({"3002,0100", "3002,0500", "3002,0004"});
    // A push replaces the earlier set instead of adding to it: its three ids leave three entries
    // usable, Hero, Guild and World, and the others go grey.
    EXPECT_EQ(windows(), (Names{"Hero", "Item*", "Govern*", "Army*", "Guild", "Quest*", "Maid*", "System*"}));
    EXPECT_EQ(scenes(), (Names{"Conquest*", "World", "Region*", "Farm*", "GoldMine*"}));
    // The seat that opened nothing before now opens its window, so a press follows the lock as it
    // stands, not as it was when the menu opened.
    ui.tap(*windowSeat(5));
    const auto* guild = dynamic_cast<kestoria::BaseScreenView*>(views().levelThirdView().get());
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->tabBar()->selectedIndex(), 0);
}

TEST_F(MenuViewTest, EachWindowEntryOpensItsWindowOnItsTabAndTheMenuStaysOpen) {
    open();
    // Seat 5 is missing because the guild is locked here. Tabs count from 0, so the quest window
    // is the one that opens on its second tab.
    const struct {
        int seat;
        std::type_index window;
        int tab;
    } cases[] = {
        {1, typeid(kestoria::HeroBaseView), 0},   {2, typeid(kestoria::StoreBaseView), 0},
        {3, typeid(kestoria::GovernBaseView), 0}, {4, typeid(kestoria::ArmyBaseView), 0},
        {6, typeid(kestoria::MissonBasicView), 1}, {7, typeid(kestoria::MaidBaseView), 0},
        {8, typeid(kestoria::SystemView), 0},
    };
    for (const auto& c : cases) {
        views().setLevelThirdView(nullptr);  // the window opened last covers the bar
        ui.tap(*windowSeat(c.seat));
        const auto* window = dynamic_cast<kestoria::BaseScreenView*>(views().levelThirdView().get());
        ASSERT_TRUE(window) << c.seat;
        // typeid of the dereferenced pointer gives the object's own class, so a window that merely
        // shares the base class would not match.
        EXPECT_EQ(std::type_index(typeid(*window)), c.window) << c.seat;
        EXPECT_EQ(window->tabBar()->selectedIndex(), c.tab) << c.seat;
        // Because a window leaves the menu open, the single open() above serves the whole table.
        EXPECT_TRUE(menu()->isOpen());
    }
}

TEST_F(MenuViewTest, ASceneEntryOpensItsSceneClosesThePopUpsAndLeavesItselfOutOfTheBar) {
    auto& player = kestoria::ModelLocator::Instance().playerProxy();
    // The region page takes its area and block from the player's proxy, so both are set before any
    // scene is tapped.
    player.AreaId = "5001,0004";
    player.blockId = 3;
    open();
    // Puts a pop-up over the scene; losing its parent is the sign that the scene change has closed
    // it.
    const auto openPopUp = [&] {
        auto popup = std::make_shared<kestoria::BaseView>();
        kestoria::PopWiewController::PopViewLeftToCenter(popup);
        return popup;
    };

    auto popup = openPopUp();
    // Seats are counted in the bar as it stands. Over the city seat 2 is World; once World has
    // gone and City has come back in front, seat 2 is Conquest and seat 3 is Region.
    ui.tap(*sceneSeat(2));  // World
    EXPECT_TRUE(dynamic_cast<kestoria::WorldMapView*>(views().levelSecondView().get()));
    // viewIndex holds the address of a protocol constant, so the current scene is checked by
    // identity and not by its text.
    EXPECT_EQ(kestoria::ViewController::viewIndex, &UIShowProtocol::WORLD);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(scenes(), (Names{"City", "Conquest", "Region", "Farm", "GoldMine"}));

    ui.tap(*sceneSeat(3));  // Region: the player's own region page
    const auto* region = dynamic_cast<kestoria::AreaCityView*>(views().levelSecondView().get());
    ASSERT_TRUE(region);
    EXPECT_EQ(region->areaId(), "5001,0004");
    EXPECT_EQ(region->blockId(), 3);
    EXPECT_EQ(scenes(), (Names{"City", "Conquest", "World", "Farm", "GoldMine"}));

    ui.tap(*sceneSeat(5));  // GoldMine
    const auto* mines = dynamic_cast<kestoria::AreaFoodView*>(views().levelSecondView().get());
    ASSERT_TRUE(mines);
    EXPECT_EQ(mines->kind(), 1);
    EXPECT_EQ(kestoria::ViewController::viewIndex, &UIShowProtocol::GOLD_MINE);
    // With Region back in the bar and GoldMine out of it, Farm now stands in seat 5. The view
    // object stays the same and only its kind goes from 1 to 0.
    ui.tap(*sceneSeat(5));  // Farm, the same scene on its farms
    EXPECT_EQ(views().levelSecondView().get(), mines);
    EXPECT_EQ(mines->kind(), 0);

    // Conquest is left out as soon as it is asked for, before the map arrives.
    pump();
    // Drops what the earlier scenes asked for, so that the conquest request stands alone in the
    // list.
    clear();
    ui.tap(*sceneSeat(2));
    pump();
    EXPECT_EQ(requests(), Names{"202/4"});
    EXPECT_EQ(testsupport::ValueText::describe(game().last(202, 4)->fields), R"([""])");
    EXPECT_EQ(kestoria::ViewController::viewIndex, &UIShowProtocol::CONQUEST);
    EXPECT_EQ(scenes(), (Names{"City", "World", "Region", "Farm", "GoldMine"}));

    ui.tap(*sceneSeat(1));
    EXPECT_TRUE(dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get()));
    EXPECT_EQ(scenes(), (Names{"Conquest", "World", "Region", "Farm", "GoldMine"}));
}
