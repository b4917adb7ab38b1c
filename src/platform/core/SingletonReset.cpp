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
    // Newest first: a later singleton may hold on to an earlier one. A reset may make another
    // singleton, which registers while this runs, so the list can grow under the loop: it walks
    // by index and runs a copy of each reset.
    auto& r = resets();
    for (auto i = r.size(); i-- > 0;) {
        const auto reset = r[i];
        reset();
    }
}

}  // namespace platform
