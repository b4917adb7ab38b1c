#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testsupport {

// One HTTP listener on 127.0.0.1 serving GET requests on a thread of its own. The port is bound
// in the constructor (0 picks a free one), so connections made right after construction wait in
// the backlog rather than fail. Each connection serves one request, so stopping never waits on
// an idle keep-alive. Throws std::runtime_error when the port cannot be bound.
class HttpListener {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpListener(int port, Handler handler);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    [[nodiscard]] int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

}  // namespace testsupport
