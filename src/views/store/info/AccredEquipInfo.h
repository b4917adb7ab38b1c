#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kestoria {

// What a dispatch brought back, from fields 6 to 16 of the dispatch list (205/10).
class AccredEquipInfo {
public:
    std::string equipNmuber;  // item code "kind,number"
    std::string equipName;
    std::string equipRate;
    std::int32_t equipLevelDemand = 0;
    std::int32_t equipStrengthLevel = 0;
    std::string equipMajorAttribute;
    std::int32_t equipMajorAttributeValue = 0;
    std::string equipSubAttribute;
    std::int32_t equipSubAttributeValue = 0;
    std::int32_t equipPrice = 0;
    std::string equipInterduce;  // empty when the server sent none

    // The find of a dispatch list reply; none when field 6 is empty or null.
    [[nodiscard]] static std::optional<AccredEquipInfo> fromDispatchList(const platform::Value& fields);
};

}  // namespace kestoria
