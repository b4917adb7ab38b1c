#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kestoria {

// Appends big-endian numbers and byte runs to a growing byte array; patchUInt32 fills in a
// number written earlier as a placeholder (lengths and CRCs known only at the end).
class ByteWriter {
public:
    void writeUInt8(std::uint8_t v) { bytes_.push_back(v); }
    void writeUInt16(std::uint16_t v);
    void writeUInt32(std::uint32_t v);
    void writeInt32(std::int32_t v) { writeUInt32(static_cast<std::uint32_t>(v)); }
    void writeFloat(float v);
    void writeDouble(double v);
    void writeBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void patchUInt32(std::size_t offset, std::uint32_t v);

    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace kestoria
