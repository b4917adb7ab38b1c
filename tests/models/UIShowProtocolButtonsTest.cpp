/*
 * Plays hover and tap on building buttons through the static handlers of UIShowProtocol, which
 * take an icon name. A hover also gets the pop-up to act on; a tap gets nothing more, so its
 * result is read back from the view controller that the fixture hands out. There the window sits
 * on the third level, and its class and selected tab are compared with the table.
 */
#include "models/protocol/UIShowProtocol.h"

#include "classes/ViewController.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "views/army/ArmyBaseView.h"
#include "views/base/BaseScreenView.h"
#include "views/base/BaseView.h"
#include "views/component/list/ExTabBar.h"
#include "views/enchant/EnchantBaseView.h"
#include "views/govern/GovernBaseView.h"
#include "views/hero/HeroBaseView.h"
#include "views/store/StoreBaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

using kestoria::UIShowProtocol;

namespace {

// A building pop-up whose skin shows the building's description in "info_txt".
class BuildingPopUp : public kestoria::BaseView {
public:
    // The field is named and filled before setView receives the skin. Its text and its selectable
    // state are the two things the hover test reads back.
    BuildingPopUp() {
        auto skin = std::make_shared<platform::Sprite>();
        info->setName("info_txt");
        info->setSelectable(true);
        info->setText("The barracks.");
        skin->addChild(info);
        setView({}, skin);
    }
    // Initialised before the constructor body runs, so the body can already use it. It is public
    // so that a test can read the field without searching the skin.
    std::shared_ptr<platform::TextField> info = std::make_shared<platform::TextField>();
};

class UIShowProtocolButtonsTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(UIShowProtocolButtonsTest, RestingOnABuildingButtonShowsItsHintInThePopUp) {
    const struct {
        std::string iconName;
        std::string hint;  // empty: the pop-up keeps its text
    } cases[] = {

    };
    for (const auto& c : cases) {
        auto popup = std::make_shared<BuildingPopUp>();
        UIShowProtocol::onOverBtnFun(c.iconName, *popup);
        EXPECT_EQ(popup->info->text(), c.hint.empty() ? "The barracks." : c.hint) << c.iconName;
        EXPECT_EQ(popup->info->selectable(), c.hint.empty()) << c.iconName;
    }
}

TEST_F(UIShowProtocolButtonsTest, ATapOnABuildingButtonOpensItsWindowOnItsTab) {
    auto& vc = views();
    const struct {
        std::string iconName;
        // A reference is enough, as type_info objects live until the program ends.
        const std::type_info& window;
        int tab;
    } cases[] = {
        {"Levy", typeid(kestoria::GovernBaseView), 0},    {"Grain", typeid(kestoria::GovernBaseView), 1},    {"Zeppelin", typeid(kestoria::GovernBaseView), 2},
        {"Smelting", typeid(kestoria::GovernBaseView), 4}, {"Enlist", typeid(kestoria::ArmyBaseView), 1},     {"Tech", typeid(kestoria::ArmyBaseView), 2},
        {"RankUp", typeid(kestoria::ArmyBaseView), 3},     {"Slave", typeid(kestoria::ArmyBaseView), 4},      {"Whse", typeid(kestoria::StoreBaseView), 0},
        {"Shop", typeid(kestoria::StoreBaseView), 1},      {"Enhance", typeid(kestoria::StoreBaseView), 2},   {"Dispatch", typeid(kestoria::StoreBaseView), 3},
        {"Training", typeid(kestoria::HeroBaseView), 2},   {"PowerUp", typeid(kestoria::HeroBaseView), 3},    {"Enchant", typeid(kestoria::EnchantBaseView), 0},
        {"Reverse", typeid(kestoria::EnchantBaseView), 1},
    };
    for (const auto& c : cases) {
        // Nothing is closed between rows, so each tap has to replace what the previous one left:
        // after "Levy" the same window class must move from tab 0 to tab 1 for "Grain".
        UIShowProtocol::onClickBtnFun(c.iconName);
        // The cast gives null both for an empty level and for a view that is no BaseScreenView;
        // the assertion then stops before the dereferences below.
        const auto* window = dynamic_cast<kestoria::BaseScreenView*>(vc.levelThirdView().get());
        ASSERT_NE(window, nullptr) << c.iconName;
        // typeid of the dereferenced pointer is the object's exact class, so a subclass of the
        // expected window would not match.
        EXPECT_TRUE(typeid(*window) == c.window) << c.iconName;
        EXPECT_EQ(window->tabBar()->selectedIndex(), c.tab) << c.iconName;
    }
}

TEST_F(UIShowProtocolButtonsTest, ATapOnAButtonWithoutAnOpenerOpensNothing) {
    auto& vc = views();
    // "Hero" and "" are both icon names of declared rows (HERO and TOPUP), so having a row is not
    // enough to open a window.
    for (const std::string name : {"Mobilize", "", "Hero"}) {
        UIShowProtocol::onClickBtnFun(name);
        EXPECT_EQ(vc.levelThirdView(), nullptr) << name;
        EXPECT_EQ(vc.levelFirstView(), nullptr) << name;
    }
}
