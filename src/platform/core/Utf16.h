#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf16 {

// The one place where UTF-8 texts meet the 16-bit units that the game measures, indexes and
// cuts in. Invalid UTF-8 decodes to U+FFFD; a lone surrogate encodes as U+FFFD.

std::u16string fromUtf8(std::string_view utf8);
std::string toUtf8(std::u16string_view units);

// Number of 16-bit units of a UTF-8 text.
std::size_t length(std::string_view utf8);

// Units [begin, end) of a UTF-8 text, clamped to the text. A boundary that falls between the two
// halves of a surrogate pair moves back before the pair, so a pair is never cut in half.
std::string slice(std::string_view utf8, std::size_t begin, std::size_t end = std::u16string::npos);

// Index `i` moved back to the start of a surrogate pair it would split (or kept).
std::size_t floorBoundary(std::u16string_view units, std::size_t i);
// Index `i` moved forward past a surrogate pair it would split (or kept).
std::size_t ceilBoundary(std::u16string_view units, std::size_t i);

// The code point whose units start at units[i]: a pair read whole, a lone half as U+FFFD. It
// takes two units exactly when it is U+10000 or above.
char32_t codePointAt(std::u16string_view units, std::size_t i);
// The code points of a UTF-8 text.
std::u32string codePoints(std::string_view utf8);
// The UTF-8 text of one code point (U+FFFD for a surrogate or a value past U+10FFFF).
std::string fromCodePoint(char32_t cp);

bool isHighSurrogate(char16_t u);
bool isLowSurrogate(char16_t u);

}  // namespace platform::utf16
