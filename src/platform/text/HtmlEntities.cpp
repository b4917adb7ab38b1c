/*
 * Decodes one character reference at a time and escapes text for markup. decodeAt() cuts out the
 * body between "&" and ";" and either looks it up by name or has numeric() compute the code point.
 * A body that fits neither gives nothing, and the caller decides what becomes of the "&".
 */
#include "platform/text/HtmlEntities.h"

#include "platform/core/Utf16.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> NAMED{{
    {"amp", "&"},
    {"lt", "<"},
    {"gt", ">"},
    {"quot", "\""},
    {"apos", "'"},
    {"nbsp", "\xC2\xA0"},
}};

// The longest reference body worth reading ("#x10FFFF" and the names fit well within it).
constexpr std::size_t MAX_BODY = 10;

std::optional<char32_t> numeric(std::string_view body) {
    // The body still has its "#", so "#x41" has its digits from index 2 and "#65" from index 1.
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    char32_t value = 0;
    for (const char c : digits) {
        const auto u = static_cast<unsigned char>(c);
        int d = -1;
        if (std::isdigit(u)) d = c - '0';
        else if (hex && std::isxdigit(u)) d = std::tolower(u) - 'a' + 10;
        if (d < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
        // Checked after each digit, so the value cannot overflow 32 bits however many digits
        // follow.
        if (value > 0x10FFFF) return std::nullopt;
    }
    // Zero and the surrogate range D800 to DFFF are not characters that UTF-8 text may carry.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> HtmlEntities::decodeAt(std::string_view markup, std::size_t at, std::size_t& end) {
    const std::size_t semi = markup.find(';', at + 1);
    if (semi == std::string_view::npos || semi - at - 1 > MAX_BODY) return std::nullopt;
    // For "&#65;" at 0 the semicolon is at 4, the body is "#65" and end becomes 5.
    const std::string_view body = markup.substr(at + 1, semi - at - 1);
    std::optional<std::string> text;
    if (!body.empty() && body[0] == '#') {
        if (const auto c = numeric(body)) text = utf16::fromCodePoint(*c);
    } else {
        for (const auto& [name, value] : NAMED) {
            if (body == name) text = std::string(value);
        }
    }
    // On failure `end` keeps the caller's value.
    if (text) end = semi + 1;
    return text;
}

std::string HtmlEntities::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // The apostrophe is left as it is, so the result does not fit a single-quoted
            // attribute.
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace platform
