#pragma once

#include "net/ByteReader.h"
#include "net/PackageLimits.h"
#include "platform/core/Value.h"

#include <cstdint>

namespace kestoria {

// Reads the field values of one received packet from its body. One decoder serves one packet:
// it counts the values it makes (fields, rows, cells) against the limits, so a table of
// zero-width cells cannot make millions of nulls, and bounds the nesting of tables. A code
// without a kind (0, 1, 15 and above) reads as null and consumes nothing. Texts of code 11 are
// ASCII: a byte above 127 becomes U+FFFD, so every text stays valid UTF-8.
class FieldDecoder {
public:
    explicit FieldDecoder(const PackageLimits& limits) : limits_(limits) {}

    // Reads one value of `code` at the reader's position; throws PackageError past the limits.
    [[nodiscard]] platform::Value readValue(ByteReader& in, std::uint8_t code);

private:
    [[nodiscard]] platform::Value read(ByteReader& in, std::uint8_t code, int depth);
    [[nodiscard]] platform::Value readTable(ByteReader& in, int depth);
    void count(std::uint64_t values);

    PackageLimits limits_;
    std::uint64_t made_ = 0;
};

}  // namespace kestoria
