#pragma once

#include "platform/net/Socket.h"

#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

// The server's end of one accepted connection, put under a SocketEngine in place of the
// client's platform::Socket, so that the stand-in cuts, checks and writes packets with the
// client's own engine and codec. It is open from construction (it never connects); start()
// begins reading. close() drops what is queued, as the client's socket does; closeAfterWrites()
// lets the queued bytes go out first, also when the socket is destroyed right after.
// Raises SOCKET_DATA and, when the client goes, CLOSE.
class StandInSocket : public platform::Socket {
public:
    explicit StandInSocket(asio::ip::tcp::socket socket);
    ~StandInSocket() override;

    void start();
    void connect(const std::string& host, int port) override;
    void close() override;
    void closeAfterWrites();
    void writeBytes(const std::vector<std::uint8_t>& bytes) override;
    void flush() override;
    [[nodiscard]] bool connected() const override;

private:
    struct Link;
    static void read(const std::shared_ptr<Link>& link);
    static void write(const std::shared_ptr<Link>& link);
    static void finish(const std::shared_ptr<Link>& link);
    static void drain(const std::shared_ptr<Link>& link);
    void shut();
    // The client went: closed here, then CLOSE.
    void lost();

    std::shared_ptr<Link> link_;
};

}  // namespace testsupport
