#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "support/ScenarioFile.h"
#include "support/ScriptField.h"
#include "views/conquest/ConquestItemScreen.h"
#include "views/conquest/ConquestView.h"
#include "views/fight/FightNormal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace conquesttest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;


// A 202/10 card with plain defaults: kind 0, may be attacked, no drop, no activity.
struct Card {
    std::string id = "5101,0003";
    std::string name = "Bandit Camp";
    int level = 10;
    int kind = 0;
    double count = 3;
    bool attackable = true;
    std::string equipment;
    std::string rarity = "7004,0003";
    double minorValue = 0;
    double equipmentChance = 0;
    std::string hero;
    double heroChance = 0;
    std::string activity;
    int autoState = 0;

    [[nodiscard]] std::vector<ScriptField> fields() const {
        return {true, "", id, name, level, kind, "4009,0021", 5, "Bandits on the road.", count, attackable, 0,
                equipment, "7001,0012", rarity, 0, 10, "7002,0001", 25, "7002,0002", minorValue, equipmentChance,
                0, 0, hero, "4012,0003", heroChance, activity, autoState};
    }
};

// The whole app entered into the game, against a game server that answers the login, the entry
// and, after any rules a test puts first, the demo's conquest and battle rules.
class ConquestTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        return testsupport::LoginScenario::entered({}, testsupport::ScriptField(1700000000000.0));
    }
    // The demo's rules behind the test's own.
    static Scenario withDemo(Scenario s) {
        for (const char* block : {"conquest", "fight"}) testsupport::ScenarioFile::appendDemoBlock(s, block);
        return s;
    }

    void enter(Scenario s) { AppFixture::enter(withDemo(std::move(s))); }
    // A conquest map as every opener asks for one.
    void open(const std::string& mapId = "") {
        app().commandController().SendCommand(202, 4, Value::array({mapId}));
        pump();
    }

    [[nodiscard]] kestoria::ConquestView* map() const {
        return dynamic_cast<kestoria::ConquestView*>(app().viewController().levelSecondView().get());
    }
    [[nodiscard]] kestoria::FightNormal* fight() const {
        return dynamic_cast<kestoria::FightNormal*>(app().viewController().levelFirstView().get());
    }
    [[nodiscard]] std::shared_ptr<platform::MovieClip> npc(const std::string& clipName) const {
        return std::dynamic_pointer_cast<platform::MovieClip>(map()->map()->getChildByName(clipName));
    }
    // The alert's close button, as the player closes it.
    void closeAlert() {
        ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());
        pump();
    }
    void tapNpc(const std::string& clipName) {
        ui.tap(*npc(clipName));
        pump();
    }
    [[nodiscard]] kestoria::ConquestItemScreen& card() const { return *map()->pannel(); }
    [[nodiscard]] bool cardShown() const { return map() && map()->pannel()->stage() != nullptr; }
    void tap(const kestoria::BaseView& view, std::string_view child) {
        ui.tap(*view.dis(child));
        pump();
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
    [[nodiscard]] bool shown(const kestoria::BaseView& view, std::string_view child) const {
        return view.dis(child)->visible();
    }
};

}  // namespace conquesttest
