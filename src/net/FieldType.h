#pragma once

#include <cstdint>

namespace kestoria {

// The type codes of packet fields. The client writes 1, 2, 7, 8, 10, 12, 13, 14 and 0 (a value of
// no known kind); it reads them all, and any other code reads as null without consuming bytes.
enum class FieldType : std::uint8_t {
    Unclassified = 0,
    Null = 1,
    Boolean = 2,
    Int8 = 3,
    UInt8 = 4,
    Int16 = 5,
    UInt16 = 6,
    Int32 = 7,
    UInt32 = 8,
    Float32 = 9,
    Float64 = 10,
    Ascii = 11,
    Utf8 = 12,
    Bytes = 13,
    Table = 14,
};

}  // namespace kestoria
