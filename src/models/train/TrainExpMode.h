#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One training-experience mode on offer (1 to 6); its id is what changing the mode sends. A
// price of 0 is shown with neither price nor cost icon. The screens name a mode by its id, so a
// row whose id is outside 1 to 6 makes no mode.
class TrainExpMode {
public:
    static constexpr std::int32_t FIRST_MODE = 1;
    static constexpr std::int32_t LAST_MODE = 6;

    std::int32_t Id = 0;
    std::string Name;
    std::int32_t AddedExp = 0;  // experience rate in percent
    std::string CostType;       // cost kind code
    std::int32_t CostNum = 0;

    // A row of experience modes (204/3 field 15): Id, Name, AddedExp, CostType, CostNum; none
    // when its id is not a mode.
    [[nodiscard]] static std::shared_ptr<TrainExpMode> fromRow(const platform::Value& row);
};

}  // namespace kestoria
