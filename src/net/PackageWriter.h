#pragma once

#include "net/ByteWriter.h"
#include "net/CRC32.h"
#include "net/SocketEnginePackage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestoria {

// Lays out a packet for sending: header with zeros for its lengths and CRCs, body head, the
// fields' codes and values; then fills in BodyLength, BodyDataCRC32, Length, BodyHeadCRC32 and
// last HeadCRC32, each CRC once the fields it covers hold their final values.
// A new packet (SendTimeStamp 0) is stamped as sent now; an answer to one of the peer's keeps
// its send and receive stamps and is stamped as returned now.
class PackageWriter {
public:
    explicit PackageWriter(const CRC32& crc) : crc_(crc) {}
    explicit PackageWriter(CRC32&&) = delete;

    [[nodiscard]] std::vector<std::uint8_t> write(const SocketEnginePackage& package, std::uint32_t magic,
                                                  std::uint32_t version, double nowMs) const;
    // The last step of write(): fills in the lengths and CRCs of a laid-out packet with
    // `fieldCount` fields, from the bytes as they stand.
    void seal(ByteWriter& out, std::size_t fieldCount) const;

private:
    const CRC32& crc_;
};

}  // namespace kestoria
