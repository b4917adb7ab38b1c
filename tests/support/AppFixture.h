#pragma once

#include "models/ServerInfo.h"
#include "support/BusRecorder.h"
#include "support/EngineListener.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"
#include "support/ReceivedPacket.h"
#include "support/Scenario.h"
#include "support/StandIns.h"
#include "support/TempFolder.h"
#include "support/UiDriver.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestoria {
class GameApp;
class Kestoria;
}  // namespace kestoria

namespace platform {
class Stage;
}

namespace testsupport {

// The whole app, headless on the manual clock, against the stand-in servers, started the way
// the executable starts it (Kestoria::launch): a fresh data folder, a copy of the packaged assets
// whose configuration points at the stand-in web API (whose server list points at the stand-in
// game server), and no browser (the addresses it was asked to open are in opened()).
//   start();                                   // the demo scenario; start(scenario) for another
//   app().login(server(), "demo", digest);
//   pump();
//   EXPECT_EQ(requests(), (Lines{"200/23", "201/4", "201/5", "201/4", "200/24"}));
// pump() runs the loop until the app is idle: nothing due, no web load and no connect waiting
// for its outcome and, while the link is up, a ping round trip (100/99: no handler knows it and
// family 100 never stops the reply watchdog) on which nothing new happened at either end. The
// ping is left out when neither end has written or closed anything since the last one, for then
// nothing waits to be read. Only advance() moves the manual clock. A connection the scenario
// silences cannot be pumped.
class AppFixture : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;
    static constexpr int WAIT_MS = 3000;

    AppFixture();
    ~AppFixture() override;

    // The stand-ins and the copy of the assets, then the launch, pumped until idle.
    void start(Scenario scenario);
    void start();
    // The two halves of start(), for tests that change the copy before the launch.
    void prepare(Scenario scenario);
    void launch();

    // Logs in to server() as "demo" and pumps until idle.
    void loginAsDemo();
    // start(scenario) and loginAsDemo(), then clear(): the app in the city, nothing recorded yet.
    void enter(Scenario scenario);

    void pump();
    // Runs the loop until `done` holds (waiting on I/O, the clock standing), then until idle.
    bool pumpUntil(const std::function<bool()>& done);
    // Moves the manual clock from one due timer to the next, pumping after each, so that the
    // link's I/O falls between the timers as it would in real time.
    void advance(int ms);

    // Throws when start-up has not made the app.
    [[nodiscard]] kestoria::GameApp& app() const;
    [[nodiscard]] StandIns& standins() { return *standins_; }
    [[nodiscard]] StandInGameServer& game() { return standins_->game(); }
    // The first server of the scenario's server list, as the start screen gets it.
    [[nodiscard]] kestoria::ServerInfo server() const;
    // The folder of the assets' copy, before launch() reads it.
    [[nodiscard]] const std::filesystem::path& assets() const { return assets_.path(); }
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return data_.path(); }
    // The message start-up ended with, if it failed.
    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

    // What the stand-in game server received, pings left out: all of it, or as "C1/C2" since
    // the last clear().
    [[nodiscard]] std::vector<ReceivedPacket> packets() const;
    [[nodiscard]] Lines requests() const;
    // The fields of each request of the command since the last clear(), as text.
    [[nodiscard]] Lines sent(std::uint32_t c1, std::uint32_t c2) const;
    // App events and the handlers' notices since the last clear(), in order.
    [[nodiscard]] Lines timeline() { return recorder_->timeline(); }
    void clear();
    // The text of the modal alert and of the self-closing box while they are on the stage.
    [[nodiscard]] std::optional<std::string> alert() const;
    [[nodiscard]] std::optional<std::string> box() const;
    // The addresses the browser (and the web view, which opens in it) was asked to open.
    [[nodiscard]] static Lines opened();

    std::shared_ptr<platform::Stage> stage;
    UiDriver ui;

private:
    struct Progress {
        std::size_t serverPackets = 0;
        std::size_t clientEvents = 0;
        int accepted = 0;
        std::size_t webRequests = 0;
        bool linked = false;
        // What each end has written (or, for the server, closed): while both stand, neither
        // end has anything to read.
        std::uint64_t clientSent = 0;
        std::uint64_t serverTraffic = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    void copyAssets();
    [[nodiscard]] Progress progress() const;
    [[nodiscard]] bool linked() const;
    [[nodiscard]] bool waitingOnIo() const;
    void ping();

    TempFolder data_;
    TempFolder assets_;
    TempFolder noBrowser_;
    EnvironmentOverride env_;
    std::vector<WebScript::Server> servers_;
    std::optional<StandIns> standins_;
    std::shared_ptr<kestoria::Kestoria> root_;
    std::optional<std::string> failure_;
    std::unique_ptr<EngineListener> link_;
    std::unique_ptr<BusRecorder> recorder_;
    std::size_t packetsSeen_ = 0;
    std::optional<Progress> pinged_;  // both ends as the last ping left them
};

}  // namespace testsupport
