#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One item for sale in the shop; its item code is what a purchase sends.
class ShopEquipInfo : public BasicListInfo {
public:
    std::string equipNmuber;
    std::string equipName;
    std::string equipRate;
    std::string position;
    bool isTempSave = false;
    std::string equipInterduce;
    std::string equipLevelDemand;
    std::int32_t equipLevelENhance = 1;  // the enhance level shown; no reply changes it
    std::string equipMajorAttribute;
    std::int32_t equipMajorAttributeValue = 0;
    std::string equipSubAttribute;
    std::int32_t equipSubAttributeValue = 0;
    std::int32_t equipBuyPrice = 0;

    // A row of the shop list (207/15, field 5), 11 columns from equipNmuber to equipBuyPrice.
    [[nodiscard]] static std::shared_ptr<ShopEquipInfo> fromShopRow(const platform::Value& row);

    [[nodiscard]] std::string get_list_label() override { return equipName; }
    [[nodiscard]] std::string get_good_number() const override { return equipNmuber; }
    [[nodiscard]] std::string get_good_rate() const override { return equipRate; }
};

}  // namespace kestoria
