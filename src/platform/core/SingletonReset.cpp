#include "platform/core/SingletonReset.h"

#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}

}  // namespace

void SingletonReset::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void SingletonReset::resetAll() {
    // Newest first: a later singleton may hold on to an earlier one.
    auto& r = resets();
    for (auto it = r.rbegin(); it != r.rend(); ++it) (*it)();
}

}  // namespace platform
