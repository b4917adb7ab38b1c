#pragma once

#include <string>

namespace platform {

// One fault found while loading skins, where it is: the file and its line (0: the file as a whole).
// A fault of the whole file (it cannot be read, is not well-formed or is no <skins> document)
// leaves none of its classes; any other leaves one class out.
struct SkinError {
    std::string file;
    int line = 0;
    std::string message;
    bool wholeFile = false;

    // "file:line: message"
    [[nodiscard]] std::string describe() const {
        return file + ":" + std::to_string(line) + ": " + message;
    }
};

}  // namespace platform
