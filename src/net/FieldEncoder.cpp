/*
 * Picks the code a value travels under and writes its bytes. Numbers are coded by their size and
 * fraction, other values by their type. Cells of a table go back through writeAs, which hands a
 * nested table to writeTable again. Nothing is kept between calls: the output collects in the
 * caller's ByteWriter.
 */
#include "net/FieldEncoder.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kestoria {

using platform::Value;

namespace {

// The code of a number by what it holds.
FieldType numberCode(double d) {
    // Int32 is tried first, which leaves UInt32 the range 2147483648 to 4294967295. 4294967296,
    // fractions, NaN and the infinities go out as Float64.
    if (std::isfinite(d) && std::trunc(d) == d) {
        if (d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max()) {
            return FieldType::Int32;
        }
        if (d > 0 && d <= std::numeric_limits<std::uint32_t>::max()) return FieldType::UInt32;
    }
    return FieldType::Float64;
}

// The span borrows the string's memory, so the string has to outlive the write.
std::span<const std::uint8_t> textBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

FieldType FieldEncoder::typeCodeOf(const Value& value) {
    switch (value.type()) {
        case Value::Type::Null: return FieldType::Null;
        case Value::Type::Boolean: return FieldType::Boolean;
        case Value::Type::Int:
        case Value::Type::UInt:
        case Value::Type::Number: return numberCode(value.toNumber());
        case Value::Type::String: return FieldType::Utf8;
        case Value::Type::Bytes: return FieldType::Bytes;
        case Value::Type::Array: return FieldType::Table;
        // Code 0 carries no bytes, so an object reads back as null.
        case Value::Type::Object: return FieldType::Unclassified;
    }
    return FieldType::Unclassified;
}

// The code itself is not written here; the reader needs it from elsewhere, as a table's cells get
// theirs from the column codes.
void FieldEncoder::writeValue(ByteWriter& out, const Value& value) { writeAs(out, typeCodeOf(value), value); }

void FieldEncoder::writeSized(ByteWriter& out, std::span<const std::uint8_t> bytes) {
    out.writeUInt32(static_cast<std::uint32_t>(bytes.size()));
    out.writeBytes(bytes);
}

void FieldEncoder::writeAs(ByteWriter& out, FieldType code, const Value& value) {
    switch (code) {
        case FieldType::Boolean: out.writeUInt8(value.toBoolean() ? 1 : 0); break;
        // The cast keeps the low bits: -1 goes out as 255, which a signed read turns back into -1.
        case FieldType::Int8: out.writeUInt8(static_cast<std::uint8_t>(value.toInt())); break;
        case FieldType::UInt8: out.writeUInt8(static_cast<std::uint8_t>(value.toUInt())); break;
        case FieldType::Int16: out.writeUInt16(static_cast<std::uint16_t>(value.toInt())); break;
        case FieldType::UInt16: out.writeUInt16(static_cast<std::uint16_t>(value.toUInt())); break;
        case FieldType::Int32: out.writeInt32(value.toInt()); break;
        case FieldType::UInt32: out.writeUInt32(value.toUInt()); break;
        case FieldType::Float32: out.writeFloat(static_cast<float>(value.toNumber())); break;
        case FieldType::Float64: out.writeDouble(value.toNumber()); break;
        case FieldType::Ascii:
        case FieldType::Utf8: {
            const std::string text = value.isNull() ? std::string() : value.toString();
            writeSized(out, textBytes(text));
            break;
        }
        case FieldType::Bytes:
            if (value.isBytes()) {
                writeSized(out, value.asBytes());
            } else {
                // A value of another kind still writes a length of 0, since the reader expects a
                // length under this code.
                writeSized(out, {});
            }
            break;
        case FieldType::Table: writeTable(out, value); break;
        default: break;  // the codes without bytes
    }
}

void FieldEncoder::writeTable(ByteWriter& out, const Value& rows) {
    const std::size_t countAt = out.size();
    out.writeUInt32(0);  // byte count of what follows, filled in below
    const std::size_t rowCount = rows.size();
    const Value first = rows[std::size_t{0}];
    // A first row that is not an array gives no columns: the row count is still written, but no
    // cells follow.
    const std::size_t columns = first.isArray() ? first.size() : 0;
    std::vector<FieldType> codes;
    codes.reserve(columns);
    for (std::size_t c = 0; c < columns; ++c) codes.push_back(typeCodeOf(first[c]));
    out.writeUInt32(static_cast<std::uint32_t>(columns));
    out.writeUInt32(static_cast<std::uint32_t>(rowCount));
    for (FieldType code : codes) out.writeUInt8(static_cast<std::uint8_t>(code));
    for (std::size_t r = 0; r < rowCount; ++r) {
        const Value row = rows[r];
        for (std::size_t c = 0; c < columns; ++c) writeAs(out, codes[c], row[c]);
    }
    // The count leaves out its own 4 bytes. One row holding the Int32 5 takes 4 + 4 + 1 + 4 = 13
    // bytes after it.
    out.patchUInt32(countAt, static_cast<std::uint32_t>(out.size() - countAt - 4));
}

}  // namespace kestoria
