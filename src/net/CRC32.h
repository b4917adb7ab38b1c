#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kestoria {

// The CRC-32 of IEEE 802.3 (zlib's and PNG's): reflected polynomial EDB88320, initial value
// FFFFFFFF, final complement. The folding is libdeflate's, which picks the carry-less multiply
// path the processor has.
class CRC32 {
public:
    // The CRC of `count` bytes from `start`; a start of -1 means 0, a count of -1 means to the
    // end of the bytes, a count of 0 gives 0. Bytes of the range past the end count as zeros.
    [[nodiscard]] std::uint32_t GetCRC32(std::span<const std::uint8_t> bytes, std::int64_t start,
                                         std::int64_t count = -1) const;
    // The CRC of all the bytes.
    [[nodiscard]] std::uint32_t GetCRC32(std::span<const std::uint8_t> bytes) const;
};

}  // namespace kestoria
