#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One item on the enchant or the reverse tab. Unlike the other item records it keeps the
// enchant class as the server's text (shown, then " + " and the bonus) and the bind state as a
// truth value, and spells its item code `equipNumber`.
class EnchantItemInfo : public BasicListInfo {
public:
    std::string equipID;
    std::string equipNumber;
    std::string equipName;
    std::string equipRate;
    std::string position;
    std::string equipMajorAttribute;
    std::int32_t equipMajorAttributeValue = 0;
    std::string equipSubAttribute;
    std::int32_t equipSubAttributeValue = 0;
    std::string enchantClass;
    std::int32_t enchantValue = 0;  // 0: not enchanted
    bool isShard = false;
    std::string equipLevelDemand;
    std::int32_t currentStrengthLevel = 0;
    bool bindState = false;
    bool isTempSave = false;
    bool isFull = false;  // the enchant bonus has reached its cap
    std::int32_t currShard = 0;
    std::int32_t maxShard = 0;

    // A row of the enchant list (207/21, field 5), 18 columns from equipID to maxShard.
    [[nodiscard]] static std::shared_ptr<EnchantItemInfo> fromEnchantRow(const platform::Value& row);
};

}  // namespace kestoria
