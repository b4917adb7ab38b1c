#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "platform/core/Value.h"
#include "support/BusRecorder.h"
#include "support/EngineListener.h"
#include "support/GameScript.h"
#include "support/ManualClock.h"
#include "support/OperationOutcome.h"
#include "support/ScriptPacket.h"
#include "support/StandInGameServer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestoria {
class ModelLocator;
}

namespace testsupport {

// The driver of tests over the real link: a fresh app on the manual clock whose socket is
// connected over loopback to a stand-in game server, the connection login already received.
// A request goes out through the command controller as a screen sends it, the server answers
// from the script, the handler's events and notices are in `timeline()` and the requests that
// reached the server in `requests()`. Each step ends once both ends have settled: a ping round
// trip (IdlePing) after the answers were handled, and another after the
// requests the handlers sent in turn had gone out.
//   exchange(204, 2, Value::array({"4001,0007"}), Value::array({true, "", "Brand"}), 40010007);
//   EXPECT_EQ(timeline(), (Lines{"EVENT_GET_HERO_INFO"}));
//
// `check(cases)` runs a table of operations, each a request (or a push) and its expectations:
//   {"203/2", 203, 2, Value::array({"B13"}), packet(203, 2, Value::array({true, "", 60000})),
//    [](ModelLocator& m) { return describe(m.systerProxy().currBuidingData); }, "[60000]",
//    {"EVENT_BUIDING_UPGRADE_DATA_UPDATA"}, {}}
class StandInAppTest : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;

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

    // The server's answers from now on; a ping rule is added to them.
    void script(GameScript rules);
    // Sends a request as a screen does, watched: with CommandId 0, or by sendSameCommand when a
    // request id is given. Then waits until all is settled.
    void ask(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
             std::uint32_t commandId = 0);
    // Scripts `answer` as the server's one answer (to c1/c2 only, echoing the request id), then
    // ask(). True when the app handled the answer.
    bool exchange(std::uint32_t command1, std::uint32_t command2, const platform::Value& request,
                  const ScriptPacket& answer, std::uint32_t commandId = 0);
    // The same with an answer of the request's own command carrying these fields.
    bool exchange(std::uint32_t command1, std::uint32_t command2, const platform::Value& request,
                  const platform::Value& answer, std::uint32_t commandId = 0);
    // Sends a packet to the client unasked and waits until all is settled. True when the app
    // handled it.
    bool push(const ScriptPacket& packet);
    // Waits until both ends have settled, for what the test sent on its own.
    void settle();

    // What happened since the start or the last clear().
    [[nodiscard]] Lines timeline() { return recorder.timeline(); }
    [[nodiscard]] Lines requests() const;
    void clear();
    // How many packets of the command the app has handled since the start.
    [[nodiscard]] std::size_t handled(std::uint32_t command1, std::uint32_t command2) const;

    void check(const std::vector<OperationCase>& cases);

    [[nodiscard]] kestoria::ModelLocator& models() { return kestoria::ModelLocator::Instance(); }

    StandInGameServer server{GameScript{}};
    kestoria::GameApp app;
    EngineListener link{app.commandController().socket()};  // after the app's own handlers
    BusRecorder recorder;

private:
    void ping();

    std::size_t requestsSeen_ = 0;
};

}  // namespace testsupport
