#include "support/LocalWebServer.h"

#include <httplib.h>

#include <stdexcept>

namespace testsupport {

LocalWebServer::LocalWebServer() : server_(std::make_unique<httplib::Server>()) {
    server_->set_keep_alive_max_count(1);
    // Reuse of an address in TIME_WAIT only: the library's default (SO_REUSEPORT) would also let
    // a second server bind a port in use and take half of its connections.
    server_->set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

LocalWebServer::~LocalWebServer() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

void LocalWebServer::start(int port) {
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the server runs; connections queue on the bound socket.
    while (!server_->is_running()) std::this_thread::yield();
}

std::string LocalWebServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LocalWebServer::closedPort() {
    LocalWebServer gone;
    gone.start();
    return gone.port();
}

}  // namespace testsupport
