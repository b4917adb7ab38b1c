/*
 * Judges the bytes at the front of a receive buffer and, when they hold a whole packet of typed
 * fields, decodes it. No progress is kept between calls: after Wait, the next call parses the
 * header again from the first byte. The checksums over codes and values are compared before
 * FieldDecoder sees them, and a PackageError from decoding becomes a Fail result.
 */
#include "net/PackageCutter.h"

#include "net/ByteReader.h"
#include "net/FieldDecoder.h"
#include "net/PackageError.h"
#include "net/PackageLayout.h"

#include <algorithm>

namespace kestoria {

namespace {

// Starts from a fresh Cut, so length stays 0 and the header fields read so far are dropped.
PackageCutter::Cut failed(std::string trace) {
    PackageCutter::Cut cut;
    cut.outcome = PackageCutter::Outcome::Fail;
    cut.trace = std::move(trace);
    return cut;
}

}  // namespace

PackageCutter::Cut PackageCutter::cut(std::span<const std::uint8_t> buffer) const {
    Cut result;
    // The untouched result means Wait. The header reads below take 65 bytes, so they stay within
    // the buffer.
    if (buffer.size() < PackageLayout::HEADER_THRESHOLD) return result;

    SocketEnginePackage& p = result.package;
    ByteReader head(buffer);
    (void)head.readUInt32();  // the magic: it frames the stream, its value is not compared
    p.Version = head.readUInt32();
    p.Length = head.readUInt32();
    p.BodyHeadCRC32 = head.readUInt32();
    p.Command1 = head.readUInt16();
    p.Command2 = head.readUInt16();
    p.CommandId = head.readUInt32();
    p.SendTimeStamp = head.readDouble();
    p.ReceiveTimeStamp = head.readDouble();
    p.ReturnTimeStamp = head.readDouble();
    (void)head.readBytes(12);  // reserved
    p.HeadCRC32 = head.readUInt32();
    p.BodyType = head.readInt8();

    // The header's CRC covers Length: a header is judged as soon as it is there, so that a
    // corrupt Length never makes the link wait for bytes that will not come.
    if (crc_.GetCRC32(buffer, 0, PackageLayout::HEAD_CRC) != p.HeadCRC32) return failed("crc error 1");
    // The lower bound also makes room for the three body numbers, which end at byte 77.
    const std::size_t least = p.BodyType == 0 ? PackageLayout::TYPE_CODES : PackageLayout::BODY_TYPE + 1;
    if (p.Length < least || p.Length > limits_.maxLength) {
        // The error is built only for its "packet error: " prefix and is not thrown.
        return failed(PackageError("length " + std::to_string(p.Length) + " out of bounds").what());
    }
    if (buffer.size() < p.Length) return result;
    const auto packet = buffer.first(p.Length);

    result.length = p.Length;
    if (p.BodyType != 0) {
        result.outcome = Outcome::Skip;
        return result;
    }
    ByteReader body(packet.subspan(PackageLayout::BODY_LENGTH));
    p.BodyLength = body.readUInt32();
    p.BodyDataCRC32 = body.readUInt32();
    p.FieldCount = body.readUInt32();
    // Summed in 64 bits: with Length 100, FieldCount 4294967295 and BodyLength 24, a 32-bit sum
    // would wrap to exactly 100. Equality also keeps the slices below inside the packet.
    const std::uint64_t expected = std::uint64_t{PackageLayout::TYPE_CODES} + p.FieldCount + p.BodyLength;
    if (expected != p.Length) {
        return failed(PackageError("length " + std::to_string(p.Length) + " does not match " +
                                   std::to_string(p.FieldCount) + " fields and " + std::to_string(p.BodyLength) +
                                   " bytes of values")
                          .what());
    }
    if (p.FieldCount > 0) {
        const std::size_t valuesAt = PackageLayout::TYPE_CODES + p.FieldCount;
        const auto codes = packet.subspan(PackageLayout::TYPE_CODES, p.FieldCount);
        p.FieldTypeArray.assign(codes.begin(), codes.end());
        // With two fields valuesAt is 79, so this covers 15 bytes: the body type, the three
        // numbers and both codes.
        if (crc_.GetCRC32(packet, PackageLayout::BODY_TYPE, static_cast<std::int64_t>(valuesAt - PackageLayout::BODY_TYPE)) !=
            p.BodyHeadCRC32) {
            return failed("crc error 2");
        }
        if (crc_.GetCRC32(packet, static_cast<std::int64_t>(valuesAt), p.BodyLength) != p.BodyDataCRC32) {
            return failed("crc error 3");
        }
        try {
            readFields(packet.subspan(valuesAt), p);
        } catch (const PackageError& e) {
            return failed(e.what());
        }
    }
    result.outcome = Outcome::Deliver;
    return result;
}

void PackageCutter::readFields(std::span<const std::uint8_t> values, SocketEnginePackage& package) const {
    FieldDecoder decoder(limits_, values.size());
    ByteReader in(values);
    auto& fields = package.Fields.asArray();
    // Codes without bytes allow many fields in a small body. For no value bytes the default limits
    // reserve at most 4,096 places, and the decoder throws at the next value.
    fields.reserve(std::min<std::uint64_t>(package.FieldTypeArray.size(), decoder.maxValues()));
    // Values follow each other without separators, so each read must start where the one before it
    // ended.
    for (std::uint8_t code : package.FieldTypeArray) fields.push_back(decoder.readValue(in, code));
    package.ListCut = decoder.listCut();
}

}  // namespace kestoria
