#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// A virtual X display for the window tests, so that they run the same on a desktop and on a
// headless CI machine: the first use starts Xvfb on a free display number (Xvfb picks it and
// reports it through -displayfd) and points DISPLAY at it; the server stops when the test
// program ends. Throws when Xvfb cannot be started (scripts/install-deps installs it).
// A test that takes its display away starts one of its own and kills it.
class XvfbServer {
public:
    static const XvfbServer& shared();
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    [[nodiscard]] const std::string& display() const { return display_; }
    // Ends the server at once (SIGKILL), as a crashed or killed X server ends.
    void kill();

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
