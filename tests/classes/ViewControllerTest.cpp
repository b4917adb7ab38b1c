/*
 * Drives the view controller with probe views and real screens, and checks which views survive a
 * change, where they stand and which requests go out. The controller holds one view per level: the
 * frame at level one, the scene at level two and the window at level three. A new frame or scene
 * clears the levels numbered after it and the tracked pop-ups, so the tests fill the levels in
 * rising order and open pop-ups last. The timeline and the scene recorder accumulate across calls,
 * so a test that wants to watch one step alone clears them just before it.
 */
#include "classes/ViewController.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/MissonBasicView.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/display/Sprite.h"
#include "support/ProbeView.h"
#include "support/ScreenTest.h"
#include "support/ValueText.h"
#include "views/AlertController.h"
#include "views/area/AreaCityView.h"
#include "views/area/AreaFoodView.h"
#include "views/army/ArmyBaseView.h"
#include "views/base/BaseScreenView.h"
#include "views/component/list/ExTabBar.h"
#include "views/chat/ChatView.h"
#include "views/conquest/ConquestView.h"
#include "views/create/CreateStep1.h"
#include "views/create/CreateView.h"
#include "views/enchant/EnchantBaseView.h"
#include "views/fight/FightNormal.h"
#include "views/fight/FightTerm.h"
#include "views/fight/SliverWarView.h"
#include "views/govern/GovernBaseView.h"
#include "views/group/GuildBaseView.h"
#include "views/hero/HeroBaseView.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainCity.h"
#include "views/maid/MaidBaseView.h"
#include "views/main/MainView.h"
#include "views/mask/GameMask.h"
#include "views/store/StoreBaseView.h"
#include "views/system/SupportView.h"
#include "views/system/SystemView.h"
#include "views/tip/SimpleAlertTip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using kestoria::AlertController;
using kestoria::BaseView;
using kestoria::PopWiewController;
using kestoria::UIShowProtocol;
using kestoria::ViewController;
using platform::Value;

namespace {

using Probe = testsupport::ProbeView;

// gtest builds a new fixture object for each test, so the scene recorder starts empty every time
// and no test depends on the events of another.
class ViewControllerTest : public testsupport::ScreenTest {
protected:
    // Expected timelines are compared from their first entry, so whatever the base class recorded
    // during its set-up has to be dropped before a test starts.
    ViewControllerTest() { clear(); }

    // Shared ownership lets a test hold on to its probe after the controller has let go of it, and
    // still read how often it was destroyed.
    static std::shared_ptr<Probe> probe() { return std::make_shared<Probe>(); }
    // A frame, a scene and a window at their levels.
    struct Levels {
        // These initialisers run for each Levels object, so every fill() hands out three new
        // probes whose destroyed counts start at zero.
        std::shared_ptr<Probe> frame = probe(), scene = probe(), window = probe();
    };
    // Fills the levels in the one order that keeps all three: a new frame empties levels two and
    // three, and a new scene empties level three. Setting the window first would lose it to the
    // calls that follow. It also removes tracked pop-ups, so tests open theirs after this call.
    Levels fill() const {
        Levels levels;
        vc.setLevelFirstView(levels.frame);
        vc.setLevelSecondView(levels.scene);
        vc.setLevelThirdView(levels.window);
        return levels;
    }
    // The layers from the bottom: scene, frame, window, pop-ups, alerts.
    platform::DisplayObjectContainer& layer(int i) const {
        // The cast to a reference throws std::bad_cast when the child is not a container, so a
        // changed root order stops the test here instead of handing on a null pointer.
        return dynamic_cast<platform::DisplayObjectContainer&>(*root->getChildAt(i));
    }
    // The fields of the last request sent, "nothing sent" before the first.
    static std::string sentFields(const testsupport::PacketPeer& server) {
        // One snapshot serves both the empty check and back(), which must not be called on an
        // empty list.
        const auto sent = server.sent();
        return sent.empty() ? "nothing sent" : testsupport::ValueText::describe(sent.back().Fields);
    }

    ViewController& vc = views();
    // Keeps the scene's two events in the order they were raised. Tests compare the whole list, so
    // an extra event fails as surely as a missing one.
    testsupport::PlainEvents scenes{{"show", "hide"}};
};

}  // namespace

