#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One power-up mode on offer; its id (a text) is what rolling a power-up sends.
class CultivateMode {
public:
    std::string Id;
    std::string Name;
    std::string CostType;  // cost kind code
    std::int32_t CostValue = 0;

    // A row of power-up modes (204/5 field 20, 303/6 field 3): Id, Name, CostType, CostValue.
    [[nodiscard]] static std::shared_ptr<CultivateMode> fromRow(const platform::Value& row);
};

}  // namespace kestoria
