#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One of the player's slaves: a player whose city the player holds, with what it has paid.
class BelongInfo {
public:
    std::string heroNumber;  // the slave's id, sent to release it
    std::string heroName;
    std::string city;  // city code; names the city picture
    std::int32_t level = 0;
    std::string heroPlace;  // military rank
    std::string heroCrops;  // guild
    std::string heroLocal;  // location
    double totalUpGold = 0;
    double upGoldTime = 0;  // ms of the last payment; negative when none was made

    // A row of the slave list (209/7 f3), 9 columns in the order above; missing columns stay
    // empty or 0.
    [[nodiscard]] static std::shared_ptr<BelongInfo> fromRow(const platform::Value& row);
};

}  // namespace kestoria
