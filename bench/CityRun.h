#pragma once

// The whole app headless against the stand-ins on loopback, entered into the city as a new
// guest, for the benchmarks of what the client does there.
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/backend/StageImage.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "views/create/CreateStep1.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainView.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <string_view>

namespace benchbase {

// A line of /proc/self/status ("VmRSS", "VmHWM"), in MiB.
inline double statusMiB(const std::string& key = "VmRSS") {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

inline double residentMiB() { return statusMiB("VmRSS"); }

class CityRun : public testsupport::AppFixture {
public:
    void TestBody() override {}

    bool enterCity() {
        start();
        auto* front = dynamic_cast<kestoria::LoginMainView*>(kestoria::ViewController::Instance().levelFirstView().get());
        if (!front) return false;
        const auto& made = front->createView();
        if (made->parent() != front) front->addChild(made);
        auto& name = *made->dis<platform::TextField>("text_nickname");
        name.setText("");
        name.typeText("Aldric");
        ui.tap(*made->dis("okBtn"));
        pump();
        const platform::StageImage drawn(*stage);
        benchmark::DoNotOptimize(drawn.pixel(0, 0));
        return dynamic_cast<kestoria::MainView*>(kestoria::ViewController::Instance().levelFirstView().get()) != nullptr;
    }

    // The city of the demo's character, which has no tutorial over it.
    bool enterDemoCity() {
        start();
        loginAsDemo();
        pump();
        return dynamic_cast<kestoria::MainView*>(kestoria::ViewController::Instance().levelFirstView().get()) != nullptr;
    }

    // A push from the game server, then the loop run until the client answers a ping again.
    void pushAndPump(const testsupport::ScriptPacket& packet) {
        game().push(packet);
        pump();
    }
    // The hero window opened on a tab, as the city's buttons open it.
    void openHeroWindow(int tab) {
        app().viewController().showHeroView(tab);
        pump();
    }
    // A tap on a control of the stage, by its path of names from `from`.
    void tap(const platform::DisplayObject& from, std::string_view path) {
        if (const auto found = ui.find(from, path)) ui.tap(*found);
    }
};

}  // namespace benchbase
