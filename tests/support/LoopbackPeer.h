#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace asio {
class io_context;
}

namespace testsupport {

// The far end of a real TCP connection for socket tests: listens on 127.0.0.1 at a free port,
// accepts one connection after another (a new one replaces the last), records what the client
// sends and writes what the test gives it. Runs on the given io_context, so the scheduler's
// runUntil drives it together with the client.
class LoopbackPeer {
public:
    explicit LoopbackPeer(asio::io_context& io);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    [[nodiscard]] int port() const;
    [[nodiscard]] int connectionsAccepted() const;
    // What the client sent over the current connection.
    [[nodiscard]] const std::vector<std::uint8_t>& received() const;
    // The client closed the current connection.
    [[nodiscard]] bool clientClosed() const;

    void send(const std::vector<std::uint8_t>& bytes);
    void closeConnection();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace testsupport
