/*
 * Splits numbers into bytes from the highest down, the order ByteReader reads them in. Floats and
 * doubles are written as their raw bit patterns.
 */
#include "net/ByteWriter.h"

#include <bit>

namespace kestoria {

void ByteWriter::writeUInt16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::writeUInt32(std::uint32_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v >> 24));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 16));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::writeFloat(float v) { writeUInt32(std::bit_cast<std::uint32_t>(v)); }

void ByteWriter::writeDouble(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    // The high half goes first, as readDouble takes it first.
    writeUInt32(static_cast<std::uint32_t>(bits >> 32));
    writeUInt32(static_cast<std::uint32_t>(bits));
}

// Overwrites four bytes already written and leaves the size unchanged; at() throws
// std::out_of_range for a position not yet written.
void ByteWriter::patchUInt32(std::size_t offset, std::uint32_t v) {
    bytes_.at(offset) = static_cast<std::uint8_t>(v >> 24);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(v >> 16);
    bytes_.at(offset + 2) = static_cast<std::uint8_t>(v >> 8);
    bytes_.at(offset + 3) = static_cast<std::uint8_t>(v);
}

}  // namespace kestoria
