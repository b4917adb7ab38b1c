#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One training duration on offer; its id is what starting a training sends. The duration is
// kept as the server gives it.
class TrainMode {
public:
    std::int32_t Id = 0;
    std::int32_t TrainTime = 0;
    std::string CostType;  // cost kind code
    std::int32_t CostNum = 0;

    // A row of training durations (204/3 field 14, 204/21 field 3): Id, TrainTime, CostType, CostNum.
    [[nodiscard]] static std::shared_ptr<TrainMode> fromRow(const platform::Value& row);
};

}  // namespace kestoria
