#pragma once

#include "support/ScriptField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace testsupport {

// A packet the stand-in game server sends, and how it may be damaged on the way.
// Sent in answer to a request it echoes the request's CommandId and time stamps unless `id()`
// fixes one; a push gets id 0 and fresh stamps. `split()` writes it in pieces of the given sizes
// (the rest goes in a last piece), `gapMs` apart on the scheduler's clock. `flipBit()` and
// `badLength()` damage the sealed bytes: a flipped bit breaks a checksum, a bad length is written
// with a header checksum that matches it.
class ScriptPacket {
public:
    struct BitFlip {
        std::size_t offset;
        int bit;
    };

    static constexpr int DEFAULT_GAP_MS = 10;

    ScriptPacket() = default;
    ScriptPacket(std::uint16_t c1, std::uint16_t c2, std::vector<ScriptField> values = {})
        : command1(c1), command2(c2), fields(std::move(values)) {}

    ScriptPacket& id(std::uint32_t commandIdValue) {
        commandId = commandIdValue;
        return *this;
    }
    ScriptPacket& split(std::vector<std::size_t> sizes, int gapMilliseconds = DEFAULT_GAP_MS) {
        pieces = std::move(sizes);
        gapMs = gapMilliseconds;
        return *this;
    }
    ScriptPacket& flipBit(std::size_t offset, int bit) {
        flip = BitFlip{offset, bit};
        return *this;
    }
    ScriptPacket& badLength(std::uint32_t wireLength) {
        length = wireLength;
        return *this;
    }

    std::uint16_t command1 = 0;
    std::uint16_t command2 = 0;
    std::vector<ScriptField> fields;
    std::optional<std::uint32_t> commandId;
    std::vector<std::size_t> pieces;
    int gapMs = DEFAULT_GAP_MS;
    std::optional<BitFlip> flip;
    std::optional<std::uint32_t> length;
};

}  // namespace testsupport