TEST_F(ViewControllerTest, FiveLayersAndThenWhatIsAddedToTheRootInTheOrderLastAdded) {
    // An assertion rather than an expectation, because the indexes 5 to 7 used below only mean
    // something when exactly five layers come before them.
    ASSERT_EQ(root->numChildren(), 5);
    EXPECT_EQ(vc.levelThirdLayer().get(), root->getChildAt(2).get());
    EXPECT_EQ(PopWiewController::Instance().root().get(), root->getChildAt(3).get());
    EXPECT_EQ(AlertController::Instance()->rootMc().get(), root->getChildAt(4).get());

    // After the first three calls the loader stands at 5, the toast at 6 and the mask at 7.
    // Showing the loader again takes it out of 5 and puts it at the end, which moves the toast to
    // 5 and the mask to 6.
    vc.loaderDataView()->show("loading......");
    kestoria::SimpleAlertTip::getInstance().showMSG("toast");
    vc.gameMask()->show();
    vc.loaderDataView()->show("again");  // back on top
    const auto& toast = kestoria::SimpleAlertTip::getInstance().board();
    // Five layers and three overlays: the second show() of the loader moves the same object and
    // adds no ninth child.
    ASSERT_EQ(root->numChildren(), 8);
    EXPECT_EQ(root->getChildAt(5).get(), toast.get());
    EXPECT_EQ(root->getChildAt(6).get(), vc.gameMask().get());
    EXPECT_EQ(root->getChildAt(7).get(), vc.loaderDataView().get());
    // Made once and kept.
    const auto* chat = vc.chatView().get();
    EXPECT_EQ(vc.chatView().get(), chat);
}

TEST_F(ViewControllerTest, EachLevelLivesInItsLayerAndTheWindowIsCentred) {
    const auto [frame, scene, window] = fill();
    EXPECT_EQ(frame->parent(), &layer(1));
    EXPECT_EQ(scene->parent(), &layer(0));
    EXPECT_EQ(window->parent(), &layer(2));
    // On the 960 by 640 stage these are the offsets of a view 400 wide and 300 high: (960 - 400) /
    // 2 = 280 and (640 - 300) / 2 = 170.
    EXPECT_EQ(window->x(), 280);
    EXPECT_EQ(window->y(), 170);
    // Centring belongs to level three; a frame stays at the origin of its layer.
    EXPECT_EQ(frame->x(), 0);
}

TEST_F(ViewControllerTest, ABattleLeavesOnlyItselfAndTheAlertOnTop) {
    const auto [frame, scene, window] = fill();
    const auto popup = probe(), untracked = probe();
    // The two openers differ in bookkeeping: this one makes the view the current pop-up, which a
    // new frame takes down, while PopView below leaves its view out of that tracking.
    PopWiewController::PopViewLeftToCenter(popup);
    PopWiewController::PopView(untracked);
    ViewController::showAlert1("server says no");

    // The battle goes in as a new frame, so the clearing seen here is that of the level-one
    // setter. The counts below must be exactly 1: a 2 would mean a view was torn down twice.
    vc.showFight(Value::array());
    EXPECT_EQ(frame->destroyed, 1);
    EXPECT_EQ(scene->destroyed, 1);
    EXPECT_EQ(window->destroyed, 1);
    EXPECT_EQ(popup->destroyed, 1);
    EXPECT_EQ(untracked->destroyed, 0);  // left to the screen that opened it
    EXPECT_TRUE(dynamic_cast<kestoria::FightNormal*>(vc.levelFirstView().get()));
    EXPECT_EQ(vc.levelSecondView(), nullptr);
    EXPECT_EQ(vc.levelThirdView(), nullptr);
    EXPECT_EQ(PopWiewController::Instance().currView(), nullptr);
    // The alert layer is the last of the five and is not touched by a new frame, so a server
    // message raised just before a battle can still be read.
    EXPECT_EQ(AlertController::Instance()->parent(), &layer(4));
}

