#pragma once

#include <cstdint>

namespace kestoria {

// Request ids: the CommandId that a request carries and its reply echoes, so that one reply
// operation can tell its senders apart. Two constants share 4; the replies that read the id only
// tell 2 and 3 apart, so the sharing changes nothing.
class CMDProtocol {
public:
    static constexpr std::int32_t CMD_STORAGE_EQUIP_BLIND = 1;   // degrade from the warehouse, enchant, reverse
    static constexpr std::int32_t CMD_STRENGTH_EQUIP_BLIND = 2;  // enhance speed-up
    static constexpr std::int32_t CMD_ACCREDITAIT_ACCRED = 3;    // dispatch (and levy) speed-up
    static constexpr std::int32_t CMD_EXIT_CROPS = 4;
    static constexpr std::int32_t CMD_EXIT_CROPS_MEMBERS = 5;    // the training speed-up sends 5
    static constexpr std::int32_t CMD_TECH_COOLDOWN_END = 4;     // technology and smelting speed-ups
};

}  // namespace kestoria
