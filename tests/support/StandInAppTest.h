#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "platform/core/Value.h"
#include "support/BusRecorder.h"
#include "support/EngineListener.h"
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
}

namespace testsupport {

// The driver of handler tests over the real link: a fresh app on the manual clock whose socket
// is connected over loopback to a stand-in game server. A request goes out through the command
// controller as a screen sends it, the server answers from the script, and the handler's events
// and notices are in `timeline()`; the requests the handlers sent are in `requests()`, read from
// the server's log. Each step ends once both ends have settled: a ping round trip (999/1, which
// no handler lists) after the answer was handled, and another after the follow-ups went out.
//
// `check(cases)` runs a table of operations, each a request (or a push) and its expectations:
//   {"203/2", 203, 2, Value::array({"B13"}), packet(203, 2, Value::array({true, "", 60000})),
//    [](ModelLocator& m) { return describe(m.systerProxy().currBuidingData); }, "[60000]",
//    {"EVENT_BUIDING_UPGRADE_DATA_UPDATA"}, {}}
class StandInAppTest : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;
    // What an operation stored, as text; null when the operation stores nothing.
    using Stored = std::function<std::string(kestoria::ModelLocator&)>;

    struct OperationCase {
        std::string name;
        std::uint16_t command1 = 0;
        std::uint16_t command2 = 0;
        std::optional<platform::Value> request;  // nullopt: `answer` comes as a push
        ScriptPacket answer;
        Stored stored;
        std::string wantStored;
        Lines wantTimeline;  // app events and notices, in order
        Lines wantRequests;  // follow-up requests ("200/6"), in order
    };

    StandInAppTest();

    // A packet of the server with these field values, each typed by the codec's own rule.
    [[nodiscard]] static ScriptPacket packet(std::uint16_t command1, std::uint16_t command2,
                                             const platform::Value& fields);
    [[nodiscard]] static std::string describe(const platform::Value& value);

    // Sends a request as a screen does (watched, CommandId 0) and waits until all is settled.
    void ask(std::uint16_t command1, std::uint16_t command2, const platform::Value& fields);
    // Sends a packet to the client unasked and waits until all is settled.
    void push(const ScriptPacket& answer);
    // The server's answers from now on; a ping rule is added to them.
    void script(GameScript rules);

    // What happened since the start or the last clear().
    [[nodiscard]] Lines timeline() { return recorder.timeline(); }
    [[nodiscard]] Lines requests() const;
    void clear();

    void check(const std::vector<OperationCase>& cases);

    [[nodiscard]] kestoria::ModelLocator& models() { return app.modelLocator(); }

    StandInGameServer server{GameScript{}};
    kestoria::GameApp app;
    EngineListener link{app.commandController().socket()};
    BusRecorder recorder;

private:
    void settle();
    void ping();

    std::size_t requestsSeen_ = 0;
    std::size_t pings_ = 0;
};

}  // namespace testsupport
