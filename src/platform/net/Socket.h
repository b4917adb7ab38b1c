#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A TCP connection over asio on the current scheduler's io_context; its events arrive on the
// loop. Name resolution never blocks the loop.
//   idle -> connecting -> open -> closed (peer: CLOSE | error: IO_ERROR | close(): no event)
// connect() on an open or connecting socket closes it first, without a close event. A write is
// delivered whole even under partial sends; writes queue behind the one in flight.
// Events: CONNECT (Event), CLOSE (Event, the peer closed), SOCKET_DATA (SocketDataEvent with the
// bytes received), IO_ERROR (IOErrorEvent: refused, reset, unreachable, resolution failure).
// A connection ends with at most one of CLOSE and IO_ERROR. Bytes written while not open are
// dropped. Writes never raise SIGPIPE. Virtual so that tests can stand a double in for it.
class Socket : public EventDispatcher, public Lifetime {
public:
    static constexpr std::string_view CONNECT = "connect";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view SOCKET_DATA = "socketData";
    static constexpr std::string_view IO_ERROR = "ioError";

    Socket();
    ~Socket() override;

    virtual void connect(const std::string& host, int port);
    virtual void close();
    // Queues bytes; flush() sends what is queued.
    virtual void writeBytes(const std::vector<std::uint8_t>& bytes);
    virtual void flush();
    [[nodiscard]] virtual bool connected() const;
    // Between connect() and its outcome.
    [[nodiscard]] virtual bool connecting() const;

private:
    // One per connection attempt; handlers hold it and do nothing once it is detached.
    struct Impl;
    void detach();
    void startRead(const std::shared_ptr<Impl>& impl);
    void startWrite(const std::shared_ptr<Impl>& impl);
    // Ends the connection, then raises CLOSE or IO_ERROR.
    void end(std::string_view type, const std::string& text);

    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
