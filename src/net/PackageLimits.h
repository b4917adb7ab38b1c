#pragma once

#include <cstdint>

namespace kestoria {

// Bounds on what a received packet may make the client read and allocate. A packet beyond them
// is a protocol error, so no count taken from the wire drives an allocation unchecked.
struct PackageLimits {
    std::uint32_t maxLength = 16u * 1024u * 1024u;  // bytes of one packet, header included
    int maxDepth = 32;                              // tables within tables
    std::uint64_t maxValues = 1u << 18;             // fields, table rows and cells of one packet
};

}  // namespace kestoria
