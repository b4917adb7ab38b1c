#include "platform/core/SingletonReset.h"

#include <cstddef>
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
    // singleton anew (an object it drops reaches for one already reset), which registers and so
    // grows the list: each reset is called by index, from a copy.
    auto& r = resets();
    for (std::size_t i = r.size(); i-- > 0;) {
        const std::function<void()> reset = r[i];
        reset();
    }
}

}  // namespace platform
