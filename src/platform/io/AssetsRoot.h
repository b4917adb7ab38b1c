#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The folder of the packaged files: the one set by the command line, else the environment
// variable the app names, else the app's default folder ("assets" when it names none).
class AssetsRoot {
public:
    [[nodiscard]] static std::filesystem::path path();
    static void setPath(std::filesystem::path root);
    // The app's own defaults, set once at start; a test reset keeps them.
    static void setDefault(std::filesystem::path fallback, std::string environmentVariable = {});
};

}  // namespace platform
