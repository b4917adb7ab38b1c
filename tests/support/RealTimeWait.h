#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// For the tests of programs run beside the test (a window on a real display, the stand-ins as a
// program), which no manual clock moves: checks `done` every 50 ms of real time until it holds
// or `waitMs` have passed; whether it held. The wait is counted in its own pauses, not read off a
// clock, so a clock that jumps (a virtual machine paused and resumed) cannot cut it short.
inline bool waitInRealTime(const std::function<bool()>& done, int waitMs) {
    constexpr int PAUSE_MS = 50;
    for (int waited = 0; !done(); waited += PAUSE_MS) {
        if (waited >= waitMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
    }
    return true;
}

}  // namespace testsupport
