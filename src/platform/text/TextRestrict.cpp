/*
 * Turns a pattern into an ordered list of ranges, which accepts scans to the end so that the last
 * match decides: with "a-z^m", "m" matches twice and is refused.
 */
#include "platform/text/TextRestrict.h"

#include "platform/core/Utf16.h"

#include <string>

namespace platform {

TextRestrict::TextRestrict(std::string_view pattern) {
    const std::u32string p = utf16::codePoints(pattern);
    acceptsOthers_ = !p.empty() && p[0] == U'^';
    bool accept = true;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        if (c == U'^') {
            accept = !accept;
            continue;
        }
        if (c == U'\\' && i + 1 < p.size()) c = p[++i];
        char32_t last = c;
        // A "-" makes a range only with a character after it, so "a-" lists "a" and "-" singly.
        if (i + 2 < p.size() && p[i + 1] == U'-') {
            last = p[i + 2];
            if (last == U'\\' && i + 3 < p.size()) {
                last = p[i + 3];
                ++i;
            }
            i += 2;
        }
        ranges_.push_back({c, last, accept});
    }
}

bool TextRestrict::accepts(char32_t c) const {
    bool result = acceptsOthers_;
    for (const auto& r : ranges_) {
        if (c >= r.first && c <= r.last) result = r.accept;
    }
    return result;
}

}  // namespace platform
