#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Character references of field markup: the five named XML ones, &nbsp;, and decimal or
// hexadecimal numeric ones. Anything else starting with "&" is not a reference and stays text.
class HtmlEntities {
public:
    // The UTF-8 text of the reference that starts at markup[at] (an "&"), and where it ends.
    [[nodiscard]] static std::optional<std::string> decodeAt(std::string_view markup, std::size_t at,
                                                             std::size_t& end);
    // Text made safe to stand in markup, as text or inside a double-quoted attribute value.
    [[nodiscard]] static std::string escape(std::string_view text);
};

}  // namespace platform