TEST_F(ViewControllerTest, WhatEachLevelDoesToTheOthersAndToThePopUps) {
    // One row sets one level once. A new view clears other levels according to its own, while
    // setting none drops just the view held at that level and leaves the pop-ups alone.
    struct Case {
        std::string name;
        int level;       // 1, 2, 3
        bool none;       // set to none instead of a new view
        // Afterwards: which of frame, scene, window and the tracked pop-up were destroyed.
        std::vector<int> destroyed;
        // Checked apart from the destroyed counts, because those follow the pop-up in view and not
        // the one waiting behind it.
        bool stackEmptied;
    };
    // Reading the second row: a new scene leaves the frame (0), replaces the old scene (1), and
    // takes the window (1) and the pop-up (1) with it, and the back stack is empty afterwards.
    const std::vector<Case> cases = {
        {"a frame empties levels two and three and the pop-ups", 1, false, {1, 1, 1, 1}, true},
        {"a scene keeps the frame", 2, false, {0, 1, 1, 1}, true},
        {"a window keeps the pop-ups", 3, false, {0, 0, 1, 0}, false},
        {"no frame touches nothing else", 1, true, {1, 0, 0, 0}, false},
        {"no scene touches nothing else", 2, true, {0, 1, 0, 0}, false},
        {"no window touches nothing else", 3, true, {0, 0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        const auto [frame, scene, window] = fill();
        const auto first = probe(), popup = probe();
        // Two pop-ups are needed. With a single one the back stack would be empty before the
        // setter ran, and stackEmptied could not tell the cases apart.
        PopWiewController::PopViewLeftToCenter(first);
        PopWiewController::PopViewLeftToCenter(popup);  // `first` goes on the back stack

        const std::shared_ptr<BaseView> next = c.none ? nullptr : probe();
        if (c.level == 1) vc.setLevelFirstView(next);
        if (c.level == 2) vc.setLevelSecondView(next);
        if (c.level == 3) vc.setLevelThirdView(next);

        // The outer parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas.
        EXPECT_EQ((std::vector<int>{frame->destroyed, scene->destroyed, window->destroyed, popup->destroyed}),
                  c.destroyed)
            << c.name;
        EXPECT_EQ(PopWiewController::Instance().backStack().empty(), c.stackEmptied) << c.name;
        if (next) {
            // Level and layer numbers do not match: level 1 lives in layer 1, level 2 in layer 0
            // and level 3 in layer 2, since the scene is drawn beneath the frame.
            EXPECT_EQ(next->parent(), &layer(c.level == 1 ? 1 : c.level == 2 ? 0 : 2)) << c.name;
        }
        // clearLayer() leaves pop-ups open, so they are taken down by a call of their own before
        // the next row.
        vc.clearLayer();
        PopWiewController::RemovAllWin();
    }
}

TEST_F(ViewControllerTest, SettingALevelToTheViewItHoldsPutsItBackOnTop) {
    const auto scene = probe(), other = probe();
    vc.setLevelSecondView(scene);
    // With another child added above it the scene drops to the lower of two places, so a return to
    // the top shows as index 1.
    layer(0).addChild(other);
    vc.setLevelSecondView(scene);
    // A setter that destroyed the old view before placing the new one would destroy the very view
    // it was given.
    EXPECT_EQ(scene->destroyed, 0);
    EXPECT_EQ(scene->parent(), &layer(0));
    EXPECT_EQ(layer(0).getChildIndex(scene.get()), 1);
    EXPECT_EQ(vc.levelSecondView(), scene);

    // At every level: nothing above is destroyed, the pop-ups stay, the scene raises nothing.
    for (int level = 1; level <= 3; ++level) {
        const auto [frame, scene2, window] = fill();
        const auto first = probe(), popup = probe();
        PopWiewController::PopViewLeftToCenter(first);
        PopWiewController::PopViewLeftToCenter(popup);
        // fill() has just set a scene, which raised "hide"; without this the check for silence
        // below would see that event.
        scenes.clear();
        if (level == 1) vc.setLevelFirstView(frame);
        if (level == 2) vc.setLevelSecondView(scene2);
        if (level == 3) vc.setLevelThirdView(window);
        EXPECT_EQ((std::vector<int>{frame->destroyed, scene2->destroyed, window->destroyed, popup->destroyed}),
                  (std::vector<int>{0, 0, 0, 0}))
            << "level " << level;
        EXPECT_FALSE(PopWiewController::Instance().backStack().empty()) << "level " << level;
        EXPECT_TRUE(scenes.seen().empty()) << "level " << level;
        vc.clearLayer();
        PopWiewController::RemovAllWin();
    }
}

TEST_F(ViewControllerTest, TheSceneRaisesShowForTheCityAndHideForAnyOther) {
    // Four steps but three events: the probe gives "hide", the city "show", the conquest map
    // "hide", and setting no scene at all raises nothing.
    vc.setLevelSecondView(probe());
    vc.showMainCity();
    vc.showConquest("3001,0001", Value::array());
    vc.setLevelSecondView(nullptr);
    EXPECT_EQ(scenes.seen(), (std::vector<std::string>{"hide", "show", "hide"}));
}

TEST_F(ViewControllerTest, TheFrameAndTheCityAreReusedAsTheyStand) {
    vc.showWorld();
    // The first head-up display makes the chat, which joins it (201/4, 201/5).
    EXPECT_EQ(timeline(), (Lines{"send 201/4", "send 201/5", "send 200/6", "send 200/15", "send 203/4"}));
    // viewIndex points at one of the UIShowProtocol constants, so the comparison is of addresses
    // and not of contents.
    EXPECT_EQ(ViewController::viewIndex, &UIShowProtocol::CITY);
    const auto hud = vc.levelFirstView();
    const auto city = vc.levelSecondView();
    ASSERT_TRUE(dynamic_cast<kestoria::MainView*>(hud.get()));
    ASSERT_TRUE(dynamic_cast<kestoria::MainCity*>(city.get()));
    const auto window = probe();
    vc.setLevelThirdView(window);
    // These cover the frame and the city within their own layers. Without them both would already
    // be on top and the index checks after the second call would prove nothing.
    layer(1).addChild(probe());
    layer(0).addChild(probe());
    scenes.clear();
    clear();

    // Both setters are given the view they already hold, so nothing is rebuilt: the window
    // survives, no scene event is raised and no request goes out again.
    vc.showWorld();
    EXPECT_EQ(vc.levelFirstView(), hud);
    EXPECT_EQ(vc.levelSecondView(), city);
    EXPECT_EQ(layer(1).getChildIndex(hud.get()), 1);  // back on top
    EXPECT_EQ(layer(0).getChildIndex(city.get()), 1);
    EXPECT_EQ(window->destroyed, 0);
    EXPECT_TRUE(scenes.seen().empty());
    EXPECT_EQ(timeline(), Lines{});
}

TEST_F(ViewControllerTest, TheLeaderOpenerAsksForTheFirstConquestMap) {
    vc.showLeader();
    // The first four requests are the ones showWorld() also sends when it makes the frame; 202/4
    // stands where the city's 203/4 would be.
    EXPECT_EQ(timeline(), (Lines{"send 201/4", "send 201/5", "send 200/6", "send 200/15", "send 202/4"}));
    EXPECT_EQ(sentFields(server), R"([""])");
    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(vc.levelFirstView().get()));
    // No scene yet: the map opens when the reply to 202/4 arrives, which
    // TheConquestMapReplyOpensTheMapAsTheScene covers.
    EXPECT_EQ(vc.levelSecondView(), nullptr);
}

TEST_F(ViewControllerTest, TheBattleGetsTheRecordInItsOwnOrder) {
    Value record = Value::array();
    // Each field carries its own index as text, so a moved, lost or doubled field shows up by name
    // in the comparison.
    for (int i = 0; i < 25; ++i) record.push(Value("f" + std::to_string(i)));
    vc.showFight(record, true);
    const auto* fight = dynamic_cast<kestoria::FightNormal*>(vc.levelFirstView().get());
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->first());
    std::vector<std::string> order;
    for (const Value& v : fight->values()) order.push_back(v.toString());
    // One field moves: f11 is taken forward to position 9, which pushes f9 to 10 and f10 to 11.
    // From f12 on, position and index agree again, and all 25 fields are still there.
    EXPECT_EQ(order, (std::vector<std::string>{"f0",  "f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",
                                               "f11", "f9",  "f10", "f12", "f13", "f14", "f15", "f16", "f17",
                                               "f18", "f19", "f20", "f21", "f22", "f23", "f24"}));
}

