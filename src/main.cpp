#include "platform/backend/DisplayBackend.h"
#include "platform/backend/ScreenshotOnSettle.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"

#include <asio.hpp>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

void printUsage() {
    std::puts(
        "Usage: kestoria [options]\n"
        "  --headless        run without a window\n"
        "  --screenshot FILE write a PNG of the stage once the app has settled, then exit\n"
        "  --assets DIR      folder holding lan/, config/, skins/ and application.xml\n"
        "  --data-dir DIR    folder of the local store (default $XDG_DATA_HOME/kestoria)\n"
        "  --trace           write diagnostics to standard error\n"
        "  --help            show this help\n"
        "  --version         show the version");
}

}  // namespace

int main(int argc, char** argv) {
    platform::Trace::configureFromEnvironment();
    auto kind = platform::DisplayBackend::Kind::Window;
    std::optional<std::string> screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            printUsage();
            return 0;
        }
        if (arg == "--version") {
            std::puts(KESTORIA_VERSION);
            return 0;
        }
        if (arg == "--trace") {
            platform::Trace::setEnabled(true);
        } else if (arg == "--headless") {
            kind = platform::DisplayBackend::Kind::Headless;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if ((arg == "--assets" || arg == "--data-dir") && i + 1 < argc) {
            ++i;
        } else {
            std::fprintf(stderr, "kestoria: unknown option %s (see --help)\n", arg.c_str());
            return 2;
        }
    }

    platform::Scheduler scheduler(platform::Scheduler::ClockKind::Real);
    auto stage = std::make_shared<platform::Stage>();
    std::unique_ptr<platform::DisplayBackend> display;
    try {
        display = platform::DisplayBackend::open(kind, stage, "Kestoria");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "kestoria: %s (try --headless)\n", e.what());
        return 1;
    }
    int status = 0;
    std::optional<platform::ScreenshotOnSettle> shot;
    if (screenshot) {
        shot.emplace(stage, *screenshot, [&](bool saved) {
            if (!saved) {
                std::fprintf(stderr, "kestoria: cannot write the screenshot %s\n", screenshot->c_str());
                status = 1;
            }
            scheduler.stop();
        });
    }
    asio::signal_set signals(scheduler.io(), SIGINT, SIGTERM);
    signals.async_wait([&scheduler](const asio::error_code&, int) { scheduler.stop(); });
    scheduler.run();
    return status;
}
