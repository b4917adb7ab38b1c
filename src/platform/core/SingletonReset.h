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
};

}  // namespace platform
