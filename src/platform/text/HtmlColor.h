#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Colours as markup and skins write them: "#" and six hexadecimal digits, in any case.
class HtmlColor {
public:
    [[nodiscard]] static std::optional<std::uint32_t> parse(std::string_view text);
    // "#RRGGBB" in upper case, from the low 24 bits.
    [[nodiscard]] static std::string format(std::uint32_t rgb);
};

}  // namespace platform
