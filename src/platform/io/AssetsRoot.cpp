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

}  // namespace

std::filesystem::path AssetsRoot::path() {
    if (chosen()) return *chosen();
    const char* fromEnvironment = std::getenv("KESTORIA_ASSETS");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return KESTORIA_SOURCE_ASSETS;
}

void AssetsRoot::setPath(std::filesystem::path root) { chosen() = std::move(root); }

}  // namespace platform
