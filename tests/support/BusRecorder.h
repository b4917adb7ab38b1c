#pragma once

#include "platform/core/Lifetime.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
class Event;
}

namespace testsupport {

class PacketPeer;

// Listens on the app bus (GameApp::Instance(), which must exist) for every app event and keeps
// what happened, in order: each event by its constant name ("EVENT_LOGIN_ENTER"), each request
// the client flushed ("send 100/1", when given the server's end) and each notice shown
// ("alert: text", "box: text", heard as the notice's sink while the recorder lives). Requests
// and notices are listed when an event arrives, when timeline() is called and when told that
// the client flushed a request (flushed()); without that call, between two events the requests
// are listed before the notices.
class BusRecorder : public platform::Lifetime {
public:
    explicit BusRecorder(const PacketPeer* server = nullptr);
    ~BusRecorder();
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    [[nodiscard]] std::vector<std::string> timeline();
    // Forgets what was recorded, and the requests and notices so far.
    void clear();
    // The client just flushed a request: the notices shown before it are listed first.
    void flushed();

private:
    void onEvent(platform::Event& event);
    void catchUp();
    void catchUpRequests();
    void catchUpNotices();

    const PacketPeer* server_;
    std::size_t requestsSeen_ = 0;
    std::vector<std::string> notices_;  // shown since the last listing
    std::vector<std::string> entries_;
};

}  // namespace testsupport
