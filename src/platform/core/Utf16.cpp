/*
 * Converts between UTF-8 and 16-bit units in both directions, one code point at a time. Other
 * operations on UTF-8 text decode it to units first, so their indexes count units rather than
 * bytes, and slice() encodes its cut back to UTF-8. Bad input never fails: each undecodable byte
 * or lone surrogate becomes U+FFFD and the walk goes on.
 */
#include "platform/core/Utf16.h"

#include <algorithm>

namespace platform::utf16 {

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::u16string fromUtf8(std::string_view s) {
    std::u16string out;
    // Enough for any input: one to three bytes make one unit, four bytes make two, and a bad byte
    // makes one.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            int extra = 0;
            char32_t min = 0;
            // The lead byte tells how many bytes follow, and `min` is the smallest code point that
            // needs that length. It rejects overlong forms: C0 80 decodes to 0, below 0x80.
            if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; min = 0x80; }
            else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; min = 0x800; }
            else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; min = 0x10000; }
            bool ok = extra > 0;
            for (int k = 1; ok && k <= extra; ++k) {
                if (i + static_cast<std::size_t>(k) >= s.size()) { ok = false; break; }
                const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
                if ((cc & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (cc & 0x3F);
            }
            if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
            if (ok) {
                len = static_cast<std::size_t>(extra) + 1;
            } else {
                cp = 0xFFFD;
                // Just the lead byte is skipped, so a good character after a broken sequence
                // survives: E2 82 41 gives U+FFFD twice, then "A".
                len = 1;
            }
        }
        // Above U+FFFF the remaining 20 bits are split in two halves of ten: U+1F600 leaves
        // 0xF600, which gives D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// `i` must be inside the text, as units[i] is read unchecked.
char32_t codePointAt(std::u16string_view u, std::size_t i) {
    if (isHighSurrogate(u[i]) && i + 1 < u.size() && isLowSurrogate(u[i + 1])) {
        return 0x10000 + ((static_cast<char32_t>(u[i]) - 0xD800) << 10) + (u[i + 1] - 0xDC00);
    }
    if (isHighSurrogate(u[i]) || isLowSurrogate(u[i])) return 0xFFFD;
    return u[i];
}

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u32string codePoints(std::string_view utf8) {
    const std::u16string units = fromUtf8(utf8);
    std::u32string out;
    for (std::size_t i = 0; i < units.size();) {
        out.push_back(codePointAt(units, i));
        // A pair was read exactly when the result is 0x10000 or above, so the step needs no second
        // look at the units.
        i += out.back() >= 0x10000 ? 2 : 1;
    }
    return out;
}

std::string fromCodePoint(char32_t cp) {
    std::string out;
    appendUtf8(out, cp);
    return out;
}

std::string toUtf8(std::u16string_view u) {
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size();) {
        const char32_t cp = codePointAt(u, i);
        appendUtf8(out, cp);
        i += cp >= 0x10000 ? 2 : 1;
    }
    return out;
}

std::size_t length(std::string_view utf8) { return fromUtf8(utf8).size(); }

std::size_t floorBoundary(std::u16string_view units, std::size_t i) {
    if (i > 0 && i < units.size() && isLowSurrogate(units[i]) && isHighSurrogate(units[i - 1])) return i - 1;
    return i;
}

std::size_t ceilBoundary(std::u16string_view units, std::size_t i) {
    if (i > 0 && i < units.size() && isLowSurrogate(units[i]) && isHighSurrogate(units[i - 1])) return i + 1;
    return i;
}

std::string slice(std::string_view utf8, std::size_t begin, std::size_t end) {
    const std::u16string units = fromUtf8(utf8);
    // Both ends move back by the same rule, so slices that share a boundary join without losing or
    // doubling a character. For "a", a pair and "b", slice(0, 2) gives "a" and slice(2, 4) gives
    // the pair and "b".
    end = floorBoundary(units, std::min(end, units.size()));
    begin = floorBoundary(units, std::min(begin, units.size()));
    if (begin >= end) return {};
    return toUtf8(std::u16string_view(units).substr(begin, end - begin));
}

}  // namespace platform::utf16
