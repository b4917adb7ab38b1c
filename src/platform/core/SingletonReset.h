#pragma once

#include <functional>

namespace platform {

// Singletons register how to drop their instance, so that each test starts from a fresh app.
// Only tests call resetAll().
class SingletonReset {
public:
    static void add(std::function<void()> reset);
    static void resetAll();
};

}  // namespace platform
