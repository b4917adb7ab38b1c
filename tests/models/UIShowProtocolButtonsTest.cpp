#include "models/protocol/UIShowProtocol.h"

#include "classes/ViewController.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "views/base/BaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::UIShowProtocol;

namespace {

// A building pop-up whose skin shows the building's description in "info_txt".
class BuildingPopUp : public kestoria::BaseView {
public:
    BuildingPopUp() {
        auto skin = std::make_shared<platform::Sprite>();
        info->setName("info_txt");
        info->setSelectable(true);
        info->setText("The barracks.");
        skin->addChild(info);
        setView({}, skin);
    }
    std::shared_ptr<platform::TextField> info = std::make_shared<platform::TextField>();
};

class UIShowProtocolButtonsTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(UIShowProtocolButtonsTest, RestingOnABuildingButtonShowsItsHintInThePopUp) {
    const struct {
        std::string iconName;
        std::string hint;  // empty: the pop-up keeps its text
    } cases[] = {
        {"Levy", "Levy taxes to collect gold."},
        {"Slave", "Manage your slaves."},
        {"RankUp", "Rise in military rank."},
        {"Shop", "Buy equipment in the shop."},
        {"Grain", "Trade grain at the grain market."},
        {"Enlist", "Enlist soldiers for your army."},
        {"Whse", "Keep your items in the warehouse."},
        {"Enhance", "Enhance your equipment."},
        {"Dispatch", "Dispatch to look for equipment."},
        {"Training", "Train your heroes."},
        {"PowerUp", "Power up your heroes."},
        {"Tech", "Research technologies."},
        {"Enchant", "Enchant your equipment."},
        {"Reverse", "Reverse an enchanted piece of equipment."},
        {"Zeppelin", ""},
        {"Smelting", ""},
        {"Mobilize", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto popup = std::make_shared<BuildingPopUp>();
        UIShowProtocol::onOverBtnFun(c.iconName, *popup);
        EXPECT_EQ(popup->info->text(), c.hint.empty() ? "The barracks." : c.hint) << c.iconName;
        EXPECT_EQ(popup->info->selectable(), c.hint.empty()) << c.iconName;
    }
}

TEST_F(UIShowProtocolButtonsTest, ATapOnAButtonWithoutAnOpenerOpensNothing) {
    auto& vc = views();
    for (const std::string name : {"Mobilize", "", "Hero", "Levy", "Enchant"}) {
        UIShowProtocol::onClickBtnFun(name);
        EXPECT_EQ(vc.levelThirdView(), nullptr) << name;
        EXPECT_EQ(vc.levelFirstView(), nullptr) << name;
    }
}
