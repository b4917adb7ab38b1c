#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace kestoria {

// The NPC group that a team lobby fights (202/19). The lobby keeps one record for the whole run
// and every reply refills it in place, so a screen holding it sees the latest group. Read
// strictly: a value of another kind, or a position the reply lacks, reads as no text, 0 or false.
class NPCGroupInfoVO {
public:
    // Positions 0 to 10 of the list; every member is replaced, also by a shorter list.
    void parseData(const platform::Value& list);

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // "lowest~highest" players; the part after "~" is also the team size.
    [[nodiscard]] const std::string& recommendNum() const { return recommendNum_; }
    [[nodiscard]] std::int32_t baseRank() const { return baseRank_; }
    [[nodiscard]] std::int32_t armyNum() const { return armyNum_; }
    [[nodiscard]] std::int32_t maxWinNum() const { return maxWinNum_; }
    [[nodiscard]] const std::string& dropItem() const { return dropItem_; }
    [[nodiscard]] const std::string& itemType() const { return itemType_; }  // rarity code of the drop
    [[nodiscard]] std::int32_t dropProbability() const { return dropProbability_; }
    [[nodiscard]] std::int32_t enemyLevel() const { return enemyLevel_; }
    // Team limits allowed: "0" all three kinds, "1" kinds 2 and 3, "2" kind 3 only.
    [[nodiscard]] const std::string& goupLimit() const { return goupLimit_; }

private:
    std::string id_;
    std::string name_;
    std::string recommendNum_;
    std::int32_t baseRank_ = 0;
    std::int32_t armyNum_ = 0;
    std::int32_t maxWinNum_ = 0;
    std::string dropItem_;
    std::string itemType_;
    std::int32_t dropProbability_ = 0;
    std::int32_t enemyLevel_ = 0;
    std::string goupLimit_;
};

}  // namespace kestoria
