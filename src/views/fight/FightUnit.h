#pragma once

#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// One unit of a battle record, with what the playback keeps of it while it plays: its clip on
// the field, its current troops and morale and the lasting effects on it. Troops are counted in
// 64 bits, without bounds: no sum of the server's values overflows.
struct FightUnit {
    int seat = 0;  // 1 to 18; 10 to 18 are the defender's, drawn mirrored
    std::string name;
    std::string level;
    std::string type;  // names the unit clip
    std::int64_t startTroops = 0;
    std::int64_t fullTroops = 0;
    std::string face;  // the face of the unit's hero; "0" or empty: none

    std::shared_ptr<platform::Sprite> clip;
    std::int64_t troops = 0;
    std::int64_t morale = 0;
    std::vector<std::shared_ptr<platform::DisplayObject>> effects;

    [[nodiscard]] bool defender() const { return seat > 9; }
};

}  // namespace kestoria
