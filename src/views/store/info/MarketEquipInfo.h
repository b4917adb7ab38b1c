#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// One item for sale in the black market, with the units left of those offered. Its rows carry
// no slot: every black-market item stands in the slot BLACK_MARKET_POSITION.
class MarketEquipInfo : public BasicListInfo {
public:
    static constexpr std::string_view BLACK_MARKET_POSITION = "7003,0006";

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
    std::int32_t equipLeftCount = 0;
    std::int32_t equipTotalCount = 0;

    // A row of the black-market list (207/16, field 5), 12 columns from equipNmuber to
    // equipTotalCount; the position is set to BLACK_MARKET_POSITION.
    [[nodiscard]] static std::shared_ptr<MarketEquipInfo> fromMarketRow(const platform::Value& row);

    [[nodiscard]] std::string get_list_label() override { return equipName; }
    [[nodiscard]] std::string get_good_number() const override { return equipNmuber; }
    [[nodiscard]] std::string get_good_rate() const override { return equipRate; }
};

}  // namespace kestoria
