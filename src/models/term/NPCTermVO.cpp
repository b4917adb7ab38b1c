/*
 * Fills one team record from a table row by position, using a single column layout that is built
 * on the first call and reused after it.
 */
#include "models/term/NPCTermVO.h"

#include "utils/RowLayout.h"

namespace kestoria {

void NPCTermVO::parseData(const platform::Value& row) {
    using S = NPCTermVO;
    using L = RowLayout<S>;
    static const L layout{
        L::strict(&S::id_), L::strict(&S::name_), L::strict(&S::nation_), L::strict(&S::group_),     // 0-3
        L::strict(&S::levelLimit_), L::strict(&S::currNum_), L::strict(&S::maxNum_),                 // 4-6
    };
    layout.fill(*this, row);
}

}  // namespace kestoria
