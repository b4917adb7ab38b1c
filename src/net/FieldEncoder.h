#pragma once

#include "net/ByteWriter.h"
#include "net/FieldType.h"
#include "platform/core/Value.h"

namespace kestoria {

// Writes field values of a packet. The code follows the value, not how it is held: 5 is an
// Int32 also as a uint or a double, 3000000000 a UInt32, 2.5 and -3000000000 a Float64.
// A table takes its columns' codes from its first row; every row then writes exactly those
// cells (a missing cell as null), each converted to its column's code, so a reader that goes
// by the column codes reads back every row.
class FieldEncoder {
public:
    [[nodiscard]] static FieldType typeCodeOf(const platform::Value& value);
    // Writes the value's bytes under its own code.
    static void writeValue(ByteWriter& out, const platform::Value& value);
    // Writes the value's bytes under `code`, converting it to that code's kind (integers cut to
    // the code's width). The client itself only uses the codes typeCodeOf() gives; the others
    // serve a peer that writes them, such as the stand-in game server of the tests.
    static void writeAs(ByteWriter& out, FieldType code, const platform::Value& value);

private:
    static void writeTable(ByteWriter& out, const platform::Value& rows);
    static void writeSized(ByteWriter& out, std::span<const std::uint8_t> bytes);
};

}  // namespace kestoria
