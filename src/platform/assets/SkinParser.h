#pragma once

#include "platform/assets/SkinError.h"
#include "platform/assets/SkinNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads one skin file (format: assets/skins/README.md) into classes, checking every element
// and attribute. A class with any fault is left out and each fault reported with its line; a
// file that is not well-formed XML gives no class at all. Nested instances are resolved later,
// by the library, since they may name classes of other files.
class SkinParser {
public:
    static constexpr int MAX_FRAMES = 10000;
    static constexpr int MAX_DEPTH = 64;

    struct Result {
        std::vector<SkinClass> classes;
        std::vector<SkinError> errors;
    };

    [[nodiscard]] static Result parse(std::string_view xml, const std::string& file);
};

}  // namespace platform
