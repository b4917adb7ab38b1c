// Start-up to the city: the whole app headless against the stand-ins on loopback (skins, language
// and configuration loaded, start screen, quick start with a new guest, character made, the head-up
// display and the city drawn once as the window draws them), timed; the process's resident memory
// once in the city is reported as a counter.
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

namespace {

// VmRSS of /proc/self/status, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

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
};

void BM_StartUpToTheCity(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        CityRun run;
        if (!run.enterCity()) {
            state.SkipWithError("the city did not come up");
            return;
        }
        rss = residentMiB();
    }
    state.counters["rss_MiB"] = rss;
}
BENCHMARK(BM_StartUpToTheCity)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

