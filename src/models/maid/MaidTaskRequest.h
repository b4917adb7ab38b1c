#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// The fields of the request that creates a maid task (303/9), one builder per task type: the
// type code, then each key (a code of kind 9004) followed by its value. Whole numbers go out as
// whole numbers and the amounts the player types as the texts of their digits, so each
// builder's parameter types fix the wire codes. Ids go back as the lists gave them.
class MaidTaskRequest {
public:
    // "9003,0001": the answer to the levy event, 1 or 2.
    [[nodiscard]] static platform::Value levyEvent(std::int32_t answer);
    // "9003,0002" and "9003,0008", which carry nothing after the type.
    [[nodiscard]] static platform::Value plain(const std::string& type);
    // "9003,0003": a hero of the 303/6 list asked with [1], and the amount typed.
    [[nodiscard]] static platform::Value heroTask(const std::string& heroId, const std::string& amount);
    // "9003,0004": a building id (column 0 of a 303/5 row, as it arrived) and the amount typed.
    [[nodiscard]] static platform::Value buildingTask(const platform::Value& buildingId, const std::string& amount);
    // "9003,0005": a technology's techNumber and the amount typed.
    [[nodiscard]] static platform::Value researchTask(const std::string& techNumber, const std::string& amount);
    // "9003,0006": an item's equipID and the two amounts typed.
    [[nodiscard]] static platform::Value enhanceTask(const std::string& equipId, const std::string& firstAmount,
                                                     const std::string& secondAmount);
    // "9003,0007": the dispatch kind (1 or 2), the rarities ticked in the three boxes
    // ("7004,0002", then ";7004,0003", then ";7004,0004", each when its box is ticked) and the gold
    // amount typed.
    [[nodiscard]] static platform::Value dispatchTask(std::int32_t kind, bool first, bool second, bool third,
                                                      const std::string& gold);
    // "9003,0009": a hero of the 303/6 list asked with [0], a power-up mode's Id, the amount and
    // the goals for strength, wisdom and intelligence.
    [[nodiscard]] static platform::Value powerUpTask(const std::string& heroId, const std::string& modeId,
                                                     std::int32_t amount, std::int32_t strength, std::int32_t wisdom,
                                                     std::int32_t intelligence);
};

}  // namespace kestoria
