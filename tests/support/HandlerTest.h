#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "platform/core/Value.h"
#include "support/BusRecorder.h"
#include "support/FakeSocket.h"
#include "support/ManualClock.h"
#include "support/OperationOutcome.h"
#include "support/PacketPeer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The driver of handler tests: a fresh app on the manual clock whose server link is a socket
// double, already connected; packets go in as the socket engine would cut them (deliver), and
// `timeline()` tells what the handlers did, in order: app events, requests sent, notices shown.
//   deliver(200, 24, Value::array({true, "", 0, "acc", "4012,0001", true, 3, -1, "", 0}));
//   EXPECT_EQ(timeline(), (Lines{"EVENT_ADD_CLEAR_BLACKLIST", "EVENT_LOGIN_ENTER", "send 100/1"}));
class HandlerTest : public ManualClockTest {
protected:
    using Lines = std::vector<std::string>;

    // One case of a family's table of operations: a packet in, the timeline it gives and, when
    // `stored` is set, what it stored (as text).
    struct Operation {
        std::uint32_t op;
        platform::Value fields;
        Stored stored;  // null: no store is checked
        std::string wantStored;
        Lines want;
    };

    HandlerTest();
    // `beforeTheApp` runs before the app is made, for what its constructor must find ready
    // (the root container, the packaged skins).
    explicit HandlerTest(const std::function<void()>& beforeTheApp);
    ~HandlerTest() override;

    // Delivers each case as an operation of the family, each on a cleared timeline, and checks it.
    void expectOperations(std::uint32_t command1, const std::vector<Operation>& cases);

    void deliver(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                 std::uint32_t commandId = 0);
    // What happened since the start or the last clear().
    [[nodiscard]] Lines timeline() { return recorder.timeline(); }
    void clear() { recorder.clear(); }
    [[nodiscard]] kestoria::ModelLocator& models() { return kestoria::ModelLocator::Instance(); }
    [[nodiscard]] bool watchdogRunning() const;

private:
    bool readyForTheApp_;

protected:
    std::unique_ptr<FakeSocket> made = std::make_unique<FakeSocket>();
    FakeSocket& socket = *made;
    kestoria::GameApp app{std::move(made)};
    PacketPeer server{socket, kestoria::CommandController::PACKAGE_CODE};
    BusRecorder recorder{&server};
};

}  // namespace testsupport
