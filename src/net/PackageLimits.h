#pragma once

#include <algorithm>
#include <cstdint>

namespace kestoria {

// Bounds on what a received packet may make the client read and allocate. A packet beyond them
// is a protocol error, so no count taken from the wire drives an allocation unchecked.
//  - maxValues and the values per body byte: cells of codes 0 and 1 carry no bytes, so the values
//    one packet may make (fields, table rows and cells) grow with its body, 4,096 + 8 a byte, up
//    to maxValues; decoding time stays proportional to the bytes received.
//  - maxListRows: no list of the game comes near it (the longest hold a few hundred rows). A
//    longer table is not a protocol error: it reads as null and the packet says so
//    (SocketEnginePackage::ListCut), so that the operation takes its path for a malformed reply
//    and no record is made of its rows.
// Texts a packet brings are bounded where they are read, in characters (16-bit units): a chat
// record's message to ChatLine::MESSAGE_UNITS (500) and its names to ChatLine::NAME_UNITS (64);
// notices, in the alert, the red box and the city marquee, to ReplyNotice::TEXT_UNITS (2,000).
struct PackageLimits {
    std::uint32_t maxLength = 16u * 1024u * 1024u;  // bytes of one packet, header included
    int maxDepth = 32;                              // tables within tables
    std::uint64_t maxValues = 1u << 18;             // values of one packet, whatever its length
    std::uint64_t baseValues = 4096;                // values of one packet, plus valuesPerByte a body byte
    std::uint64_t valuesPerByte = 8;
    std::uint32_t maxListRows = 10000;              // rows of one table that are kept

    // The values a packet whose values take `bodyBytes` may make.
    [[nodiscard]] std::uint64_t valuesFor(std::uint64_t bodyBytes) const {
        return std::min(maxValues, baseValues + valuesPerByte * bodyBytes);
    }
};

}  // namespace kestoria
