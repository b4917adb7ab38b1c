#pragma once

#include <cstddef>

namespace kestoria {

// Byte offsets of the packet layout. All numbers are big-endian.
//   0 magic | 4 Version | 8 Length | 12 BodyHeadCRC32 | 16 Command1 (2) | 18 Command2 (2)
//   20 CommandId | 24, 32, 40 the three stamps (doubles) | 48 three reserved zeros
//   60 HeadCRC32 (of bytes 0..60) | 64 BodyType (1) | 65 BodyLength | 69 BodyDataCRC32
//   73 FieldCount N | 77 N type codes | 77 + N the values
// BodyHeadCRC32 covers bytes 64..77+N, BodyDataCRC32 the BodyLength bytes from 77 + N.
struct PackageLayout {
    static constexpr std::size_t LENGTH = 8;
    static constexpr std::size_t BODY_HEAD_CRC = 12;
    static constexpr std::size_t HEAD_CRC = 60;  // also the end of the range it covers
    static constexpr std::size_t BODY_TYPE = 64;
    static constexpr std::size_t BODY_LENGTH = 65;
    static constexpr std::size_t BODY_DATA_CRC = 69;
    static constexpr std::size_t FIELD_COUNT = 73;
    static constexpr std::size_t TYPE_CODES = 77;  // also the size of a packet without fields
    // The least a receive buffer holds before a header is read from it.
    static constexpr std::size_t HEADER_THRESHOLD = 66;
};

}  // namespace kestoria
