#include "support/HttpListener.h"

#include <httplib.h>

#include <stdexcept>

namespace testsupport {

HttpListener::HttpListener(int port, Handler handler) : server_(std::make_unique<httplib::Server>()) {
    server_->set_keep_alive_max_count(1);
    // Reuse of an address in TIME_WAIT only: the library's default also shares a port that is in
    // use (SO_REUSEPORT), which would let two stand-ins split one port's connections.
    server_->set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    server_->Get(".*", std::move(handler));
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else if (server_->bind_to_port("127.0.0.1", port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        done_ = true;
    });
}

HttpListener::~HttpListener() {
    // stop() only acts once the thread has entered its accept loop: wait for that (a matter of
    // microseconds after construction), then stop once.
    while (!done_ && !server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
}

}  // namespace testsupport
