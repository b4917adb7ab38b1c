/*
 * Gives the region, farm and mine tests one way to enter the game, open a page, tap seats and card
 * buttons, and read the result. A test takes scenario(), adds its own rules, passes it to enter()
 * and then opens a view. Views are fetched afresh from the view controller's levels on each call,
 * so the helpers follow the app as screens replace each other. The tapping helpers pump
 * afterwards, so the effects can be checked at once.
 */
#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScenarioFile.h"
#include "support/ScriptField.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/area/AreaCityView.h"
#include "views/area/AreaFoodView.h"
#include "views/area/CitysView.h"
#include "views/area/FoodsView.h"
#include "views/area/ItemCityScreen.h"
#include "views/area/ItemFoodScreen.h"
#include "views/area/ItemMineScreen.h"
#include "views/area/MinesView.h"
#include "views/component/ArrowButton.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/fight/FightNormal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace areatest {

using platform::Value;
using testsupport::Scenario;

// Region code as it appears in the 202/2 requests: page 5 of it is asked for as "2003,0004,5".
const std::string HOME = "2003,0004";

// The whole app entered into the game as Alder of faction 1, against the demo's region and
// battle rules behind the test's own.
class AreaTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        return testsupport::LoginScenario::entered();
    }
    // The demo blocks are appended, so a rule the test has added stays ahead of them. Name and
    // faction are set after the login so that its data cannot overwrite them, and clear() comes
    // last so that the login's requests are not counted.
    void enter(Scenario s) {
        for (const char* block : {"area", "fight"}) testsupport::ScenarioFile::appendDemoBlock(s, block);
        start(std::move(s));
        loginAsDemo();
        app().modelLocator().playerProxy().Nickname = "Alder";
        app().modelLocator().playerProxy().Country = 1;
        clear();
    }
    void open(const std::string& region, int page) {
        app().viewController().showAreaCityView(region, page);
        pump();
    }
    // Null when the second level shows something else, such as the farms. The raw pointer does not
    // keep the view alive, so fetch it again after a change of screen.
    [[nodiscard]] kestoria::AreaCityView* region() const {
        return dynamic_cast<kestoria::AreaCityView*>(app().viewController().levelSecondView().get());
    }
    void tapChild(const kestoria::BaseView& view, std::string_view name) {
        ui.tap(*view.dis(name));
        pump();
    }
    // Seats count from 1 while the rows of a 202/2 answer count from 0: the row starting with 2 is
    // tapped as seat 3.
    void tapSeat(int n) {
        ui.tap(*region()->citys()->seat(n)->skin());
        pump();
    }
    [[nodiscard]] kestoria::ItemCityScreen& card() const { return *region()->citys()->pannel(); }
    [[nodiscard]] static std::vector<std::string> buttonsOf(const kestoria::ItemSceen& card) {
        std::vector<std::string> names;
        for (const auto& item : card.iconGroup()->items()) names.push_back(item.object->name());
        return names;
    }
    [[nodiscard]] std::vector<std::string> buttons() const { return buttonsOf(card()); }
    // Returns right after the tap because the pump may change the card or its buttons, and the
    // loop must not go on over them. A name that is not found fails the test, but FAIL() leaves
    // only this helper, so the test body runs on.
    void tapButtonOf(const kestoria::ItemSceen& card, const std::string& name) {
        for (const auto& item : card.iconGroup()->items()) {
            if (item.object->name() == name) {
                ui.tap(*item.object);
                pump();
                return;
            }
        }
        FAIL() << name;
    }
    void tapButton(const std::string& name) { tapButtonOf(card(), name); }
    [[nodiscard]] kestoria::AreaFoodView* farms() const {
        return dynamic_cast<kestoria::AreaFoodView*>(app().viewController().levelSecondView().get());
    }
    // A battle is looked for on the first level, unlike the region and farm views on the second;
    // null means none is showing.
    [[nodiscard]] kestoria::FightNormal* fight() const {
        return dynamic_cast<kestoria::FightNormal*>(app().viewController().levelFirstView().get());
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view name) const {
        return ui.textOf(*view.dis(name));
    }
};

}  // namespace areatest
