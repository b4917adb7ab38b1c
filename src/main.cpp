#include "platform/core/Trace.h"
#include "platform/time/Scheduler.h"

#include <asio.hpp>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printUsage() {
    std::puts(
        "Usage: kestoria [options]\n"
        "  --headless        run without a window\n"
        "  --assets DIR      folder holding lan/, config/, skins/ and application.xml\n"
        "  --data-dir DIR    folder of the local store (default $XDG_DATA_HOME/kestoria)\n"
        "  --trace           write diagnostics to standard error\n"
        "  --help            show this help\n"
        "  --version         show the version");
}

}  // namespace

int main(int argc, char** argv) {
    platform::Trace::configureFromEnvironment();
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
        } else if ((arg == "--assets" || arg == "--data-dir") && i + 1 < argc) {
            ++i;
        } else {
            std::fprintf(stderr, "kestoria: unknown option %s (see --help)\n", arg.c_str());
            return 2;
        }
    }

    platform::Scheduler scheduler(platform::Scheduler::ClockKind::Real);
    asio::signal_set signals(scheduler.io(), SIGINT, SIGTERM);
    signals.async_wait([&scheduler](const asio::error_code&, int) { scheduler.stop(); });
    scheduler.run();
    return 0;
}
