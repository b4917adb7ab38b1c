// kestoria-standin: the stand-in game server and web API on 127.0.0.1, from a scenario file,
// until interrupted. Prints where they listen, then one line per request and per packet.

#include "support/ScenarioFile.h"
#include "support/StandIns.h"

#include "platform/time/Scheduler.h"

#include <asio.hpp>

#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The ports the packaged configuration names (API and pay check); the game server's port
// is fixed too, since a stored account keeps the server record of its last login.
constexpr int DEFAULT_WEB_PORT = 8480;
constexpr int DEFAULT_PAY_PORT = 8481;
constexpr int DEFAULT_GAME_PORT = 8482;

void printUsage() {
    std::printf(
        "Usage: kestoria-standin [options]\n"
        "  --scenario FILE   scenario to answer from (default %s)\n"
        "  --game-port N     port of the game server (default %d; 0 picks a free one)\n"
        "  --web-port N      port of the web API and ticket pages (default %d)\n"
        "  --pay-port N      port of the payment pre-validation (default %d)\n"
        "  --quiet           print only where the stand-ins listen\n"
        "  --help            show this help\n",
        KESTORIA_STANDIN_SCENARIOS "/demo.json", DEFAULT_GAME_PORT, DEFAULT_WEB_PORT, DEFAULT_PAY_PORT);
}

std::optional<int> port(const std::string& text) {
    try {
        std::size_t used = 0;
        const int p = std::stoi(text, &used);
        if (used == text.size() && p >= 0 && p <= 65535) return p;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The web API logs from its own threads, the game server from the loop: one line at a time.
std::mutex printing;

void printLine(std::string_view line) {
    std::lock_guard lock(printing);
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenarioPath = KESTORIA_STANDIN_SCENARIOS "/demo.json";
    testsupport::StandIns::Ports ports{DEFAULT_GAME_PORT, DEFAULT_WEB_PORT, DEFAULT_PAY_PORT};
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            printUsage();
            return 0;
        }
        if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--scenario" && hasValue) {
            scenarioPath = argv[++i];
        } else if ((arg == "--game-port" || arg == "--web-port" || arg == "--pay-port") && hasValue) {
            const auto p = port(argv[++i]);
            if (!p) {
                std::fprintf(stderr, "kestoria-standin: %s needs a port from 0 to 65535\n", arg.c_str());
                return 2;
            }
            (arg == "--game-port" ? ports.game : arg == "--web-port" ? ports.api : ports.pay) = *p;
        } else {
            std::fprintf(stderr, "kestoria-standin: unknown option %s (see --help)\n", arg.c_str());
            return 2;
        }
    }

    platform::Scheduler scheduler(platform::Scheduler::ClockKind::Real);
    std::optional<testsupport::StandIns> standins;
    try {
        standins.emplace(testsupport::ScenarioFile::load(scenarioPath), ports);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestoria-standin: %s\n", e.what());
        return 1;
    }
    if (!quiet) {
        standins->game().setLogSink(printLine);
        standins->web().setLogSink(printLine);
    }
    printLine("scenario: " + scenarioPath);
    printLine("game server: " + standins->game().host() + ":" + std::to_string(standins->game().port()));
    printLine("web API: " + standins->web().apiBase());
    printLine("pre-validation: " + standins->web().payBase());

    asio::signal_set signals(scheduler.io(), SIGINT, SIGTERM);
    signals.async_wait([&scheduler](const asio::error_code&, int) { scheduler.stop(); });
    scheduler.run();
    return 0;
}
