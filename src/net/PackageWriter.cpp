/*
 * Turns a package into the bytes of one packet in two passes. write() lays everything out front to
 * back, with zeros where a length or CRC belongs, and seal() then patches those places from the
 * finished bytes. The package is not changed, so the stamps, lengths and CRCs exist only in the
 * returned vector.
 */
#include "net/PackageWriter.h"

#include "net/FieldEncoder.h"
#include "net/PackageLayout.h"

namespace kestoria {

std::vector<std::uint8_t> PackageWriter::write(const SocketEnginePackage& package, std::uint32_t magic,
                                               std::uint32_t version, double nowMs) const {
    const bool answer = package.SendTimeStamp != 0;
    // Fields that are not an array give a packet with a field count of 0.
    const std::size_t fieldCount = package.Fields.isArray() ? package.Fields.size() : 0;

    ByteWriter out;
    out.writeUInt32(magic);
    out.writeUInt32(version);
    out.writeUInt32(0);  // Length
    out.writeUInt32(0);  // BodyHeadCRC32
    // Each command keeps its low 16 bits: 0x10002 goes out as 2.
    out.writeUInt16(static_cast<std::uint16_t>(package.Command1));
    out.writeUInt16(static_cast<std::uint16_t>(package.Command2));
    out.writeUInt32(package.CommandId);
    out.writeDouble(answer ? package.SendTimeStamp : nowMs);
    out.writeDouble(answer ? package.ReceiveTimeStamp : 0);
    out.writeDouble(answer ? nowMs : 0);
    for (int i = 0; i < 3; ++i) out.writeUInt32(0);  // reserved
    out.writeUInt32(0);  // HeadCRC32

    out.writeUInt8(static_cast<std::uint8_t>(package.BodyType));
    out.writeUInt32(0);  // BodyLength
    out.writeUInt32(0);  // BodyDataCRC32
    out.writeUInt32(static_cast<std::uint32_t>(fieldCount));
    for (std::size_t i = 0; i < fieldCount; ++i) {
        out.writeUInt8(static_cast<std::uint8_t>(FieldEncoder::typeCodeOf(package.Fields[i])));
    }
    for (std::size_t i = 0; i < fieldCount; ++i) FieldEncoder::writeValue(out, package.Fields[i]);
    seal(out, fieldCount);
    return out.take();
}

void PackageWriter::seal(ByteWriter& out, std::size_t fieldCount) const {
    // The values follow one code byte per field, so two fields put them at TYPE_CODES + 2.
    // BodyLength counts from here and leaves out the body head and the codes.
    const std::size_t valuesAt = PackageLayout::TYPE_CODES + fieldCount;
    const std::size_t total = out.size();
    out.patchUInt32(PackageLayout::BODY_LENGTH, static_cast<std::uint32_t>(total - valuesAt));
    out.patchUInt32(PackageLayout::BODY_DATA_CRC, crc_.GetCRC32(out.bytes(), static_cast<std::int64_t>(valuesAt)));
    out.patchUInt32(PackageLayout::LENGTH, static_cast<std::uint32_t>(total));
    out.patchUInt32(PackageLayout::BODY_HEAD_CRC,
                    crc_.GetCRC32(out.bytes(), PackageLayout::BODY_TYPE,
                                  static_cast<std::int64_t>(valuesAt - PackageLayout::BODY_TYPE)));
    // The range stops just before HeadCRC32 itself and takes in Length and BodyHeadCRC32, patched
    // above.
    out.patchUInt32(PackageLayout::HEAD_CRC, crc_.GetCRC32(out.bytes(), 0, PackageLayout::HEAD_CRC));
}

}  // namespace kestoria
