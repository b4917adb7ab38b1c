#pragma once

#include "platform/text/TextFormatAlign.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The character and paragraph format of a stretch of text. Every field may be unset: applying a
// format changes only the fields it sets, and the format of a range keeps only the fields that
// are the same all over it. The runs of a text field always carry every field.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    // A link: "event:..." links raise a link event on the field; any other link does nothing.
    std::optional<std::string> url;
    std::optional<TextFormatAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<bool> kerning;

    // A new field's format: "Times New Roman", 12, black, left, nothing else.
    [[nodiscard]] static TextFormat fieldDefaults();

    // Takes every field that `over` sets.
    void apply(const TextFormat& over);
    // The fields on which this format and `other` agree.
    [[nodiscard]] TextFormat common(const TextFormat& other) const;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