TEST_F(ViewControllerTest, AConquestMapIsAlwaysNewAndGetsItsNineValues) {
    const Value next = Value::array({Value::array({"3001,0002", "Next", true})});
    const Value npcs = Value::array({Value::array({"3003,0001", "Bandit", 1})});
    // The order is the contract between callers and the map: name, percentage, previous map's id
    // and name, next maps, enemies, gift flag, then the hero's face and name. The map's own id is
    // passed separately.
    const Value fields = Value::array({"Chapter", 40, "3001,0000", "Before", next, npcs, true, "4012,0001", "Ann"});
    vc.showConquest("3001,0001", fields);
    // Holding the first map keeps its memory in use, so the second cannot be created at the same
    // address and the pointers differ only if the map really is new.
    const auto first = vc.levelSecondView();
    vc.showConquest("3001,0001", fields);
    ASSERT_NE(vc.levelSecondView(), first);
    const auto* map = dynamic_cast<kestoria::ConquestView*>(vc.levelSecondView().get());
    ASSERT_TRUE(map);
    EXPECT_EQ(ViewController::viewIndex, &UIShowProtocol::CONQUEST);
    EXPECT_EQ(map->id(), "3001,0001");
    EXPECT_EQ(map->name(), "Chapter");
    EXPECT_EQ(map->percent(), 40);
    EXPECT_EQ(map->previousId(), "3001,0000");
    EXPECT_EQ(map->previousName(), "Before");
    EXPECT_TRUE(map->nextMaps() == next);
    EXPECT_TRUE(map->enemies() == npcs);
    EXPECT_TRUE(map->gift());
    EXPECT_EQ(map->heroFace(), "4012,0001");
    EXPECT_EQ(map->heroName(), "Ann");
}

