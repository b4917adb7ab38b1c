/*
 * Checks conversions between UTF-8 text and UTF-16 units, and slices counted in those units.
 * Malformed input becomes the replacement character U+FFFD, and no cut may fall inside a surrogate
 * pair.
 */
#include "platform/core/Utf16.h"

#include <gtest/gtest.h>

namespace utf16 = platform::utf16;

TEST(Utf16, LengthCountsSixteenBitUnits) {
    const struct {
        const char* text;
        // Units are not bytes: "é" takes two bytes but one unit, while the emoji takes two units,
        // so "a😀b" has 1 + 2 + 1 = 4.
        std::size_t units;
    } rows[] = {{"", 0}, {"abc", 3}, {"é", 1}, {"黑体", 2}, {"a😀b", 4}, {"\xff", 1}};
    for (const auto& r : rows) {
        EXPECT_EQ(utf16::length(r.text), r.units) << r.text;
    }
}

TEST(Utf16, RoundTripsAndReplacesInvalidInput) {
    const std::string text = "Héros 😀 黑体";
    EXPECT_EQ(utf16::toUtf8(utf16::fromUtf8(text)), text);
    // The byte c3 opens a two-byte sequence that never ends, so it turns into U+FFFD, written EF
    // BF BD.
    EXPECT_EQ(utf16::toUtf8(utf16::fromUtf8("a\xc3")), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf16::toUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(Utf16, SliceNeverCutsASurrogatePair) {
    const std::string text = "a😀b";  // units: a, high, low, b
    EXPECT_EQ(utf16::slice(text, 0, 1), "a");
    EXPECT_EQ(utf16::slice(text, 0, 2), "a");  // would split the pair
    EXPECT_EQ(utf16::slice(text, 0, 3), "a😀");
    EXPECT_EQ(utf16::slice(text, 2, 4), "😀b");  // start moves back to the pair
    EXPECT_EQ(utf16::slice(text, 3), "b");
    // A start past the last unit gives an empty text.
    EXPECT_EQ(utf16::slice(text, 9, 12), "");

    const std::u16string units = utf16::fromUtf8(text);
    // Index 2 lies between the halves at 1 and 2, so it goes down to 1 or up to 3.
    EXPECT_EQ(utf16::floorBoundary(units, 2), 1u);
    EXPECT_EQ(utf16::ceilBoundary(units, 2), 3u);
    EXPECT_EQ(utf16::ceilBoundary(units, 1), 1u);
}

TEST(Utf16, CodePointsReadPairsWholeAndLoneHalvesAsReplacement) {
    EXPECT_EQ(utf16::codePoints("a😀黑"), (std::u32string{U'a', U'😀', U'黑'}));
    const std::u16string lone = {u'a', char16_t{0xDC00}, u'b'};
    EXPECT_EQ(utf16::codePointAt(lone, 1), U'\xFFFD');
    EXPECT_EQ(utf16::codePointAt(utf16::fromUtf8("😀"), 0), U'😀');
    for (const char32_t c : {U'A', U'é', U'黑', U'😀'}) EXPECT_EQ(utf16::codePoints(utf16::fromCodePoint(c)), std::u32string(1, c));
    EXPECT_EQ(utf16::fromCodePoint(0xD800), "\xEF\xBF\xBD");
    // The last code point is 0x10FFFF, so this is the first value past the end.
    EXPECT_EQ(utf16::fromCodePoint(0x110000), "\xEF\xBF\xBD");
}
