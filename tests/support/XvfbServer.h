#pragma once

#include <string>
#include <sys/types.h>

namespace testsupport {

// A virtual X display for the window tests, so that they run the same on a desktop and on a
// headless CI machine: the first use starts Xvfb on a free display number (Xvfb picks it and
// reports it through -displayfd) and points DISPLAY at it; the server stops when the test
// program ends. Throws when Xvfb cannot be started (scripts/install-deps installs it).
class XvfbServer {
public:
    static const XvfbServer& shared();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    [[nodiscard]] const std::string& display() const { return display_; }

private:
    XvfbServer();

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
