#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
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

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The whole app entered into the game with the given features unlocked (all the governing ones
// by default), against a game server that answers the login and the entry; each test adds the
// governing answers it needs.
class GovernTest : public testsupport::AppFixture {
protected:
    static Scenario scenario(const std::vector<std::string>& unlocked = {"3002,0200", "3002,0201", "3002,0202",
                                                                          "3002,0203", "3002,0204", "3002,0205"}) {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.web.gameVersion = "1.0.0;1.1.1";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        Value features = Value::array();
        for (const std::string& id : unlocked) features.push(Value::array({id}));
        s.game.on(200, 24)
            .send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0})
            .send(200, 7, {features});
        s.game.on(100, 1).send(100, 1, {ScriptField::now()});
        return s;
    }

    void enter(Scenario s) {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        clear();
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
