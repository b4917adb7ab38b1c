#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// Measures and cuts texts the way name and message limits count them: in 16-bit units, where a
// unit above 255 is wide and counts 2 and every other unit counts 1.
class StringUtils {
public:
    [[nodiscard]] static std::int32_t getStringLength(std::string_view text);
    // The text itself when it measures at most `limit`; otherwise the units up to and including
    // the one that brings the running width to the limit or past it (never half a surrogate
    // pair), followed by "..." when `ellipsis` is set.
    [[nodiscard]] static std::string cutStringToLength(std::string_view text, std::int32_t limit, bool ellipsis = false);
    // The pieces between the separators, empty ones included: one piece for a text without one.
    [[nodiscard]] static std::vector<std::string> split(std::string_view text, char separator);
    // Eight flags, true at each index 0 to 7 that a comma-separated piece names; other pieces
    // are ignored.
    [[nodiscard]] static std::array<bool, 8> changeLockedStrToArr(std::string_view text);
    // The part after the last "的" (U+7684), or the whole text when it has none.
    [[nodiscard]] static std::string getNameByLongName(std::string_view text);
};

}  // namespace kestoria
