#pragma once

#include "platform/net/Socket.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A socket double: the test plays the peer. connect() only records the call; acceptConnection(),
// receive(), peerClose() and fail() raise the socket's events; flushed writes are captured.
class FakeSocket : public platform::Socket {
public:
    struct ConnectCall {
        std::string host;
        int port = 0;
    };

    void connect(const std::string& host, int port) override;
    void close() override;
    void writeBytes(const std::vector<std::uint8_t>& bytes) override;
    void flush() override;
    [[nodiscard]] bool connected() const override { return open_; }

    void acceptConnection();
    void receive(const std::vector<std::uint8_t>& bytes);
    void peerClose();
    void fail(const std::string& text);

    std::vector<ConnectCall> connectCalls;
    std::vector<std::vector<std::uint8_t>> writes;  // one entry per flush
    int closeCalls = 0;
    // Called after each flush that wrote bytes, when the bytes are in `writes`.
    std::function<void()> onFlush;

private:
    bool open_ = false;
    std::vector<std::uint8_t> queued_;
};

}  // namespace testsupport
