#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <span>

namespace kestoria {

// Byte search over received data. The pattern is a byte array, an array of byte values, a text
// (its UTF-8 bytes) or an unsigned 32-bit number (its four big-endian bytes); any other pattern
// throws std::invalid_argument "Unsupported Pattern".
class ByteArrayUtils {
public:
    // The first position at or after `start` where the pattern occurs, or -1. A negative start
    // searches backwards from position size + start (-1: the last byte) towards the first byte.
    [[nodiscard]] static int IndexOf(std::span<const std::uint8_t> bytes, const platform::Value& pattern,
                                     int start = 0);
};

}  // namespace kestoria
