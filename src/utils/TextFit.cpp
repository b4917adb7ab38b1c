/*
 * Shrinks a line until it fits, using the field itself as the measuring tool. Each attempt writes
 * its text into the field, so the one that fits is already in place on return. Shortening runs at
 * the last size tried.
 */
#include "utils/TextFit.h"

#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include <string>

namespace kestoria {

namespace {

constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";

// Whether the field shows `text` within its box.
bool fits(platform::TextField& field, std::string_view text) {
    field.setText(text);
    return field.textWidth() <= field.width() - 2 * platform::TextLayout::GUTTER;
}

// Where the UTF-8 character that ends just before `end` starts.
std::size_t previousCharacter(std::string_view text, std::size_t end) {
    // `end` must be above zero, or end - 1 wraps around. Continuation bytes read 10xxxxxx, so in
    // "aé" (three bytes) end 3 steps back from 2 to 1.
    std::size_t at = end - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

void TextFit::fitLine(platform::TextField& field, std::string_view text, double size, double smallest) {
    platform::TextFormat format;
    for (double s = size; s >= smallest; --s) {
        format.size = s;
        field.setDefaultTextFormat(format);
        if (fits(field, text)) return;
    }
    std::size_t end = text.size();
    while (end > 0) {
        end = previousCharacter(text, end);
        // Trailing spaces go too: "Gold " becomes "Gold…".
        std::string shortened(text.substr(0, end));
        while (!shortened.empty() && shortened.back() == ' ') shortened.pop_back();
        if (fits(field, shortened + std::string(ELLIPSIS))) return;
    }
    field.setText(ELLIPSIS);
}

}  // namespace kestoria
