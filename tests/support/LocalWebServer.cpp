#include "support/LocalWebServer.h"

#include <stdexcept>

namespace testsupport {

LocalWebServer::~LocalWebServer() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

void LocalWebServer::start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test web server cannot bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only takes effect once the server runs; connections queue on the bound socket.
    while (!server_.is_running()) std::this_thread::yield();
}

std::string LocalWebServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace testsupport
