#include "platform/core/SingletonReset.h"

#include <cstddef>
#include <vector>

namespace platform {

namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}

bool underWay = false;

}  // namespace

void SingletonReset::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void SingletonReset::resetAll() {
    // Newest first: a later singleton may hold on to an earlier one. A reset may make another
    // singleton, whose reset joins the list while it is walked: the list is walked by index, each
    // reset is called from a copy, and the ones that joined are run as well, newest first.
    auto& r = resets();
    const bool outer = !underWay;
    underWay = true;
    struct Done {
        bool outer;
        ~Done() {
            if (outer) underWay = false;
        }
    } done{outer};
    std::size_t from = 0;
    for (std::size_t end = r.size(); from < end; from = end, end = r.size()) {
        for (std::size_t i = end; i-- > from;) {
            const auto reset = r[i];
            reset();
        }
    }
}

bool SingletonReset::resetting() { return underWay; }

void SingletonReset::leaveToExit(const void* instance) {
    if (!instance) return;
    // Never freed: the list and what it holds go with the process.
    static auto* left = new std::vector<const void*>();
    left->push_back(instance);
}

}  // namespace platform
