#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How the lines of a paragraph sit in the field's box. Named in markup and skins as "left",
// "center", "right" and "justify", in any case.
enum class TextFormatAlign { Left, Center, Right, Justify };

[[nodiscard]] std::optional<TextFormatAlign> parseTextFormatAlign(std::string_view name);
// The upper-case name that field markup carries ("LEFT").
[[nodiscard]] std::string_view alignMarkupName(TextFormatAlign align);

}  // namespace platform
