#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// For the tests of programs run beside the test (a window on a real display, the stand-ins as a
// program), which no manual clock moves: checks `done` every 50 ms of real time until it holds
// or `waitMs` have passed; whether it held.
inline bool waitInRealTime(const std::function<bool()>& done, int waitMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace testsupport
