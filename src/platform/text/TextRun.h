#pragma once

#include "platform/text/TextFormat.h"

#include <string>
#include <string_view>

namespace platform {

// A stretch of UTF-8 text in one format. Line breaks inside it are "\r", as the original
// runtime's text fields keep them.
struct TextRun {
    std::string text;
    TextFormat format;

    // The text with "\r\n" and "\n" made "\r".
    [[nodiscard]] static std::string fieldBreaks(std::string_view text);

    bool operator==(const TextRun&) const = default;
};

}  // namespace platform