TEST_F(ViewControllerTest, LoginAndCreationScreens) {
    vc.showLoginView(true);
    const auto* login = dynamic_cast<kestoria::LoginMainView*>(vc.levelFirstView().get());
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isReLogin());
    EXPECT_EQ(login->dis()->className(), "login.LoginMainMC");

    // The creation screen takes the login screen's place at level one, so the login pointer must
    // not be used after this call.
    vc.showCreate();
    const auto* create = dynamic_cast<kestoria::CreateView*>(vc.levelFirstView().get());
    ASSERT_TRUE(create);
    ASSERT_TRUE(create->step());
    EXPECT_FALSE(create->step()->isReLogin());
    EXPECT_EQ(create->step()->parent(), create);
    EXPECT_EQ(timeline(), Lines{});  // no opener but the leader's sends anything itself
}

TEST_F(ViewControllerTest, TheFirstChatViewIsThePanelAndLaterOnesAreEmpty) {
    const auto& chat = vc.chatView();
    EXPECT_TRUE(chat->isPanel());
    EXPECT_EQ(timeline(), (Lines{"send 201/4", "send 201/5"}));
    // Built directly and after the controller's own chat, so it is not the panel: it has no
    // display object and the timeline keeps just the two requests of the first.
    const auto later = std::make_shared<kestoria::ChatView>();
    EXPECT_FALSE(later->isPanel());
    EXPECT_EQ(later->dis(), nullptr);
    EXPECT_EQ(timeline(), (Lines{"send 201/4", "send 201/5"}));
}

