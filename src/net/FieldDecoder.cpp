#include "net/FieldDecoder.h"

#include "net/FieldType.h"
#include "net/PackageError.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

using platform::Value;

namespace {

std::string_view chars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// ASCII text: a byte above 127 becomes U+FFFD. Texts that are plain ASCII, nearly all of them,
// are taken as they are.
std::string asciiText(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            out.append("\xEF\xBF\xBD");
        }
    }
    return out;
}

bool isAscii(std::span<const std::uint8_t> bytes) {
    std::uint8_t any = 0;
    for (std::uint8_t b : bytes) any |= b;
    return any < 0x80;
}

// Every kind but a table, made in place by `make` (a value's constructor arguments in, the
// value made where it is kept): a cell goes straight into its row, with no value in between.
template <class Make>
[[gnu::always_inline]] inline void readScalar(ByteReader& in, std::uint8_t code, Make&& make) {
    switch (static_cast<FieldType>(code)) {
        case FieldType::Boolean: make(in.readUInt8() != 0); return;
        case FieldType::Int8: make(static_cast<int>(in.readInt8())); return;
        case FieldType::UInt8: make(static_cast<std::uint32_t>(in.readUInt8())); return;
        case FieldType::Int16: make(static_cast<int>(in.readInt16())); return;
        case FieldType::UInt16: make(static_cast<std::uint32_t>(in.readUInt16())); return;
        case FieldType::Int32: make(static_cast<int>(in.readInt32())); return;
        case FieldType::UInt32: make(in.readUInt32()); return;
        case FieldType::Float32: make(static_cast<double>(in.readFloat())); return;
        case FieldType::Float64: make(in.readDouble()); return;
        case FieldType::Ascii: {
            const auto bytes = in.readBytes(in.readUInt32());
            if (isAscii(bytes)) make(chars(bytes));
            else make(asciiText(bytes));
            return;
        }
        case FieldType::Utf8: make(chars(in.readBytes(in.readUInt32()))); return;
        case FieldType::Bytes: {
            make(Value::bytes(in.readBytes(in.readUInt32())));
            return;
        }
        default: make(nullptr); return;  // 0, 1 and unknown codes: null, no bytes
    }
}

// Reads past one value of every kind but a table.
void skipScalar(ByteReader& in, std::uint8_t code) {
    switch (static_cast<FieldType>(code)) {
        case FieldType::Ascii:
        case FieldType::Utf8:
        case FieldType::Bytes: (void)in.readBytes(in.readUInt32()); return;
        default: readScalar(in, code, [](auto&&) {}); return;
    }
}

}  // namespace

void FieldDecoder::count(std::uint64_t values) {
    made_ += values;
    if (made_ > maxValues_) throw PackageError("more than " + std::to_string(maxValues_) + " values");
}

Value FieldDecoder::readValue(ByteReader& in, std::uint8_t code) {
    count(1);
    return read(in, code, 0);
}

Value FieldDecoder::read(ByteReader& in, std::uint8_t code, int depth) {
    if (static_cast<FieldType>(code) == FieldType::Table) return readTable(in, depth + 1);
    Value out;
    readScalar(in, code, [&out](auto&& made) { out = Value(std::forward<decltype(made)>(made)); });
    return out;
}

std::span<const std::uint8_t> FieldDecoder::readHead(ByteReader& in, int depth, std::uint32_t& rows) {
    if (depth > limits_.maxDepth) {
        throw PackageError("tables nested deeper than " + std::to_string(limits_.maxDepth));
    }
    (void)in.readUInt32();  // the byte count: the cells are read by their codes instead
    const std::uint32_t columns = in.readUInt32();
    rows = in.readUInt32();
    const auto codes = in.readBytes(columns);
    // Every row and every cell is a value, zero-width or not: checked before anything is made
    // or read past.
    count(static_cast<std::uint64_t>(rows) * (static_cast<std::uint64_t>(columns) + 1));
    return codes;
}

Value FieldDecoder::readTable(ByteReader& in, int depth) {
    std::uint32_t rows = 0;
    const auto codes = readHead(in, depth, rows);
    if (rows > limits_.maxListRows) {
        skipRows(in, codes, rows, depth);
        listCut_ = true;
        return Value();
    }
    const auto columns = static_cast<std::uint32_t>(codes.size());
    // The table and each row are one allocation with their elements.
    Value table = Value::arrayWithRoom(rows);
    auto& tableRows = table.asArray();
    // The cells are read through a copy of the reader, which the stores into the rows cannot
    // change, so that its place stays in a register; a nested table reads from the original.
    ByteReader at = in;
    for (std::uint32_t r = 0; r < rows; ++r) {
        auto& row = tableRows.emplace_back(Value::arrayWithRoom(columns)).asArray();
        const auto make = [&row](auto&& made) { row.emplace_back(std::forward<decltype(made)>(made)); };
        for (std::uint8_t code : codes) {
            if (static_cast<FieldType>(code) != FieldType::Table) {
                readScalar(at, code, make);
                continue;
            }
            in = at;
            row.push_back(readTable(in, depth + 1));
            at = in;
        }
    }
    in = at;
    return table;
}

void FieldDecoder::skipRows(ByteReader& in, std::span<const std::uint8_t> codes, std::uint32_t rows, int depth) {
    for (std::uint32_t r = 0; r < rows; ++r) {
        for (std::uint8_t code : codes) {
            if (static_cast<FieldType>(code) != FieldType::Table) {
                skipScalar(in, code);
                continue;
            }
            std::uint32_t nestedRows = 0;
            const auto nested = readHead(in, depth + 1, nestedRows);
            skipRows(in, nested, nestedRows, depth + 1);
        }
    }
}

}  // namespace kestoria
