/*
 * Brings the app up to a logged-in player in the city and offers short ways to open an army tab,
 * reach its parts and tap them. A test extends scenario(), hands it to enter(), calls open() with
 * a tab number and then gets the typed view from tab(). Lookups of a tab or a part throw when they
 * fail, so a test stops with a message instead of using a null pointer.
 */
#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "support/AppFixture.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "views/AlertController.h"
#include "views/army/ArmyBaseView.h"
#include "views/base/BaseView.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace armytest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The whole app in the city on the account "demo", at player level `level`, with every army tab
// unlocked; each test adds the army answers it needs to the scenario.
class ArmyTest : public testsupport::AppFixture {
protected:
    // The level goes into the second field of 200/5. Tests whose numbers depend on it pass their
    // own, as the enlisting test does with 40 for its grain costs.
    static Scenario scenario(int level = 12) {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.gameVersion = "1.0.0;1.1.1";
        s.web.ticketFeedback = "0";
        s.game.on(100, 1).send(100, 1, {testsupport::ScriptField::now()});
        s.game.on(200, 23).send(200, 23, {true, "", true});
        // One request is answered by three packets: the login result, the player's data and the
        // list of unlocked codes, each code in a row of its own.
        s.game.on(200, 24)
            .send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0})
            .send(200, 5, {"Alder", level, 350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20, false, false,
                           false, false, false, 1, "6001,0003", 1, "1", 3, 2, 10, "", ""})
            .send(200, 7, {Value::array({Value::array({"3002,0401"}), Value::array({"3002,0402"}),
                                         Value::array({"3002,0403"}), Value::array({"3002,0404"}),
                                         Value::array({"3002,0405"})})});
        return s;
    }

    // Rules must be in the scenario before this call, which moves it into the app. The final
    // clear() drops the login's requests, so sent() starts with what the test does.
    void enter(Scenario s) {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        clear();
    }
    // Tab 0 is the formations and tab 1 the enlisting. Calling it again for the same tab asks for
    // the data anew.
    void open(int tab) {
        app().viewController().showArmyView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::ArmyBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::ArmyBaseView>(app().viewController().levelThirdView());
    }
    template <class View>
    [[nodiscard]] std::shared_ptr<View> tab() const {
        // Needs open() first, as the window is used unchecked; a tab of another type throws.
        auto view = std::dynamic_pointer_cast<View>(window()->currentView());
        if (!view) throw std::runtime_error("the shown tab is another one");
        return view;
    }
    // A named part of a view's skin; throws when it is missing.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> part(const kestoria::BaseView& view, std::string_view name) {
        auto found = view.dis(name);
        if (!found) throw std::runtime_error("no part " + std::string(name));
        return found;
    }
    // Goes through part(), so a misspelt name is reported by name.
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view name) const {
        return ui.textOf(*part(view, name));
    }
    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    // A null button fails the test and returns before the tap, but the calling test body
    // continues.
    void tapAlert(kestoria::TextButton* button) {
        ASSERT_NE(button, nullptr);
        tap(*button->skin());
    }
    [[nodiscard]] kestoria::AlertController& alerts() const { return *kestoria::AlertController::Instance(); }
};

}  // namespace armytest
