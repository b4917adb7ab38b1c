#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/govern/GovernBaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace governtest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;
using testsupport::ScriptPacket;

// The whole app entered into the game with the given features unlocked (all the governing ones
// by default), against a game server that answers the login and the entry; each test adds the
// governing answers it needs.
class GovernTest : public testsupport::AppFixture {
protected:
    static Scenario scenario(const std::vector<std::string>& unlocked = {"3002,0200", "3002,0201", "3002,0202",
                                                                          "3002,0203", "3002,0204", "3002,0205"}) {
        return testsupport::LoginScenario::entered(unlocked);
    }

    void open(int tab) {
        app().viewController().showGovernView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::GovernBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::GovernBaseView>(app().viewController().levelThirdView());
    }
    template <class View>
    [[nodiscard]] std::shared_ptr<View> tab() const {
        return std::dynamic_pointer_cast<View>(window()->currentView());
    }
    void showTab(int index) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(index)]);
        pump();
    }
    void push(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> fields) {
        game().push(ScriptPacket(c1, c2, std::move(fields)));
        pump();
    }

    [[nodiscard]] std::string text(const platform::DisplayObject& field) const { return ui.textOf(field); }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
    void tap(const kestoria::TextButton& button) {
        ui.tap(*button.skin());
        pump();
    }
    // The alert's OK (or Yes) and Cancel (or No) buttons.
    void answer(bool yes) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(yes ? *alert->okButton() : *alert->noButton());
    }
    // The close button of an alert that has one.
    void dismiss() { tap(*kestoria::AlertController::Instance()->closeButton()); }
};

}  // namespace governtest