TEST_F(ViewControllerTest, ClearingAndRemovingAll) {
    const auto [frame, scene, window] = fill();
    const auto loose = probe(), popup = probe();
    PopWiewController::PopViewLeftToCenter(popup);
    // Added straight to the window layer, so no level holds it. That separates the two calls:
    // clearLayer() destroys what the levels hold, while removeAll() also detaches strays like this
    // one.
    layer(2).addChild(loose);
    vc.clearLayer();
    EXPECT_EQ((std::vector<int>{frame->destroyed, scene->destroyed, window->destroyed}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(loose->parent(), &layer(2));
    EXPECT_EQ(popup->destroyed, 0);
    vc.removeAll();
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(layer(2).numChildren(), 0);
    EXPECT_EQ(popup->parent(), &layer(3));  // the pop-up layer is not emptied
}

TEST_F(ViewControllerTest, CentringUsesTheDrawnBoundsRoundedUp) {
    platform::Sprite art;
    art.graphics().beginFill(0);
    // The drawing starts 10 left of the sprite's origin, so the sprite must stand 10 further
    // right: (960 - 200) / 2 + 10 = 390. Vertically it is (640 - 100) / 2 = 270.
    art.graphics().drawRect(-10, 0, 200, 100);
    art.graphics().endFill();
    ViewController::setCenter(art);
    EXPECT_EQ(art.x(), 390);
    EXPECT_EQ(art.y(), 270);
    // Without clearing, the bounds would cover both rectangles. The sprite keeps its position of
    // 390, 270, so the next result also shows that centring does not build on the old place.
    art.graphics().clear();
    art.graphics().beginFill(0);
    // Odd sizes leave a half pixel: (960 - 201) / 2 and (640 - 101) / 2.
    art.graphics().drawRect(0, 0, 201, 101);
    art.graphics().endFill();
    ViewController::setCenter(art);
    EXPECT_EQ(art.x(), 380);  // 379.5 up
    EXPECT_EQ(art.y(), 270);  // 269.5 up
}

TEST_F(ViewControllerTest, TheLinkShowsTheLoadingOverlayWhileItReconnects) {
    kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"", "", "127.0.0.1", "8482", 0, false};
    // No time is advanced before the checks, so the overlay has to come up while the close itself
    // is being handled.
    socket.peerClose();
    const auto& overlay = vc.loaderDataView();
    ASSERT_EQ(overlay->parent(), root.get());
    EXPECT_EQ(ui.textOf(*overlay->dis("titelTxt")), "loading......");
    socket.acceptConnection();
    EXPECT_EQ(overlay->parent(), nullptr);
}

TEST_F(ViewControllerTest, TheConquestMapReplyOpensTheMapAsTheScene) {
    // The twelve fields are a success flag and a message, the map id, and then the nine values in
    // the order showConquest() takes them.
    deliver(202, 4, Value::array({true, "", "5002,0003", "Valley", 40, "5002,0002", "Plains", Value::array(),
                                  Value::array(), false, "", ""}));
    const auto* map = dynamic_cast<kestoria::ConquestView*>(vc.levelSecondView().get());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->id(), "5002,0003");
    EXPECT_EQ(map->name(), "Valley");
    EXPECT_EQ(map->previousName(), "Plains");
    EXPECT_EQ(scenes.seen(), (std::vector<std::string>{"hide"}));
}

TEST_F(ViewControllerTest, EachWindowOpenerMakesANewWindowOnItsTab) {
    // Rows without an argument pin the default tab, which is 1 for missions and 0 for the other
    // windows opened that way.
    const struct {
        std::function<void()> open;
        const std::type_info& window;
        int tab;
    } cases[] = {
        {[this] { vc.showHeroView(); }, typeid(kestoria::HeroBaseView), 0},
        {[this] { vc.showHeroView(2); }, typeid(kestoria::HeroBaseView), 2},
        {[this] { vc.showArmyView(4); }, typeid(kestoria::ArmyBaseView), 4},
        {[this] { vc.showMissionView(); }, typeid(kestoria::MissonBasicView), 1},
        {[this] { vc.showMissionView(0); }, typeid(kestoria::MissonBasicView), 0},
        {[this] { vc.showStoreHoseView(3); }, typeid(kestoria::StoreBaseView), 3},
        {[this] { vc.showEnchantView(1); }, typeid(kestoria::EnchantBaseView), 1},
        {[this] { vc.showGovernView(4); }, typeid(kestoria::GovernBaseView), 4},
        {[this] { vc.showMaidView(); }, typeid(kestoria::MaidBaseView), 0},
        {[this] { vc.showGuildView(); }, typeid(kestoria::GuildBaseView), 0},
        {[this] { vc.showSystemView(2); }, typeid(kestoria::SystemView), 2},
    };
    // Holds the previous window so that its address cannot be reused. Neighbouring rows of the
    // same class, such as the two hero rows, then prove that a second call makes a second window.
    std::shared_ptr<BaseView> before;
    for (const auto& c : cases) {
        c.open();
        const auto* window = dynamic_cast<kestoria::BaseScreenView*>(vc.levelThirdView().get());
        ASSERT_NE(window, nullptr);
        // typeid of the dereferenced pointer gives the object's own class, so a window derived
        // from the expected one would not pass.
        EXPECT_TRUE(typeid(*window) == c.window) << c.window.name();
        EXPECT_EQ(window->tabBar()->selectedIndex(), c.tab) << c.window.name();
        EXPECT_NE(vc.levelThirdView(), before);
        before = vc.levelThirdView();
    }
    vc.showSystemView(1, "https://support.example/view");
    // The Support tab, shown at once, has read the page and cleared it.
    EXPECT_TRUE(dynamic_cast<kestoria::SupportView*>(
        dynamic_cast<kestoria::SystemView&>(*vc.levelThirdView()).currentView().get()));
    EXPECT_FALSE(kestoria::SupportView::URL);
}

