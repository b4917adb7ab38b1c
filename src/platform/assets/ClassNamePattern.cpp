/*
 * Splits a class name pattern at its single star and tests names against the fixed text on both
 * sides.
 */
#include "platform/assets/ClassNamePattern.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::optional<ClassNamePattern> ClassNamePattern::parse(std::string_view text) {
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos || text.find('*', star + 1) != std::string_view::npos || text.size() < 2) {
        return std::nullopt;
    }
    return ClassNamePattern(std::string(text.substr(0, star)), std::string(text.substr(star + 1)));
}

bool ClassNamePattern::matches(std::string_view name) const {
    // The length test demands a middle of at least one character and keeps prefix and suffix from
    // overlapping, so the pattern "ab*ba" refuses "aba".
    if (name.size() <= specificity() || !name.starts_with(prefix_) || !name.ends_with(suffix_)) return false;
    const std::string_view id = name.substr(prefix_.size(), name.size() - specificity());
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

}  // namespace platform
