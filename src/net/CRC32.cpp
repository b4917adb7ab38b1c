/*
 * Computes a CRC with libdeflate, over all the bytes or over a window that may reach past them.
 */
#include "net/CRC32.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>

namespace kestoria {

std::uint32_t CRC32::GetCRC32(std::span<const std::uint8_t> bytes) const {
    return libdeflate_crc32(0, bytes.data(), bytes.size());
}

std::uint32_t CRC32::GetCRC32(std::span<const std::uint8_t> bytes, std::int64_t start, std::int64_t count) const {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (start < 0) start = 0;
    // A start at or past the end leaves a count of 0 here, so the result is 0.
    if (count < 0) count = std::max<std::int64_t>(size - start, 0);
    if (count == 0) return 0;
    // With 10 bytes, start 8 and count 5, present is 2 and 3 zeros are missing.
    const std::int64_t present = std::clamp<std::int64_t>(size - start, 0, count);
    // With nothing present, start may lie beyond the data, so it is not added to the pointer.
    std::uint32_t crc = libdeflate_crc32(0, bytes.data() + (present > 0 ? start : 0), static_cast<std::size_t>(present));
    // libdeflate continues from a finished CRC, so the missing zeros fold on in pieces.
    static constexpr std::array<std::uint8_t, 4096> zeros{};
    for (std::int64_t missing = count - present; missing > 0;) {
        const auto step = std::min<std::int64_t>(missing, static_cast<std::int64_t>(zeros.size()));
        crc = libdeflate_crc32(crc, zeros.data(), static_cast<std::size_t>(step));
        missing -= step;
    }
    return crc;
}

}  // namespace kestoria
