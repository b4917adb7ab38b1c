#pragma once

#include <functional>

namespace platform {

// Singletons register how to drop their instance, so that each test starts from a fresh app and
// the executable can take the app down at exit while its loop still exists. Tests call
// resetAll() around each test, the executable once at the end of main.
class SingletonReset {
public:
    static void add(std::function<void()> reset);
    static void resetAll();
    // True while resetAll() runs: the app is being taken down, so a listener that objects being
    // destroyed still raise (an alert taken off the screen) must start no new work and may find
    // the objects it would use already gone.
    [[nodiscard]] static bool resetting();
    // Keeps an instance that a slot leaves to the ending process where it can still be reached.
    static void leaveToExit(const void* instance);
};

}  // namespace platform
