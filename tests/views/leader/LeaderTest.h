#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScenarioFile.h"
#include "support/ScriptField.h"
#include "views/conquest/ConquestView.h"
#include "views/leader/BaseLeader.h"
#include "views/leader/LeaderControl.h"
#include "views/leader/LeaderFactory.h"
#include "views/leader/LeaderStep.h"
#include "views/leader/LeaderView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace leadertest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

// The whole app entered into the city on the account "demo", against a game server that answers
// the demo's conquest maps and every step done (200/16) and skip (200/17) without naming a mode.
class LeaderTest : public testsupport::AppFixture {
protected:
    static Scenario withMaps(Scenario s) {
        s.game.on(200, 16).send(200, 16, {true, ""});
        s.game.on(200, 17).send(200, 17, {true, ""});
        testsupport::ScenarioFile::appendDemoBlock(s, "conquest");
        return s;
    }
    static Scenario scenario() {
        return withMaps(testsupport::LoginScenario::entered({}, testsupport::ScriptField(1700000000000.0)));
    }
    void enter() { AppFixture::enter(scenario()); }

    [[nodiscard]] kestoria::LeaderControl& leader() const { return *app().leader(); }
    [[nodiscard]] kestoria::ViewController& views() const { return app().viewController(); }
    // The server names a mode.
    void name(int mode) {
        game().push(ScriptPacket(200, 9, {mode, ""}));
        pump();
    }
    // A conquest map, as the menu's Conquest entry asks for one.
    void openMap() {
        app().commandController().SendCommand(202, 4, Value::array({""}));
        pump();
    }
    // The overlay while it is on the stage, else null.
    [[nodiscard]] std::shared_ptr<kestoria::LeaderView> overlay() const {
        const auto& root = kestoria::GameApp::RootCon;
        for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i) {
            if (auto view = std::dynamic_pointer_cast<kestoria::LeaderView>(root->getChildAt(i))) return view;
        }
        return nullptr;
    }
    [[nodiscard]] bool overlayOnTop() const {
        const auto& root = kestoria::GameApp::RootCon;
        return overlay() && root->getChildAt(root->numChildren() - 1) == overlay();
    }
    // The frame the overlay shows, 0 when it is off the stage.
    [[nodiscard]] int frame() const { return overlay() ? overlay()->clip()->currentFrame() : 0; }
    [[nodiscard]] std::vector<std::shared_ptr<platform::DisplayObject>> hotSpots() const {
        const auto& mode = leader().factory().mode();
        return mode ? mode->hotSpots() : std::vector<std::shared_ptr<platform::DisplayObject>>{};
    }
    // A tap on the overlay away from its panel, its hot-spots and its skip control.
    void tapOverlay() {
        ui.tapAt({40, 600});
        pump();
    }
    void tapHotSpot(std::size_t i) {
        ui.tap(*hotSpots().at(i));
        pump();
    }
    void skip() {
        ui.tap(*overlay()->dis(kestoria::LeaderView::SKIP_CONTROL));
        pump();
    }
    [[nodiscard]] int cursor() const { return leader().step() ? leader().step()->id : -1; }
    [[nodiscard]] int leaderStep() const { return kestoria::ModelLocator::Instance().systerProxy().leaderStep; }
};

}  // namespace leadertest
