#pragma once

// Makes fuzz bytes into a packet that passes every check of the cutter but its values': the
// magic, Length, FieldCount (cut to the bytes there are), BodyLength and the three CRCs are
// written over the bytes, so that the field decoder behind the CRC checks is reached.
#include "classes/CommandController.h"
#include "net/ByteWriter.h"
#include "net/CRC32.h"
#include "net/PackageLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing {

inline constexpr std::uint32_t MAGIC = kestoria::CommandController::PACKAGE_CODE;

inline void putUInt32(std::vector<std::uint8_t>& p, std::size_t at, std::uint32_t v) {
    kestoria::ByteWriter w;
    w.writeUInt32(v);
    std::copy(w.bytes().begin(), w.bytes().end(), p.begin() + static_cast<std::ptrdiff_t>(at));
}

inline std::uint32_t getUInt32(const std::vector<std::uint8_t>& p, std::size_t at) {
    return std::uint32_t{p[at]} << 24 | std::uint32_t{p[at + 1]} << 16 | std::uint32_t{p[at + 2]} << 8 | p[at + 3];
}

// Bytes shorter than a packet without fields stay as they are.
inline void seal(std::vector<std::uint8_t>& p) {
    using L = kestoria::PackageLayout;
    if (p.size() < L::TYPE_CODES) return;
    static const kestoria::CRC32 crc;
    const auto size = static_cast<std::uint32_t>(p.size());
    const std::uint32_t fields = std::min(getUInt32(p, L::FIELD_COUNT), size - std::uint32_t{L::TYPE_CODES});
    const std::size_t values = L::TYPE_CODES + fields;
    putUInt32(p, 0, MAGIC);
    putUInt32(p, L::LENGTH, size);
    putUInt32(p, L::FIELD_COUNT, fields);
    putUInt32(p, L::BODY_LENGTH, static_cast<std::uint32_t>(size - values));
    putUInt32(p, L::BODY_DATA_CRC, crc.GetCRC32(p, values));
    putUInt32(p, L::BODY_HEAD_CRC, crc.GetCRC32(p, L::BODY_TYPE, values - L::BODY_TYPE));
    putUInt32(p, L::HEAD_CRC, crc.GetCRC32(p, 0, L::HEAD_CRC));
}

}  // namespace fuzzing
