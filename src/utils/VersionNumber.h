#pragma once

#include <string_view>

namespace kestoria {

// Orders app version texts such as "1.10.0": part by part at the dots, a part of digits alone
// by its number on both sides (so 1.10.0 is newer than 1.9.0, and 1.01 equals 1.1), any other
// part as text in 16-bit units. When the shared parts are equal the one with more parts is the
// newer ("1.0" before "1.0.0"), as a text comparison would have it.
class VersionNumber {
public:
    VersionNumber() = delete;

    // Below zero when `a` is older than `b`, zero when they are the same, above zero when newer.
    [[nodiscard]] static int compare(std::string_view a, std::string_view b);
};

}  // namespace kestoria
