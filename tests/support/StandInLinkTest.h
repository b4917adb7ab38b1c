#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "support/BusRecorder.h"
#include "support/EngineListener.h"
#include "support/GameScript.h"
#include "support/ManualClock.h"
#include "support/ScriptPacket.h"
#include "support/StandInGameServer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The driver of integration tests against the stand-in game server: a fresh app on the manual
// clock whose own link (the real socket) is connected over loopback to a StandInGameServer that
// answers from the test's script. The loop runs only inside waitFor (I/O, the manual clock
// stands still) and advance(). `handled(n)` waits until the app has handled n packets of a
// command, so what the handler did can be read at once:
//   start(script);  app.commandController().SendCommand(202, 5, Value::array({"8001,0004"}));
//   ASSERT_TRUE(waitFor([&] { return requests().size() == 4; }));
class StandInLinkTest : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;
    static constexpr int WAIT_MS = 3000;

    // Starts the server with the script and connects the app's link to it.
    void start(GameScript script);

    [[nodiscard]] bool waitFor(const std::function<bool()>& done) { return clock.runUntil(done, WAIT_MS); }
    // Waits until the app has handled `count` packets of the command since the start.
    [[nodiscard]] bool handled(std::uint32_t command1, std::uint32_t command2, std::size_t count = 1);
    // A push from the server to the app, waited for until the app has handled it.
    [[nodiscard]] bool push(const ScriptPacket& packet);

    // The requests the server received since the connection login, as "C1/C2", in order.
    [[nodiscard]] Lines requests() const;
    // App events and notices shown, in order, since the start or the last clear().
    [[nodiscard]] Lines timeline() { return recorder.timeline(); }
    void clear() { recorder.clear(); }

    kestoria::GameApp app;
    BusRecorder recorder;
    EngineListener received{app.commandController().socket()};  // after the app's own handlers
    std::optional<StandInGameServer> server;

private:
    std::size_t firstRequest_ = 0;
};

}  // namespace testsupport
