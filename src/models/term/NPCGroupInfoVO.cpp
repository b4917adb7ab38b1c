#include "models/term/NPCGroupInfoVO.h"

#include "utils/RowLayout.h"

namespace kestoria {

void NPCGroupInfoVO::parseData(const platform::Value& list) {
    using S = NPCGroupInfoVO;
    using L = RowLayout<S>;
    static const L layout{
        L::strict(&S::id_), L::strict(&S::name_), L::strict(&S::recommendNum_),                       // 0-2
        L::strict(&S::baseRank_), L::strict(&S::armyNum_), L::strict(&S::maxWinNum_),                // 3-5
        L::strict(&S::dropItem_), L::strict(&S::itemType_), L::strict(&S::dropProbability_),         // 6-8
        L::strict(&S::enemyLevel_), L::strict(&S::goupLimit_),                                       // 9-10
    };
    // Positions the list lacks read as missing, not as the previous group's values.
    *this = NPCGroupInfoVO();
    layout.fill(*this, list);
}

}  // namespace kestoria
