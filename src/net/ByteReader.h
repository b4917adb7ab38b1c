#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kestoria {

// Reads big-endian numbers and byte runs from a fixed range, moving a read position. Every
// read is checked against the end of the range: one that would pass it throws PackageError
// and moves nothing. The reads are inline: a reply of many cells makes one call per cell.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::uint8_t readUInt8() { return *take(1); }
    [[nodiscard]] std::int8_t readInt8() { return static_cast<std::int8_t>(readUInt8()); }
    [[nodiscard]] std::uint16_t readUInt16() {
        const std::uint8_t* p = take(2);
        return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
    }
    [[nodiscard]] std::int16_t readInt16() { return static_cast<std::int16_t>(readUInt16()); }
    [[nodiscard]] std::uint32_t readUInt32() {
        const std::uint8_t* p = take(4);
        return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
               static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
    }
    [[nodiscard]] std::int32_t readInt32() { return static_cast<std::int32_t>(readUInt32()); }
    [[nodiscard]] float readFloat() { return std::bit_cast<float>(readUInt32()); }
    [[nodiscard]] double readDouble() {
        const std::uint64_t hi = readUInt32();
        const std::uint64_t lo = readUInt32();
        return std::bit_cast<double>(hi << 32 | lo);
    }
    // The next `count` bytes, as a view into the range.
    [[nodiscard]] std::span<const std::uint8_t> readBytes(std::size_t count) { return {take(count), count}; }

    [[nodiscard]] std::size_t position() const { return position_; }
    [[nodiscard]] std::size_t remaining() const { return bytes_.size() - position_; }

private:
    [[nodiscard]] const std::uint8_t* take(std::size_t count) {
        if (count > remaining()) pastTheEnd();
        const std::uint8_t* p = bytes_.data() + position_;
        position_ += count;
        return p;
    }
    [[noreturn]] static void pastTheEnd();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace kestoria
