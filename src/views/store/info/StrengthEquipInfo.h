#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One item on the enhance tab, or one item that a maid may enhance. Its list label is made on
// the first request (the name, and the wearer in parentheses) and kept: later changes of the
// name or the wearer do not change it.
class StrengthEquipInfo : public BasicListInfo {
public:
    std::string equipID;
    std::string equipNmuber;
    std::string equipName;
    std::string equipRate;
    std::string position;
    std::string attachedHero;  // the wearer's name; empty if none
    std::string equipLevelDemand;
    std::int32_t currentStrengthLevel = 0;
    std::string equipMajorAttribute;
    std::int32_t equipMajorAttributeValue = 0;
    std::string equipSubAttribute;
    std::int32_t equipSubAttributeValue = 0;
    std::string nextStrengthCost;
    std::string nextMajorAtrributeValue;
    std::string nextSubAttributeValue;
    std::string degradeBackCoinCount;
    bool isBind = false;
    std::string upBindOverTime;
    bool isTempSave = false;
    bool isEnchant = false;
    std::int32_t enchantClass = 0;
    std::int32_t enchantValue = 0;
    std::string equipBelongTo;  // owner text drawn over the grid cell; empty for none

    // A row of the enhance list (207/20, field 8), 21 columns from equipID to equipBelongTo.
    [[nodiscard]] static std::shared_ptr<StrengthEquipInfo> fromEnhanceRow(const platform::Value& row);
    // A row of the maid's enhance choices (303/12, field 2): equipID, equipNmuber, equipName,
    // equipRate, currentStrengthLevel and the four attribute columns.
    [[nodiscard]] static std::shared_ptr<StrengthEquipInfo> fromMaidRow(const platform::Value& row);

    [[nodiscard]] std::string get_list_label() override;
    [[nodiscard]] std::string get_good_number() const override { return equipNmuber; }
    [[nodiscard]] std::string get_good_rate() const override { return equipRate; }
    [[nodiscard]] std::string goodRate() const { return equipRate; }
    [[nodiscard]] std::string bindLabel() const { return bindCaption(isBind ? 1 : 0); }
};

}  // namespace kestoria
