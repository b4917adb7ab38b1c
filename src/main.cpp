// kestoria: the game client. Parses the command line, opens the window (or none), starts the
// app from its root display object and runs the loop until the window is closed, the process is
// interrupted, a screenshot has been written or start-up fails.

#include "BuildInfo.h"
#include "Kestoria.h"
#include "platform/backend/DisplayBackend.h"
#include "platform/backend/ScreenshotOnSettle.h"
#include "platform/core/SingletonReset.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/io/AssetsRoot.h"
#include "platform/storage/DataDirectory.h"
#include "platform/time/Scheduler.h"

#include <asio.hpp>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// An empty optional means the option was not given, and main then leaves the matching default
// alone. An empty argument, as in --assets "", still counts as given. When an option is repeated
// the last one wins: --assets a --assets b keeps b.
struct Options {
    platform::DisplayBackend::Kind display = platform::DisplayBackend::Kind::Window;
    std::optional<std::string> assets;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    bool trace = false;
};

// parse prints the value name through data() with %s, so its text must end in a null character, as
// a string literal does.
struct OptionRow {
    std::string_view name;
    std::string_view value;  // empty: the option takes none
    std::string_view help;
};

// The rows drive both the help and the lookup, but a new option also needs its own test in parse,
// or it is accepted and ignored. The count must match the rows: a spare one would have an empty
// name and match an empty argument.
constexpr std::array<OptionRow, 7> OPTIONS{{
    {"--headless", "", "run without a window"},
    {"--assets", "DIR", "folder holding lan/, config/, skins/, icons/ and application.xml (default: the source tree's assets/, or $KESTORIA_ASSETS)"},
    {"--data-dir", "DIR", "folder of the local store (default $XDG_DATA_HOME/kestoria, else ~/.local/share/kestoria)"},
    {"--screenshot", "FILE", "write a PNG of the stage once the app has settled, then exit"},
    {"--trace", "", "write diagnostics to standard error"},
    {"--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
}};

void printUsage() {
    std::puts("Usage: kestoria [options]");
    for (const auto& option : OPTIONS) {
        const std::string left = std::string(option.name) + (option.value.empty() ? "" : " ") + std::string(option.value);
        // The left column is padded to 18 characters; the widest entry, "--screenshot FILE", takes
        // 17. The help text is a view, so its length is passed as the precision.
        std::printf("  %-18s %.*s\n", left.c_str(), static_cast<int>(option.help.size()), option.help.data());
    }
}

// Names are compared whole, so --assets=DIR is not found. The pointer leads into the constant
// table and stays valid for the whole run.
const OptionRow* findOption(std::string_view name) {
    for (const auto& option : OPTIONS) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The options, or the exit status when the command line is done with (help, version, a mistake).
std::optional<int> parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const OptionRow* option = findOption(arg);
        if (!option) {
            std::fprintf(stderr, "kestoria: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
        std::optional<std::string> value;
        if (!option->value.empty()) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kestoria: %s needs %s (see --help)\n", argv[i], option->value.data());
                return 2;
            }
            // The next argument is taken whatever it looks like: --assets --trace sets the folder
            // to "--trace" and leaves tracing off. Stepping i past it keeps the loop from looking
            // the value up as an option.
            value = argv[++i];
        }
        // Arguments are handled from left to right, so --help --bogus prints the help and gives 0,
        // while --bogus --help gives 2.
        if (arg == "--help") {
            printUsage();
            return 0;
        }
        if (arg == "--version") {
            std::puts(KESTORIA_VERSION);
            return 0;
        }
        if (arg == "--headless") options.display = platform::DisplayBackend::Kind::Headless;
        if (arg == "--trace") options.trace = true;
        if (arg == "--assets") options.assets = value;
        if (arg == "--data-dir") options.dataDir = value;
        if (arg == "--screenshot") options.screenshot = value;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Trace::configureFromEnvironment("KESTORIA_TRACE");
    platform::AssetsRoot::setDefault(KESTORIA_SOURCE_ASSETS, "KESTORIA_ASSETS");
    platform::DataDirectory::setAppFolder("kestoria");
    Options options;
    // The test asks whether a status is present, not whether it is nonzero, so the 0 of --help
    // ends the program too. This comes before the display is opened, so help and version need no
    // window.
    if (const auto done = parse(argc, argv, options)) return *done;
    if (options.trace) platform::Trace::setEnabled(true);
    if (options.assets) platform::AssetsRoot::setPath(*options.assets);
    if (options.dataDir) platform::DataDirectory::setPath(*options.dataDir);

    platform::Scheduler scheduler(platform::Scheduler::ClockKind::Real);
    auto stage = std::make_shared<platform::Stage>();
    std::unique_ptr<platform::DisplayBackend> display;
    try {
        display = platform::DisplayBackend::open(options.display, stage, "Kestoria");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "kestoria: %s (try --headless)\n", e.what());
        return 1;
    }
    // The app and every other singleton go while the loop they were made on, the stage and the
    // display still exist, whichever way main ends from here.
    struct TakeDown {
        TakeDown() = default;
        TakeDown(const TakeDown&) = delete;
        TakeDown& operator=(const TakeDown&) = delete;
        // Locals are destroyed in reverse order: signals, shot and root go before this runs;
        // display, stage and scheduler go after it. Moving the declaration of takeDown changes
        // that order.
        ~TakeDown() { platform::SingletonReset::resetAll(); }
    } takeDown;
    int status = 0;
    const auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "kestoria: %s\n", message.c_str());
        status = 1;
        scheduler.stop();
    };
    const auto root = kestoria::Kestoria::launch(*stage, fail);
    if (!root) return 1;
    std::optional<platform::ScreenshotOnSettle> shot;
    if (options.screenshot) {
        // shot is declared outside this block so that it lives through run(). The callback holds
        // options, status and scheduler by reference, which works because all three are declared
        // earlier and outlive it. It stops the loop whether or not the file was written.
        shot.emplace(stage, *options.screenshot, [&](bool saved) {
            if (!saved) {
                std::fprintf(stderr, "kestoria: cannot write the screenshot %s\n", options.screenshot->c_str());
                status = 1;
            }
            scheduler.stop();
        });
    }
    // With the set in place a signal arrives as a handler on the loop instead of ending the
    // process at once, so main still returns normally and takeDown runs. One wait is enough, since
    // the first signal stops the loop.
    asio::signal_set signals(scheduler.io(), SIGINT, SIGTERM);
    signals.async_wait([&scheduler](const asio::error_code&, int) { scheduler.stop(); });
    scheduler.run();
    if (const std::string lost = display->lostDisplay(); !lost.empty()) {
        std::fprintf(stderr, "kestoria: the display %s went away; the game is closed\n", lost.c_str());
        status = 1;
    }
    return status;
}
