#pragma once

#include "platform/core/Lifetime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Event;
}

namespace testsupport {

class StandInGameServer;

// For tests against the stand-in game server: every app event raised on the bus sends the mark
// MARK/MARK [event value], unwatched, as a screen's own request on that event would leave. The
// server's log then shows where each event fell among the client's requests:
//   EXPECT_EQ(EventMarks::order(*server), (Lines{"303/9", "303/4", "EVENT_MAID_CREATE_TASK_SUCESSES"}));
// Marks reach no rule of a script, so they get no answer. GameApp::Instance() must exist.
class EventMarks : public platform::Lifetime {
public:
    static constexpr std::uint16_t MARK = 1;

    EventMarks();

    // The requests the server received from the `from`-th on, "C1/C2", with each mark as its
    // event's constant name.
    [[nodiscard]] static std::vector<std::string> order(const StandInGameServer& server, std::size_t from = 0);

private:
    void onEvent(platform::Event& event);
};

}  // namespace testsupport
