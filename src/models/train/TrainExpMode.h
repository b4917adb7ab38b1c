#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One training-experience mode on offer (1 to 6); its id is what changing the mode sends. A
// price of 0 is shown with neither price nor cost icon.
class TrainExpMode {
public:
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t AddedExp = 0;  // experience rate in percent
    std::string CostType;       // cost kind code
    std::int32_t CostNum = 0;

    // A row of experience modes (204/3 field 15): Id, Name, AddedExp, CostType, CostNum.
    [[nodiscard]] static std::shared_ptr<TrainExpMode> fromRow(const platform::Value& row);
};

}  // namespace kestoria
