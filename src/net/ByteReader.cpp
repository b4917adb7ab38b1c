#include "net/ByteReader.h"

#include "net/PackageError.h"

#include <bit>

namespace kestoria {

const std::uint8_t* ByteReader::take(std::size_t count) {
    if (count > remaining()) throw PackageError("a value runs past the end of its body");
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += count;
    return p;
}

std::uint8_t ByteReader::readUInt8() { return *take(1); }

std::int8_t ByteReader::readInt8() { return static_cast<std::int8_t>(readUInt8()); }

std::uint16_t ByteReader::readUInt16() {
    const std::uint8_t* p = take(2);
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

std::int16_t ByteReader::readInt16() { return static_cast<std::int16_t>(readUInt16()); }

std::uint32_t ByteReader::readUInt32() {
    const std::uint8_t* p = take(4);
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

std::int32_t ByteReader::readInt32() { return static_cast<std::int32_t>(readUInt32()); }

float ByteReader::readFloat() { return std::bit_cast<float>(readUInt32()); }

double ByteReader::readDouble() {
    const std::uint64_t hi = readUInt32();
    const std::uint64_t lo = readUInt32();
    return std::bit_cast<double>(hi << 32 | lo);
}

std::span<const std::uint8_t> ByteReader::readBytes(std::size_t count) { return {take(count), count}; }

}  // namespace kestoria
