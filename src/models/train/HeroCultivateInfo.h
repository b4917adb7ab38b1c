#pragma once

#include "models/train/CultivateMode.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// The power-up state of one hero. Each of the attributes T, Y and Z has a base value, the bonus
// that earlier power-ups added and a rolled bonus waiting to be kept or taken; while any rolled
// bonus is not 0 the power-up tab shows the keep-or-take panel.
class HeroCultivateInfo {
public:
    std::string SoldierLv;
    std::string RetrainLv;
    bool IsRetrain = false;
    std::string OldT;
    std::string OldAttachT;
    bool OldTIsFull = false;
    std::string OldY;
    std::string OldAttachY;
    bool OldYIsFull = false;
    std::string OldZ;
    std::string OldAttachZ;
    bool OldZIsFull = false;
    std::int32_t NewT = 0;
    bool NewTIsFull = false;
    std::int32_t NewY = 0;
    bool NewYIsFull = false;
    std::int32_t NewZ = 0;
    bool NewZIsFull = false;
    std::vector<std::shared_ptr<CultivateMode>> Modes;

    // The power-up state reply (204/5): fields 2 to 19 from SoldierLv to NewZIsFull, and the
    // mode rows of field 20, which replace Modes (emptied even when the field is missing).
    void readPowerUpState(const platform::Value& fields);
};

}  // namespace kestoria
