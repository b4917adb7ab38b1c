#pragma once

#include "support/ReceivedPacket.h"
#include "support/ScriptPacket.h"

#include "net/CRC32.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <vector>

namespace testsupport {

// Makes the bytes of a scripted packet with the client's own packet writer and field encoder,
// then applies the packet's damage. An answer echoes the request's CommandId and time stamps
// (the writer stamps it as returned now); a push is stamped as sent now. Forced wire codes are
// written in that code's encoding; a hostile table declares its columns and rows and carries no
// cells. All checksums are valid unless a bit flip breaks one.
class PacketForge {
public:
    static constexpr std::uint32_t MAGIC = 1464946264;  // "WQNX"

    // `answering` is the request answered, or null for a push.
    [[nodiscard]] std::vector<std::uint8_t> forge(const ScriptPacket& packet, const ReceivedPacket* answering,
                                                  double nowMs) const;
    // The values the packet carries (server-clock fields resolved), as the log shows them.
    [[nodiscard]] static platform::Value values(const ScriptPacket& packet, double nowMs);

private:
    kestoria::CRC32 crc_;
};

}  // namespace testsupport
