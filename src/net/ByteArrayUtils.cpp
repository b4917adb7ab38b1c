/*
 * Finds a byte pattern by first flattening it to plain bytes, then scanning forwards or, for a
 * negative start, backwards. An unsupported pattern throws before the data is looked at.
 */
#include "net/ByteArrayUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace kestoria {

namespace {

std::vector<std::uint8_t> patternBytes(const platform::Value& pattern) {
    using Type = platform::Value::Type;
    switch (pattern.type()) {
        case Type::Bytes: return {pattern.asBytes().begin(), pattern.asBytes().end()};
        case Type::String: return {pattern.asString().begin(), pattern.asString().end()};
        case Type::Array: {
            std::vector<std::uint8_t> out;
            out.reserve(pattern.size());
            // Keeps the low eight bits of each element, so 256 becomes 0 and -1 becomes 255.
            for (const auto& v : pattern.asArray()) out.push_back(static_cast<std::uint8_t>(v.toInt() & 0xFF));
            return out;
        }
        case Type::Int:
        case Type::UInt:
        case Type::Number: {
            // A number is a uint pattern only when it holds a whole value of 0 to 4294967295.
            const double d = pattern.toNumber();
            if (d >= 0 && d <= 4294967295.0 && std::floor(d) == d) {
                const auto u = static_cast<std::uint32_t>(d);
                // Highest byte first: 258 becomes 0, 0, 1, 2.
                return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
                        static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
            }
            break;
        }
        default: break;
    }
    throw std::invalid_argument("Unsupported Pattern");
}

}  // namespace

int ByteArrayUtils::IndexOf(std::span<const std::uint8_t> bytes, const platform::Value& pattern, int start) {
    const std::vector<std::uint8_t> needle = patternBytes(pattern);
    const auto size = static_cast<std::int64_t>(bytes.size());
    const auto width = static_cast<std::int64_t>(needle.size());
    // Past this test size - width is never negative, which both branches below rely on.
    if (width > size) return -1;
    if (start >= 0) {
        if (start > size - width) return -1;
        const auto from = bytes.begin() + start;
        const auto found = std::search(from, bytes.end(), needle.begin(), needle.end());
        // An empty pattern matches at start itself, even when start equals the size, where the
        // iterator is also end(); the width test keeps that from being read as a miss.
        return found == bytes.end() && width > 0 ? -1 : static_cast<int>(found - bytes.begin());
    }
    // Starts no later than the last position where the pattern still fits: with 10 bytes, width 3
    // and start -1, min(9, 7) gives 7. A start before the first byte makes pos negative, so the
    // loop is skipped.
    for (std::int64_t pos = std::min(size + start, size - width); pos >= 0; --pos) {
        if (std::equal(needle.begin(), needle.end(), bytes.begin() + pos)) return static_cast<int>(pos);
    }
    return -1;
}

}  // namespace kestoria
