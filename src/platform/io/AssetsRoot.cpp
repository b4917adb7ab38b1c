/*
 * The chosen root and the app's defaults live in two separate function-local statics, because a
 * singleton reset clears the first and leaves the second. path() works the answer out afresh on
 * each call, so a change shows from the next call on.
 */
#include "platform/io/AssetsRoot.h"

#include "platform/core/SingletonReset.h"

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> root = [] {
        SingletonReset::add([] { chosen().reset(); });
        return std::optional<std::filesystem::path>{};
    }();
    return root;
}

struct Defaults {
    std::filesystem::path fallback = "assets";
    std::string environmentVariable;
};

Defaults& defaults() {
    static Defaults d;
    return d;
}

}  // namespace

std::filesystem::path AssetsRoot::path() {
    if (chosen()) return *chosen();
    const Defaults& d = defaults();
    if (!d.environmentVariable.empty()) {
        const char* fromEnvironment = std::getenv(d.environmentVariable.c_str());
        // A variable that is set but empty counts as not set.
        if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    }
    return d.fallback;
}

void AssetsRoot::setPath(std::filesystem::path root) { chosen() = std::move(root); }

void AssetsRoot::setDefault(std::filesystem::path fallback, std::string environmentVariable) {
    // Both values are replaced together, so omitting the variable name also drops one set earlier.
    defaults() = Defaults{std::move(fallback), std::move(environmentVariable)};
}

}  // namespace platform
