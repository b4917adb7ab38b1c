#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/controls/Carousel.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScriptPacket.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/hero/HeroBaseView.h"
#include "views/hero/HeroInfoItemRender.h"
#include "views/hero/HeroListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace herotest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;


// A row of the 204/24 hero list: id, name, exp within the level and of the whole level, whether
// it may be retrained, and the items worn as [instance id, code, position].
inline Value heroRow(const std::string& id, const std::string& name, const std::string& curExp = "10",
                     const std::string& allExp = "100", bool retrain = false, const Value& worn = Value::array()) {
    Value items = Value::array();
    for (std::size_t i = 0; i < worn.size(); ++i) {
        items.push(Value::array({worn[i][0], worn[i][1], "", "", worn[i][2]}));
    }
    return Value::array({id, "  " + name + " ", "1", "4012,0001", "7", curExp, allExp, "1", retrain, "11", "1", "12",
                         "2", "13", "3", "14", "4", "15", "5", "16", "6", items, false});
}

// The fields of a 204/24 reply with these heroes: 3 of 6 seats taken, one for sale at 200.
inline std::vector<testsupport::ScriptField> heroList(const std::vector<Value>& heroes, bool buyable = true) {
    Value rows = Value::array();
    for (const auto& hero : heroes) rows.push(hero);
    return {true, "", rows, 2, true, 50, 6, 3, buyable, 200};
}

// The whole app in the city on the account "demo" with every hero tab unlocked; each test adds
// the hero answers it needs to the scenario.
class HeroTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        return testsupport::LoginScenario::entered({"3002,0101", "3002,0102", "3002,0105"}, std::nullopt);
    }

    void open(int tab) {
        app().viewController().showHeroView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::HeroBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::HeroBaseView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] std::shared_ptr<kestoria::HeroListView> carousel() const {
        return ui.get<kestoria::HeroListView>(*window()->currentView(), "heroCarousel");
    }
    [[nodiscard]] std::shared_ptr<kestoria::HeroInfoItemRender> card(int index) const {
        return std::dynamic_pointer_cast<kestoria::HeroInfoItemRender>(carousel()->list()->cellAt(index));
    }
    [[nodiscard]] std::string names() const {
        const auto& c = *carousel();
        return ui.textOf(*ui.get(c, "preNameTxt")) + "|" + ui.textOf(*ui.get(c, "nameTxt")) + "|" +
               ui.textOf(*ui.get(c, "nextNameTxt"));
    }
    // A named part of a view's skin; throws when it is missing.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> part(const kestoria::BaseView& view, std::string_view name) const {
        auto found = view.dis(name);
        if (!found) throw std::runtime_error("no part " + std::string(name));
        return found;
    }
    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void tapAlert(kestoria::TextButton* button) {
        ASSERT_NE(button, nullptr);
        tap(*button->skin());
    }
    [[nodiscard]] kestoria::AlertController& alerts() const { return *kestoria::AlertController::Instance(); }
    // The requests of the command since the last clear(): fields as text, and the request id.
    [[nodiscard]] std::vector<std::string> sent(std::uint32_t c1, std::uint32_t c2, bool withId = false) const {
        std::vector<std::string> out;
        const auto all = packets();
        for (std::size_t i = all.size() - requests().size(); i < all.size(); ++i) {
            if (!all[i].is(c1, c2)) continue;
            out.push_back(all[i].fields.toString() + (withId ? " #" + std::to_string(all[i].commandId) : ""));
        }
        return out;
    }
};

}  // namespace herotest
