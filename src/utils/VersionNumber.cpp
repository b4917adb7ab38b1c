#include "utils/VersionNumber.h"

#include "platform/core/Utf16.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace kestoria {

namespace {

bool isNumber(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int sign(int n) { return (n > 0) - (n < 0); }

// Numbers of any length: without their leading zeros, the longer is the larger, else the digits
// decide.
int compareNumbers(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return sign(a.compare(b));
}

int compareParts(std::string_view a, std::string_view b) {
    if (isNumber(a) && isNumber(b)) return compareNumbers(a, b);
    return sign(platform::utf16::fromUtf8(a).compare(platform::utf16::fromUtf8(b)));
}

// The part of `text` that starts at `from`, up to the next dot or the end.
std::string_view partAt(std::string_view text, std::size_t from) {
    return text.substr(from, text.find('.', from) - from);
}

}  // namespace

int VersionNumber::compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        const std::string_view pa = partAt(a, i);
        const std::string_view pb = partAt(b, j);
        if (const int c = compareParts(pa, pb); c != 0) return c;
        i += pa.size();
        j += pb.size();
        const bool moreA = i < a.size();  // a dot follows
        const bool moreB = j < b.size();
        if (!moreA || !moreB) return moreA - moreB;
        ++i;
        ++j;
    }
}

}  // namespace kestoria