TEST_F(ViewControllerTest, TheWarScreensAreTheFrame) {
    vc.showFightTerm(true, "food");
    const auto* war = dynamic_cast<kestoria::FightTerm*>(vc.levelFirstView().get());
    ASSERT_TRUE(war);
    EXPECT_TRUE(war->waiting());
    EXPECT_EQ(war->kind(), "food");
    vc.showFightTerm();
    // The second call replaced the frame, so the pointer has to be fetched again; the old one
    // refers to a view the controller has dropped.
    war = dynamic_cast<kestoria::FightTerm*>(vc.levelFirstView().get());
    ASSERT_TRUE(war);
    EXPECT_FALSE(war->waiting());
    EXPECT_EQ(war->kind(), "area");
    vc.showGoldWarView();
    EXPECT_TRUE(dynamic_cast<kestoria::SliverWarView*>(vc.levelFirstView().get()));
}

TEST_F(ViewControllerTest, TheWorldAndAreaScenesAreReusedAndSetTheSceneKind) {
    vc.showWorldMap();
    EXPECT_EQ(ViewController::viewIndex, &UIShowProtocol::WORLD);
    EXPECT_EQ(timeline(), Lines{"send 202/1"});
    const auto map = vc.levelSecondView();
    clear();
    vc.showWorldMap();
    EXPECT_EQ(vc.levelSecondView(), map);
    EXPECT_EQ(timeline(), Lines{});

    vc.showAreaCityView("5001,0003", 4);
    const auto region = vc.levelSecondView();
    // The same page is moved to another area and block instead of being replaced, and the proxy
    // must follow, since both are checked against the second call's values.
    vc.showAreaCityView("5001,0007", 2);
    EXPECT_EQ(vc.levelSecondView(), region);
    const auto& page = dynamic_cast<kestoria::AreaCityView&>(*region);
    EXPECT_EQ(page.areaId(), "5001,0007");
    EXPECT_EQ(page.blockId(), 2);
    EXPECT_EQ(ViewController::viewIndex, &UIShowProtocol::REGION);
    const auto& proxy = kestoria::ModelLocator::Instance().systerProxy();
    EXPECT_EQ(proxy.areaId, "5001,0007");
    EXPECT_EQ(proxy.areaCurrBlockId, 2);

    // Kind 1 selects the gold mine; 0 and 7 both give the farm, so a kind outside the known pair
    // falls to the farm as well.
    const struct {
        int kind;
        const UIShowProtocol* scene;
    } kinds[] = {{1, &UIShowProtocol::GOLD_MINE}, {0, &UIShowProtocol::FARM}, {7, &UIShowProtocol::FARM}};
    // Opened once before the loop so that every row, the first included, is checked for reuse of
    // one view while its kind changes.
    vc.showAreaFoodView(1);
    const auto fields = vc.levelSecondView();
    for (const auto& k : kinds) {
        vc.showAreaFoodView(k.kind);
        EXPECT_EQ(vc.levelSecondView(), fields);
        EXPECT_EQ(dynamic_cast<kestoria::AreaFoodView&>(*fields).kind(), k.kind);
        EXPECT_EQ(ViewController::viewIndex, k.scene) << k.kind;
    }
}
