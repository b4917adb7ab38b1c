#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "support/ScenarioFile.h"
#include "support/ScriptField.h"
#include "views/conquest/ConquestItemScreen.h"
#include "views/conquest/ConquestView.h"
#include "views/fight/FightNormal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace conquesttest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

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
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.gameVersion = "1.0.0;1.1.1";
        s.web.ticketFeedback = "0";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0});
        s.game.on(100, 1).send(100, 1, {1700000000000.0});
        return s;
    }
    // The demo's rules behind the test's own.
    static Scenario withDemo(Scenario s) {
        for (const std::string block : {"conquest", "fight"}) {
            const std::string path = KESTORIA_STANDIN_SCENARIOS "/demo.d/" + block + ".json";
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            for (auto& rule : testsupport::ScenarioFile::parse(text.str(), path).game.rules) {
                s.game.rules.push_back(std::move(rule));
            }
        }
        return s;
    }

    void enter(Scenario s) {
        start(withDemo(std::move(s)));
        app().login(server(), "demo", DIGEST);
        pump();
        clear();
    }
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
    // The fields of each request of the command since the last clear(), as text.
    [[nodiscard]] std::vector<std::string> sent(std::uint32_t c1, std::uint32_t c2) const {
        std::vector<std::string> out;
        const auto all = packets();
        for (std::size_t i = all.size() - requests().size(); i < all.size(); ++i) {
            if (all[i].is(c1, c2)) out.push_back(all[i].fields.toString());
        }
        return out;
    }
};

}  // namespace conquesttest
