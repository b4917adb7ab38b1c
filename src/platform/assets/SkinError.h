#pragma once

#include <string>

namespace platform {

// One fault found while loading skins, where it is: the file and its line (0: the file as a whole).
struct SkinError {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message"
    [[nodiscard]] std::string describe() const {
        return file + ":" + std::to_string(line) + ": " + message;
    }
};

}  // namespace platform
