#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// One guild of the 301/1 guild list: its number, name, faction (-1 none), level, flag level,
// emblem (kept as its asset name), member count and limit, leader, notice and the player's marks.
class CropsInfo : public BasicListInfo {
public:
    static constexpr std::string_view FLAG_PREFIX = "flag_8003_";
    static constexpr std::int32_t TOP_FLAG_LEVEL = 10;

    std::string cropsNumber;
    std::string cropsName;
    std::int32_t cropsCountry = 0;
    std::int32_t cropsLevel = 1;
    std::int32_t cropsPlaceLevel = 0;
    std::string cropsPlaceNum;  // the emblem's asset name
    std::int32_t currentPesonCount = 0;
    std::int32_t totalPesonCount = 0;
    std::string cropsHead;
    std::string cropsLeaveWords;
    bool isMyCrops = false;
    bool isAllowedAdd = false;
    bool isAreadyApply = false;

    // A row of the guild table, columns 0 to 12; a short row keeps the defaults of the rest.
    [[nodiscard]] static std::shared_ptr<CropsInfo> fromRow(const platform::Value& row);
    // The asset name of an emblem id: "emblem_" and the id with its first comma made "_".
    [[nodiscard]] static std::string emblemAsset(std::string_view emblemId);
    void setCropsPlaceNum(std::string_view emblemId) { cropsPlaceNum = emblemAsset(emblemId); }
    [[nodiscard]] std::string geturl() const { return flagUrl(cropsPlaceLevel); }
    // The flag background's asset of a flag level: levels 10 and over show the level-10 flag, 0
    // or less the bare prefix.
    [[nodiscard]] static std::string flagUrl(std::int32_t level);
    [[nodiscard]] std::string get_list_label() override { return cropsName; }
};

}  // namespace kestoria
