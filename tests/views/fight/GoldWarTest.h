#pragma once

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ReplyTable.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "views/component/TextButton.h"
#include "views/fight/CommandView.h"
#include "views/fight/GoldInfo.h"
#include "views/fight/InspriationView.h"
#include "views/fight/ReservistView.h"
#include "views/fight/SliverFightView.h"
#include "views/fight/SliverWarView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace goldwartest {

using platform::Value;
using testsupport::row;
using testsupport::Scenario;
using testsupport::ScriptField;
using testsupport::ScriptPacket;
using testsupport::table;

// The player's own war state as the server pushes it (302/19), with plain defaults: standing on
// mine 15, no cooldowns, the four commands with uses left, no targets.
struct OwnState {
    Value attack = 12;
    Value defence = 8;
    std::vector<bool> flags{true, false, true, false};
    Value soldiers = 1800;
    Value capacity = 2400;
    Value guard = 350;
    double miningEnd = 0;  // server time; 0: long past
    double moveEnd = 0;
    Value standing = 15;
    Value players = 46;
    Value playersOf = 120;
    Value gold = 5400;
    Value commands = table({row({1, 2}), row({2, 1}), row({3, 3}), row({4, 1})});
    std::vector<int> moves;
    std::vector<int> attacks;

    [[nodiscard]] std::vector<ScriptField> fields() const {
        const auto mines = [](const std::vector<int>& list) {
            Value rows = Value::array();
            for (int n : list) rows.push(row({n}));
            return rows;
        };
        return {attack,   defence, flags[0], flags[1], flags[2],  flags[3], soldiers,    capacity,    guard,
                miningEnd, moveEnd, standing, players, playersOf, gold,     commands, mines(moves), mines(attacks)};
    }
};

// A fight as the server pushes it (302/17): names, levels, units [-, seat, count, full], steps
// [seat, code, value] and the result code.
struct Fight {
    Value units = table({row({0, 1, 100, 100}), row({0, 10, 100, 100})});
    Value steps = table({});
    std::string result = "4007,0009";

    [[nodiscard]] std::vector<ScriptField> fields() const { return {"Alder", 12, "Brann", 14, units, steps, result}; }
};

// The whole app entered into the game at server time T0 (the head-up display and the city) with
// the player at level 30; the war map is opened as the entry panel opens it, and the tests push
// what the server would.
class GoldWarTest : public testsupport::AppFixture {
protected:
    static constexpr double T0 = 1700000000000.0;

    static Scenario scenario() { return testsupport::LoginScenario::entered({}, ScriptField(T0)); }
    void enter(Scenario s) {
        start(std::move(s));
        loginAsDemo();
        kestoria::ModelLocator::Instance().playerProxy().Level = 30;
        clear();
    }
    // The app entered, the map open, the server's answers as `s` has them.
    std::shared_ptr<kestoria::SliverWarView> open(Scenario s = scenario()) {
        enter(std::move(s));
        app().viewController().showGoldWarView();
        pump();
        clear();
        return map();
    }
    [[nodiscard]] std::shared_ptr<kestoria::SliverWarView> map() const {
        return std::dynamic_pointer_cast<kestoria::SliverWarView>(app().viewController().levelFirstView());
    }

    void push(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> fields) {
        game().push(ScriptPacket(c1, c2, std::move(fields)));
        pump();
    }
    void pushState(const OwnState& state) { push(302, 19, state.fields()); }
    void pushMines(Value rows) { push(302, 18, {std::move(rows)}); }
    void pushFight(const Fight& fight) { push(302, 17, fight.fields()); }
    [[nodiscard]] static double now() { return kestoria::GameApp::ServerTime(); }

    void tap(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void tap(const kestoria::BaseComponet& widget) { tap(*widget.skin()); }
    void tapMine(int n) { tap(*map()->mine(n)); }

    // The class of what a mine's seat shows, "" when it is empty.
    [[nodiscard]] std::string marker(int n) const {
        const auto icon = map()->mine(n)->picIcon();
        return icon ? icon->className() : "";
    }
    [[nodiscard]] std::string flag(int n) const {
        const auto icon = map()->mine(n)->flagIcon();
        return icon ? icon->className() : "";
    }
    // The mines showing a marker, as "n class".
    [[nodiscard]] std::vector<std::string> markers() const {
        std::vector<std::string> out;
        for (int n = 1; n <= kestoria::SliverWarView::GOLDNUM; ++n) {
            if (!marker(n).empty()) out.push_back(std::to_string(n) + " " + marker(n));
        }
        return out;
    }
    [[nodiscard]] std::string text(const kestoria::BaseComponet& panel, std::string_view child) const {
        return ui.textOf(*ui.get(*panel.skin(), child));
    }
    [[nodiscard]] std::string text(std::string_view child) const { return ui.textOf(*map()->dis<platform::TextField>(child)); }
};

}  // namespace goldwartest
