/*
 * Builds scripted battle records and drives the app to the battle screen, so that tests can read
 * back what the player would see. The free functions nest: armies and actions become the lists
 * that one push packet carries, and an action finds its army by id alone. The fixture prepares a
 * login scenario, which a test may extend with replies before begin() starts the app with it.
 * After that the readers look at whatever first-level view is up, so most of them need the battle
 * screen to be open.
 */
#pragma once

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ReplyTable.h"
#include "support/ScenarioFile.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "views/component/list/IRender.h"
#include "views/component/list/ListComponet.h"
#include "views/fight/FightTerm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fighttermtest {

using platform::Value;
using testsupport::row;
using testsupport::Scenario;
using testsupport::ScenarioFile;
using testsupport::ScriptField;
using testsupport::ScriptPacket;
using testsupport::table;
using Names = std::vector<std::string>;

inline const std::string ENTER = "4008,0021";
inline const std::string WIN = "4008,0022";
inline const std::string EXIT = "4008,0023";
inline const std::string ATTACK = "4008,0024";
inline const std::string HURT = "4008,0025";
// The argument is "from:to" with lanes counted from 0, so "0:1" on A1 moves it out of the first
// lane into the second.
inline const std::string CHANGE = "4008,0028";

// An army of a team-battle record: three units.
inline Value army(const std::string& id, const std::string& name) {
    return row({id, name, "4012,0001", table({row({"4002,0001", 1, 100, 100}), row({"4002,0002", 5, 60, 60})})});
}
inline Value act(const std::string& armyId, const std::string& code, const std::string& argument = "") {
    return row({armyId, "1", code, argument});
}
// One duel on each of `lanes` lanes, attackers A1.. against defenders D1..: both enter, the
// attacker strikes, the defender leaves and the attacker wins.
inline Value duels(int lanes) {
    Value actions = Value::array();
    // Armies are numbered from 1 but lanes from 0: A2 and D2 enter lane "1".
    for (int i = 1; i <= lanes; ++i) {
        const std::string lane = std::to_string(i - 1);
        for (const auto& a : {act("A" + std::to_string(i), ENTER, lane), act("D" + std::to_string(i), ENTER, lane)}) {
            actions.push(a);
        }
    }
    // The strikes follow only after every army has entered. duels(2) therefore gives four ENTER
    // actions, then A1's whole duel, then A2's; duels(0) gives an empty list.
    for (int i = 1; i <= lanes; ++i) {
        const std::string n = std::to_string(i);
        for (const auto& a : {act("A" + n, ATTACK), act("D" + n, HURT), act("D" + n, EXIT), act("A" + n, WIN)}) {
            actions.push(a);
        }
    }
    return actions;
}
// With prefix "A" the second army has id "A2" and name "A-army 2". duels() refers to the ids A1..
// and D1.., so lists meant for it need the prefixes "A" and "D".
inline Value armies(const std::string& prefix, int count) {
    Value list = Value::array();
    for (int i = 1; i <= count; ++i) list.push(army(prefix + std::to_string(i), prefix + "-army " + std::to_string(i)));
    return list;
}
// The 202/29 push.
inline ScriptPacket record(Value attackers, Value defenders, Value actions, const std::string& outcome = "1",
                           const std::string& reward = "Merit +10") {
    return ScriptPacket(202, 29, {std::move(attackers), std::move(defenders), std::move(actions), outcome, reward});
}

// The whole app entered into the city as "demo" (named Alder, level 27), the head-up display
// offering the region war (shortcut 2) and the farm war (shortcut 3).
class FightTermTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        Scenario s = testsupport::LoginScenario::entered();
        s.game.on(200, 15).send(200, 15, {true, "", table({row({2, "", "Region war"}), row({3, "", "Farm war"})})});
        return s;
    }
    void begin(Scenario s) {
        enter(std::move(s));
        // Set after entering, so these values replace whatever the login left there. Tests build
        // on them: level 27 makes the merit price 27 x 3 = 81.
        auto& player = kestoria::ModelLocator::Instance().playerProxy();
        player.Nickname = "Alder";
        player.Level = 27;
        player.Conquest = "5001,0002";
        // Comes last, so that the requests a test checks begin after the login.
        clear();
    }

    // Null when another view, or none, is on the first level; tests use this to see that the
    // battle screen has closed.
    [[nodiscard]] kestoria::FightTerm* screen() const {
        return dynamic_cast<kestoria::FightTerm*>(app().viewController().levelFirstView().get());
    }
    // The names on the visible seats of a side list, in seat order.
    [[nodiscard]] Names seats(const kestoria::ListComponet* list) const {
        Names out;
        for (const auto& seat : list->seats()) {
            // The visible flag alone is not enough, since a skin taken off the stage can still
            // have it set.
            if (seat->skin()->visible() && seat->skin()->stage()) out.push_back(seat->label());
        }
        return out;
    }
    [[nodiscard]] Names attackers() const { return seats(screen()->attList()); }
    [[nodiscard]] Names defenders() const { return seats(screen()->defList()); }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
    [[nodiscard]] bool shown(const kestoria::BaseView& view, std::string_view child) const {
        const auto object = view.dis(child);
        // A missing child counts as not shown. Only the child's own flag is read, so a hidden
        // parent does not matter here.
        return object && object->visible();
    }
    void tap(const kestoria::BaseView& view, std::string_view child) {
        ui.tap(*view.dis(child));
        pump();
    }
    // The battle's end: the effect stands on its end title.
    [[nodiscard]] std::string endTitle() const {
        const auto& effect = screen()->effect();
        // Empty also while the effect is still playing, so wait for the end before taking "" to
        // mean an outcome without a title.
        if (!effect || effect->parent() != screen() || effect->isPlaying()) return "";
        return std::dynamic_pointer_cast<platform::MovieClip>(effect->getChildByName("title_mc"))->currentLabel();
    }
};

}  // namespace fighttermtest
