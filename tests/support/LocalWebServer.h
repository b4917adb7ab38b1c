#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace testsupport {

// A cpp-httplib server on 127.0.0.1, serving on threads of its own from start() until it is
// destroyed. Add the routes to server() before start(). start() binds the given port, or a free
// one for 0, and throws std::runtime_error when it cannot; a port already in use is never
// shared. Each connection serves one request, so destruction never waits on an idle keep-alive.
class LocalWebServer {
public:
    LocalWebServer();
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    // Its routes are added by code that includes <httplib.h> itself.
    httplib::Server& server() { return *server_; }
    void start(int port = 0);
    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string url(std::string_view path) const;
    // A port of 127.0.0.1 on which nothing listens: one that a server had and has given up.
    [[nodiscard]] static int closedPort();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace testsupport
