#pragma once

#include <condition_variable>
#include <mutex>

namespace testsupport {

// Holds the replies of a stand-in web server's route: its handler calls wait(), which blocks on
// the server's thread until the test calls open(). waiting() tells how many requests have come.
class RouteGate {
public:
    void wait();
    [[nodiscard]] int waiting();
    void open();

private:
    std::mutex m_;
    std::condition_variable cv_;
    int waiting_ = 0;
    bool open_ = false;
};

}  // namespace testsupport
