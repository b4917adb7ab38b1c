/*
 * Merges and compares formats whose fields may be unset, and converts alignments to and from their
 * names. The two templates hold the rule for a single field, and apply and common repeat it field
 * by field. A field added to TextFormat therefore needs its own line in both, and in
 * fieldDefaults; equality picks it up by itself.
 */
#include "platform/text/TextFormat.h"


#include <cctype>
#include <string>

namespace platform {

namespace {

// An unset `over` leaves the field as it was, so applying a format can replace a value but not
// unset it.
template <class T>
void take(std::optional<T>& field, const std::optional<T>& over) {
    if (over) field = over;
}

// Unset on one side counts as disagreement: 12 against 12 gives 12, while 12 against 14 or against
// unset gives unset.
template <class T>
std::optional<T> agreed(const std::optional<T>& a, const std::optional<T>& b) {
    return a == b ? a : std::nullopt;
}

}  // namespace

std::optional<TextFormatAlign> parseTextFormatAlign(std::string_view name) {
    std::string lower;
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which UTF-8 bytes from 0x80 up become where char is signed.
    for (const char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "left") return TextFormatAlign::Left;
    if (lower == "center") return TextFormatAlign::Center;
    if (lower == "right") return TextFormatAlign::Right;
    if (lower == "justify") return TextFormatAlign::Justify;
    return std::nullopt;
}

std::string_view alignMarkupName(TextFormatAlign align) {
    switch (align) {
        case TextFormatAlign::Center: return "CENTER";
        case TextFormatAlign::Right: return "RIGHT";
        case TextFormatAlign::Justify: return "JUSTIFY";
        case TextFormatAlign::Left: break;
    }
    return "LEFT";
}

TextFormat TextFormat::fieldDefaults() {
    TextFormat f;
    f.font = "Times New Roman";
    f.size = 12;
    f.color = 0x000000;
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.url = "";
    f.align = TextFormatAlign::Left;
    f.leading = 0;
    f.letterSpacing = 0;
    f.kerning = false;
    return f;
}

void TextFormat::apply(const TextFormat& over) {
    take(font, over.font);
    take(size, over.size);
    take(color, over.color);
    take(bold, over.bold);
    take(italic, over.italic);
    take(underline, over.underline);
    take(url, over.url);
    take(align, over.align);
    take(leading, over.leading);
    take(letterSpacing, over.letterSpacing);
    take(kerning, over.kerning);
}

TextFormat TextFormat::common(const TextFormat& other) const {
    TextFormat f;
    f.font = agreed(font, other.font);
    f.size = agreed(size, other.size);
    f.color = agreed(color, other.color);
    f.bold = agreed(bold, other.bold);
    f.italic = agreed(italic, other.italic);
    f.underline = agreed(underline, other.underline);
    f.url = agreed(url, other.url);
    f.align = agreed(align, other.align);
    f.leading = agreed(leading, other.leading);
    f.letterSpacing = agreed(letterSpacing, other.letterSpacing);
    f.kerning = agreed(kerning, other.kerning);
    return f;
}

}  // namespace platform
