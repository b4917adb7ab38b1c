#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "support/ValueText.h"
#include "views/AlertController.h"
#include "views/component/BaseComponet.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/maid/MaidBaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace maidtest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;
using testsupport::ScriptPacket;

constexpr std::string_view GREEN = "#00FF00";
constexpr std::string_view RED = "#FF0000";

// A task row: type, target, state, end (a server-clock cell), count, intro.
inline Value task(const std::string& type, const std::string& target, int state, Value end = Value(0), int count = 0,
                  const std::string& intro = "") {
    return Value::array({type, target, state, std::move(end), count, intro});
}

// The five quick links, each [state, count, place id].
inline Value links(int claim = 1, int harvest = 1, int trade = 150, int dispatch = 0, int smelting = 3,
                   const std::string& farm = "F12") {
    return Value::array({Value::array({claim, 0, "A3"}), Value::array({harvest, 0, farm}), Value::array({0, trade, ""}),
                         Value::array({dispatch, 0, ""}), Value::array({1, smelting, ""})});
}

// A maid state (303/1): Ann, picture 4015,0001, at `level`, the add flag, tasks and links.
inline std::vector<ScriptField> maid(int level = 2, Value canAdd = Value(true), Value tasks = Value::array(),
                                     Value linkRows = links(), const std::string& name = "Ann") {
    return {true, "", "4015,0001", name, level, 0, 0, 0, 0, std::move(canAdd), std::move(tasks),
            Value::array({"Ann keeps the realm tidy."}), std::move(linkRows)};
}

// The whole app entered into the game with the maid's features unlocked, against a game server
// that answers the login and the entry; each test adds the maid answers it needs.
class MaidTest : public testsupport::AppFixture {
protected:
    static Scenario scenario(const std::vector<std::string>& unlocked = {"3002,0700", "3002,0701", "3002,0702",
                                                                          "3002,0703"}) {
        return testsupport::LoginScenario::entered(unlocked);
    }

    void open(int tab = 0) {
        app().viewController().showMaidView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::MaidBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::MaidBaseView>(app().viewController().levelThirdView());
    }
    template <class View>
    [[nodiscard]] std::shared_ptr<View> tab() const {
        const auto w = window();
        return w ? std::dynamic_pointer_cast<View>(w->currentView()) : nullptr;
    }
    void showTab(int index) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(index)]);
        pump();
    }
    void push(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> fields) {
        game().push(ScriptPacket(c1, c2, std::move(fields)));
        pump();
    }
    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void tap(const kestoria::BaseComponet& widget) { tap(*widget.skin()); }
    // Replaces what the field holds by `typed`, key by key.
    void type(platform::TextField& field, std::string_view typed) {
        tap(field);
        ui.pressKey(testsupport::UiDriver::Key::End);
        for (std::size_t i = field.text().size(); i > 0; --i) ui.pressKey(testsupport::UiDriver::Key::Backspace);
        ui.typeKeys(typed);
        pump();
    }
    [[nodiscard]] std::string text(const platform::DisplayObject& field) const { return ui.textOf(field); }
    // The fields of each request of the command since the last clear(), texts quoted.
    [[nodiscard]] Lines typed(std::uint32_t c1, std::uint32_t c2) const {
        Lines all;
        for (const auto& p : packets()) {
            if (p.is(c1, c2)) all.push_back(testsupport::ValueText::describe(p.fields));
        }
        const std::size_t since = sent(c1, c2).size();
        return Lines(all.end() - static_cast<std::ptrdiff_t>(since), all.end());
    }
    void answer(bool yes) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(yes ? *alert->okButton() : *alert->noButton());
    }
};

}  // namespace maidtest
