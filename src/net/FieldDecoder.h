#pragma once

#include "net/ByteReader.h"
#include "net/PackageLimits.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <span>

namespace kestoria {

// Reads the field values of one received packet from its body. One decoder serves one packet:
// it counts the values it makes (fields, rows, cells) against the limit its body's length gives,
// so a table of zero-width cells cannot make millions of nulls, and bounds the nesting of tables.
// A table of more rows than the limits keep is read past and given as null (listCut()). A code
// without a kind (0, 1, 15 and above) reads as null and consumes nothing. Texts of code 11 are
// ASCII: a byte above 127 becomes U+FFFD, so every text stays valid UTF-8.
class FieldDecoder {
public:
    // `bodyBytes`: the length of the packet's values, which bounds how many it may make.
    FieldDecoder(const PackageLimits& limits, std::uint64_t bodyBytes)
        : limits_(limits), maxValues_(limits.valuesFor(bodyBytes)) {}

    // Reads one value of `code` at the reader's position; throws PackageError past the limits.
    [[nodiscard]] platform::Value readValue(ByteReader& in, std::uint8_t code);
    // The values this packet may make.
    [[nodiscard]] std::uint64_t maxValues() const { return maxValues_; }
    // Whether a table too long to keep was read as null.
    [[nodiscard]] bool listCut() const { return listCut_; }

private:
    [[nodiscard]] platform::Value read(ByteReader& in, std::uint8_t code, int depth);
    [[nodiscard]] platform::Value readTable(ByteReader& in, int depth);
    // Reads past the cells of a table, nested ones included, making nothing.
    void skipRows(ByteReader& in, std::span<const std::uint8_t> codes, std::uint32_t rows, int depth);
    // The head of a table: its column codes and its row count, counted against the limits.
    [[nodiscard]] std::span<const std::uint8_t> readHead(ByteReader& in, int depth, std::uint32_t& rows);
    void count(std::uint64_t values);

    PackageLimits limits_;
    std::uint64_t maxValues_;
    std::uint64_t made_ = 0;
    bool listCut_ = false;
};

}  // namespace kestoria
