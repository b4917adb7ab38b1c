#pragma once

#include "classes/GameApp.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"
#include "support/BusRecorder.h"
#include "support/GameScript.h"
#include "support/ManualClock.h"
#include "support/ScriptPacket.h"
#include "support/StandInGameServer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestoria {
class ModelLocator;
class SocketEnginePackageEvent;
}  // namespace kestoria

namespace testsupport {

// The driver of handler tests against the stand-in game server: a fresh app on the manual clock
// whose own link is connected over loopback to a StandInGameServer. exchange() scripts the
// server's answer to one command, sends the request as a screen would and returns when all the
// server sent back has been handled (a ping sent behind the request has come back); timeline()
// tells the app events and notices in order, requests() what reached the server.
//   exchange(204, 2, Value::array({"4001,0007"}), Value::array({true, "", "Brand"}), 40010007);
//   EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_INFO"}));
class StandInHandlerTest : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;
    // What an operation stored, as text.
    using Stored = std::function<std::string(kestoria::ModelLocator&)>;
    // One row of a table over simple operations: the server's answer (or a push), what the
    // operation stored (none: it stores nothing) and what happened on the bus.
    struct Operation {
        std::uint32_t op = 0;
        bool pushed = false;
        platform::Value answer;
        Stored stored;
        std::string wantStored;
        Lines want;
    };

    StandInHandlerTest();
    ~StandInHandlerTest() override;

    // The server answers the request c1/c2 with one packet of the same command carrying
    // `answer` (echoing the request id), and nothing else; then the request goes out with
    // `commandId` (by sendSameCommand when it is not 0) and the test waits for the answer.
    void exchange(std::uint32_t command1, std::uint32_t command2, const platform::Value& request,
                  const platform::Value& answer, std::uint32_t commandId = 0);
    // A packet the server sends unasked, and the wait until it has been handled.
    void push(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
              std::uint32_t commandId = 0);
    // Each row in turn, from a clear timeline: the answer to `request` sent as family/op (or the
    // push), then its checks, which name the operation when they fail.
    void checkOperations(std::uint32_t family, const platform::Value& request, const std::vector<Operation>& rows);
    // Waits until everything the server has sent so far has been handled, and what the handlers
    // sent in turn has reached the server.
    void sync();

    // What happened on the bus since the start or the last clear().
    [[nodiscard]] Lines timeline() { return recorder.timeline(); }
    // The requests that reached the server since then, as "204/1" (the pings left out).
    [[nodiscard]] Lines requests() const;
    void clear();
    [[nodiscard]] kestoria::ModelLocator& models() const { return app.modelLocator(); }

    kestoria::GameApp app;
    std::optional<StandInGameServer> server;
    BusRecorder recorder;

private:
    // Counts the answers to the pings, after the command controller has handled them.
    struct PingProbe : platform::Lifetime {
        void onPackage(kestoria::SocketEnginePackageEvent& event);
        int answers = 0;
    };

    void script(GameScript script);

    PingProbe probe_;
    std::size_t requestsSeen_ = 0;
};

}  // namespace testsupport
