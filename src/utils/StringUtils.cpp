/*
 * Measures, cuts and splits UTF-8 text. Widths are counted on a UTF-16 conversion, so cutting
 * converts there and back, while splitting and the name lookup work directly on the bytes.
 */
#include "utils/StringUtils.h"

#include "platform/core/Utf16.h"
#include "platform/core/Value.h"

#include <cmath>

namespace kestoria {

namespace {

int widthOf(char16_t unit) { return unit > 255 ? 2 : 1; }

}  // namespace

std::int32_t StringUtils::getStringLength(std::string_view text) {
    std::int32_t total = 0;
    for (char16_t unit : platform::utf16::fromUtf8(text)) total += widthOf(unit);
    return total;
}

std::string StringUtils::cutStringToLength(std::string_view text, std::int32_t limit, bool ellipsis) {
    if (getStringLength(text) <= limit) return std::string(text);
    const std::u16string units = platform::utf16::fromUtf8(text);
    std::size_t taken = 0;
    std::int32_t total = 0;
    while (taken < units.size()) {
        total += widthOf(units[taken]);
        ++taken;
        // The unit that crosses the limit is kept, so the result can measure one over it: two wide
        // units with limit 3 give totals 2 and 4, and both stay.
        if (total >= limit) break;
    }
    // Moves a cut that falls inside a surrogate pair to the pair's end; the ellipsis test below
    // needs this final position, since nothing may be left to cut.
    taken = platform::utf16::ceilBoundary(units, taken);
    std::string out = platform::utf16::toUtf8(std::u16string_view(units).substr(0, taken));
    if (ellipsis && taken < units.size()) out += "...";
    return out;
}

std::vector<std::string> StringUtils::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::array<bool, 8> StringUtils::changeLockedStrToArr(std::string_view text) {
    std::array<bool, 8> flags{};
    for (const std::string& piece : split(text, ',')) {
        // Skipped before conversion, so an empty piece can never count as index 0.
        if (piece.empty()) continue;
        const double index = platform::stringToNumber(piece);
        // "1,3,9" sets flags 1 and 3; 9 is out of range, 1.5 fails the whole-number test and NaN
        // fails the comparisons.
        if (index >= 0 && index < 8 && std::trunc(index) == index) flags[static_cast<std::size_t>(index)] = true;
    }
    return flags;
}

std::string StringUtils::getNameByLongName(std::string_view text) {
    static constexpr std::string_view possessive = "\xE7\x9A\x84";  // U+7684
    const std::size_t at = text.rfind(possessive);
    if (at == std::string_view::npos) return std::string(text);
    return std::string(text.substr(at + possessive.size()));
}

}  // namespace kestoria
