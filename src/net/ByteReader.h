#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kestoria {

// Reads big-endian numbers and byte runs from a fixed range, moving a read position. Every
// read is checked against the end of the range: one that would pass it throws PackageError
// and moves nothing.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::uint8_t readUInt8();
    [[nodiscard]] std::int8_t readInt8();
    [[nodiscard]] std::uint16_t readUInt16();
    [[nodiscard]] std::int16_t readInt16();
    [[nodiscard]] std::uint32_t readUInt32();
    [[nodiscard]] std::int32_t readInt32();
    [[nodiscard]] float readFloat();
    [[nodiscard]] double readDouble();
    // The next `count` bytes, as a view into the range.
    [[nodiscard]] std::span<const std::uint8_t> readBytes(std::size_t count);

    [[nodiscard]] std::size_t position() const { return position_; }
    [[nodiscard]] std::size_t remaining() const { return bytes_.size() - position_; }

private:
    [[nodiscard]] const std::uint8_t* take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace kestoria
