/*
 * Binds an acceptor to port 0, reads the number assigned and releases it on return.
 */
#include "support/FreePort.h"

#include <asio.hpp>

namespace testsupport {

int FreePort::pick() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

}  // namespace testsupport
