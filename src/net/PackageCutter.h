#pragma once

#include "net/CRC32.h"
#include "net/PackageLimits.h"
#include "net/SocketEnginePackage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kestoria {

// Cuts the packet at the front of a receive buffer and checks it. Nothing is read until the
// buffer holds 66 bytes or more; the header is then read from the first byte. The caller frames
// the stream: it cuts only a buffer in which the magic occurs (ReceiveBuffer::findMagic), and
// the magic's position and value are not compared. Checks, in this order: the header CRC and
// Length within bounds (at least 77 for typed fields, 65 otherwise, at most the limit) at once;
// then wait for Length bytes; for typed fields Length = 77 + N + BodyLength, the body-head
// and values CRCs (only with fields), and values that stay within the body. A packet of
// another body type is skipped after its header CRC. A cut always spans exactly Length bytes.
class PackageCutter {
public:
    enum class Outcome {
        Wait,     // not enough bytes yet
        Deliver,  // `package` passed every check
        Skip,     // a packet of another body type: drop `length` bytes
        Fail,     // a broken packet: `trace` says why
    };
    struct Cut {
        Outcome outcome = Outcome::Wait;
        std::size_t length = 0;
        std::string trace;
        SocketEnginePackage package;
    };

    PackageCutter(const CRC32& crc, const PackageLimits& limits) : crc_(crc), limits_(limits) {}
    PackageCutter(CRC32&&, const PackageLimits&) = delete;

    [[nodiscard]] Cut cut(std::span<const std::uint8_t> buffer) const;

private:
    // Decodes the values by their codes; throws PackageError on a value past the body.
    void readFields(std::span<const std::uint8_t> values, SocketEnginePackage& package) const;

    const CRC32& crc_;
    PackageLimits limits_;
};

}  // namespace kestoria
