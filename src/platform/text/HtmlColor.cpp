/*
 * Converts between "#RRGGBB" text and a 24-bit number, refusing text of another length or with
 * other characters.
 */
#include "platform/text/HtmlColor.h"

#include <cctype>
#include <cstdio>

namespace platform {

std::optional<std::uint32_t> HtmlColor::parse(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (const char c : text.substr(1)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isxdigit(u)) return std::nullopt;
        // Each digit moves the earlier ones up four bits: "#0000FF" ends as 15 * 16 + 15 = 255.
        rgb = rgb * 16 + static_cast<std::uint32_t>(std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10);
    }
    return rgb;
}

std::string HtmlColor::format(std::uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return out;
}

}  // namespace platform
