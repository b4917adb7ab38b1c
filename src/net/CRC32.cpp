#include "net/CRC32.h"

#include <algorithm>

namespace kestoria {

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320u;

std::uint32_t loadLittleEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

CRC32::CRC32() {
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? POLYNOMIAL ^ (c >> 1) : c >> 1;
        table_[0][i] = c;
    }
    // table_[k][i]: the CRC of byte i followed by k zero bytes, so eight bytes fold in one step.
    for (std::size_t k = 1; k < table_.size(); ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = table_[k - 1][i];
            table_[k][i] = table_[0][prev & 0xFFu] ^ (prev >> 8);
        }
    }
}

std::uint32_t CRC32::fold(std::uint32_t crc, const std::uint8_t* data, std::size_t size) const {
    while (size >= 8) {
        const std::uint32_t lo = crc ^ loadLittleEndian(data);
        const std::uint32_t hi = loadLittleEndian(data + 4);
        crc = table_[7][lo & 0xFFu] ^ table_[6][(lo >> 8) & 0xFFu] ^ table_[5][(lo >> 16) & 0xFFu] ^
              table_[4][lo >> 24] ^ table_[3][hi & 0xFFu] ^ table_[2][(hi >> 8) & 0xFFu] ^
              table_[1][(hi >> 16) & 0xFFu] ^ table_[0][hi >> 24];
        data += 8;
        size -= 8;
    }
    while (size-- > 0) crc = table_[0][(crc ^ *data++) & 0xFFu] ^ (crc >> 8);
    return crc;
}

std::uint32_t CRC32::GetCRC32(std::span<const std::uint8_t> bytes) const {
    return ~fold(0xFFFFFFFFu, bytes.data(), bytes.size());
}

std::uint32_t CRC32::GetCRC32(std::span<const std::uint8_t> bytes, std::int64_t start, std::int64_t count) const {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (start < 0) start = 0;
    if (count < 0) count = std::max<std::int64_t>(size - start, 0);
    if (count == 0) return 0;
    const std::int64_t present = std::clamp<std::int64_t>(size - start, 0, count);
    std::uint32_t crc = fold(0xFFFFFFFFu, bytes.data() + (present > 0 ? start : 0), static_cast<std::size_t>(present));
    static constexpr std::array<std::uint8_t, 4096> zeros{};
    for (std::int64_t missing = count - present; missing > 0;) {
        const auto step = std::min<std::int64_t>(missing, static_cast<std::int64_t>(zeros.size()));
        crc = fold(crc, zeros.data(), static_cast<std::size_t>(step));
        missing -= step;
    }
    return ~crc;
}

}  // namespace kestoria
