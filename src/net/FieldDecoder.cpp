#include "net/FieldDecoder.h"

#include "net/FieldType.h"
#include "net/PackageError.h"

#include <string>
#include <vector>

namespace kestoria {

using platform::Value;

namespace {

Value text(std::span<const std::uint8_t> bytes) {
    return Value(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Value asciiText(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            out.append("\xEF\xBF\xBD");
        }
    }
    return Value(std::move(out));
}

// Every kind but a table: a leaf, inlined into the loops over fields and cells.
inline Value readScalar(ByteReader& in, std::uint8_t code) {
    switch (static_cast<FieldType>(code)) {
        case FieldType::Boolean: return Value(in.readUInt8() != 0);
        case FieldType::Int8: return Value(static_cast<int>(in.readInt8()));
        case FieldType::UInt8: return Value(static_cast<std::uint32_t>(in.readUInt8()));
        case FieldType::Int16: return Value(static_cast<int>(in.readInt16()));
        case FieldType::UInt16: return Value(static_cast<std::uint32_t>(in.readUInt16()));
        case FieldType::Int32: return Value(static_cast<int>(in.readInt32()));
        case FieldType::UInt32: return Value(in.readUInt32());
        case FieldType::Float32: return Value(static_cast<double>(in.readFloat()));
        case FieldType::Float64: return Value(in.readDouble());
        case FieldType::Ascii: return asciiText(in.readBytes(in.readUInt32()));
        case FieldType::Utf8: return text(in.readBytes(in.readUInt32()));
        case FieldType::Bytes: {
            const auto bytes = in.readBytes(in.readUInt32());
            return Value::bytes(Value::BytesData(bytes.begin(), bytes.end()));
        }
        default: return Value();  // 0, 1 and unknown codes: null, no bytes
    }
}

}  // namespace

void FieldDecoder::count(std::uint64_t values) {
    made_ += values;
    if (made_ > limits_.maxValues) throw PackageError("more than " + std::to_string(limits_.maxValues) + " values");
}

Value FieldDecoder::readValue(ByteReader& in, std::uint8_t code) {
    count(1);
    return read(in, code, 0);
}

Value FieldDecoder::read(ByteReader& in, std::uint8_t code, int depth) {
    return static_cast<FieldType>(code) == FieldType::Table ? readTable(in, depth + 1) : readScalar(in, code);
}

Value FieldDecoder::readTable(ByteReader& in, int depth) {
    if (depth > limits_.maxDepth) {
        throw PackageError("tables nested deeper than " + std::to_string(limits_.maxDepth));
    }
    (void)in.readUInt32();  // the byte count: the cells are read by their codes instead
    const std::uint32_t columns = in.readUInt32();
    const std::uint32_t rows = in.readUInt32();
    const auto codes = in.readBytes(columns);
    // Every row and every cell is a value, zero-width or not: checked before anything is made.
    count(static_cast<std::uint64_t>(rows) * (static_cast<std::uint64_t>(columns) + 1));
    Value::ArrayData table;
    table.reserve(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
        Value::ArrayData row;
        row.reserve(columns);
        for (std::uint8_t code : codes) {
            row.push_back(static_cast<FieldType>(code) == FieldType::Table ? readTable(in, depth + 1)
                                                                              : readScalar(in, code));
        }
        table.emplace_back(std::move(row));
    }
    return Value(std::move(table));
}

}  // namespace kestoria
