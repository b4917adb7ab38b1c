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
// ("alert: text", "box: text"). Notices are read when an event arrives, when a request is
// flushed and when timeline() is called, so events, requests and notices keep their true order.
class BusRecorder : public platform::Lifetime {
public:
    explicit BusRecorder(PacketPeer* server = nullptr);
    ~BusRecorder();
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    [[nodiscard]] std::vector<std::string> timeline();
    // Forgets what was recorded, and the requests and notices so far.
    void clear();

private:
    void onEvent(platform::Event& event);
    void catchUp();

    PacketPeer* server_;
    std::size_t requestsSeen_ = 0;
    std::size_t noticesSeen_ = 0;
    std::vector<std::string> entries_;
};

}  // namespace testsupport
