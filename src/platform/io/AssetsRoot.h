#pragma once

#include <filesystem>

namespace platform {

// The folder of the packaged files (lan/, config/, skins/, application.xml): the one set by the
// command line, else $KESTORIA_ASSETS, else the source tree's assets/ folder.
class AssetsRoot {
public:
    [[nodiscard]] static std::filesystem::path path();
    static void setPath(std::filesystem::path root);
};

}  // namespace platform
