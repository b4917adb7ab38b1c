#pragma once

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ReplyTable.h"
#include "views/fight/FightChain.h"
#include "views/fight/FightNormal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fighttest {

using platform::Value;
using testsupport::row;
using testsupport::Scenario;
using testsupport::ScriptField;
using testsupport::table;

const std::string FIGHT_ID = "501";

// A battle record as the server sends it in its 202/9 reply, with plain defaults: the attacker
// "Spearmen" on seat 1 and the defender "Bandits" on seat 10, 100 of 100 troops each, no steps,
// skip allowed, a victory with nothing won.
struct Record {
    Value units = table({row({1, "Spearmen", 12, "4002,0001", 100, 100, "4012,0001"}),
                         row({10, "Bandits", 9, "4002,0001", 100, 100, "0"})});
    Value steps = table({});
    bool skip = true;
    std::string code = "4007,0009";
    std::string resultText = "Your army has won.";
    std::string army = "Bandit Camp";
    std::string awardKind = "1001,0001";
    std::string awardAmount = "0";
    std::string equipment;
    std::string equipmentName;
    std::string quality = "7004,0001";
    std::string mainAttribute = "7002,0001";
    std::string mainValue = "0";
    std::string minorAttribute = "7002,0002";
    std::string minorValue = "0";
    std::string heroName;
    std::string heroFace;

    [[nodiscard]] std::vector<ScriptField> fields() const {
        return {true,         "",          0,           "Alder",        12,        "Bandits", 9,
                "5001,0002",  skip,        units,       steps,          "30",      "70",      code,
                resultText,   army,        awardKind,   awardAmount,    equipment, equipmentName,
                quality,      mainAttribute, mainValue, minorAttribute, minorValue, heroName, heroFace};
    }
};

// The whole app entered into the game (the head-up display and the city), the random source
// seeded; a battle is opened as its callers open it: 202/9 for the fight id through the battle
// chain, whose way back is counted.
class FightTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        return testsupport::LoginScenario::entered({}, testsupport::ScriptField(1700000000000.0));
    }

    // The battle record `record` answers 202/9 for FIGHT_ID.
    static Scenario scenario(const Record& record) { return scenario(std::vector<Record>{record}); }
    // Several records for a table of cases: record i answers the fight id idOf(i).
    static Scenario scenario(const std::vector<Record>& records) {
        Scenario s = scenario();
        for (std::size_t i = 0; i < records.size(); ++i) s.game.on(202, 9).when(0, idOf(i)).send(202, 9, records[i].fields());
        return s;
    }
    static std::string idOf(std::size_t i) { return i == 0 ? FIGHT_ID : FIGHT_ID + "-" + std::to_string(i); }

    void enter(Scenario s) {
        start(std::move(s));
        loginAsDemo();
        platform::Random::shared().seed(20260101);
        clear();
    }

    // Enters the game and opens the record's battle; its clock starts now.
    void play(const Record& record) {
        enter(scenario(record));
        watch();
    }
    void watch(const std::string& fightId = FIGHT_ID) {
        kestoria::FightChain::instance().watch(fightId, [this] { ++wayBack; });
        pump();
    }

    [[nodiscard]] kestoria::FightNormal* fight() const {
        return dynamic_cast<kestoria::FightNormal*>(app().viewController().levelFirstView().get());
    }
    [[nodiscard]] const kestoria::FightUnit& unit(int seat) const {
        const auto* found = fight()->unit(seat);
        if (!found) throw std::runtime_error("no unit on seat " + std::to_string(seat));
        return *found;
    }
    // The field's children made from the asset class, bottom first.
    [[nodiscard]] std::vector<std::shared_ptr<platform::DisplayObject>> shown(std::string_view className) const {
        std::vector<std::shared_ptr<platform::DisplayObject>> out;
        for (int i = 0; i < fight()->numChildren(); ++i) {
            if (fight()->getChildAt(i)->className() == className) out.push_back(fight()->getChildAt(i));
        }
        return out;
    }
    [[nodiscard]] std::size_t count(std::string_view className) const { return shown(className).size(); }
    // The texts of the number overlays on the field.
    [[nodiscard]] std::vector<std::string> numbers() const {
        std::vector<std::string> out;
        for (const auto* name : {"effect_4008_0001", "effect_4008_0002"}) {
            for (const auto& overlay : shown(name)) out.push_back(ui.textOf(*ui.get(*overlay, "text_value")));
        }
        return out;
    }
    // The troop figures of a unit that show, as "A_i".
    [[nodiscard]] std::vector<std::string> figures(int seat) const {
        std::vector<std::string> out;
        for (const auto& name : ui.visibleChildren(*unit(seat).clip)) {
            if (name.rfind("A_", 0) == 0) out.push_back(name);
        }
        return out;
    }
    [[nodiscard]] bool resultShown() const {
        const auto panel = fight()->resultPanel();
        return panel && panel->parent() == fight() && fight()->getChildIndex(panel.get()) == fight()->numChildren() - 1;
    }
    [[nodiscard]] bool infoShown() const {
        const auto panel = fight()->infoPanel();
        return panel && panel->parent() == fight();
    }
    [[nodiscard]] std::string infoText(std::string_view child) const {
        return ui.textOf(*ui.get(*fight()->infoPanel(), child));
    }
    // The one face in the hover panel's seat, or null.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> infoFace() const {
        const auto seat = ui.get<platform::DisplayObjectContainer>(*fight()->infoPanel(), "pic_face");
        return seat->numChildren() == 1 ? seat->getChildAt(0) : nullptr;
    }
    [[nodiscard]] double infoWidth(std::string_view child) const { return ui.get(*fight()->infoPanel(), child)->width(); }
    [[nodiscard]] std::string resultText(std::string_view child) const {
        return ui.textOf(*ui.get(*fight()->resultPanel(), child));
    }
    [[nodiscard]] int events(std::string_view name) {
        const auto lines = timeline();
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(name)));
    }
    void tapResult(std::string_view button) { ui.tap(*ui.get(*fight()->resultPanel(), button)); }

    int wayBack = 0;
};

}  // namespace fighttest
