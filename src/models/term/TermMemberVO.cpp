/*
 * Fills one member from the first four columns of a row, in the order in which the layout lists
 * them.
 */
#include "models/term/TermMemberVO.h"

#include "utils/RowLayout.h"

namespace kestoria {

void TermMemberVO::parseData(const platform::Value& row) {
    using S = TermMemberVO;
    using L = RowLayout<S>;
    static const L layout{L::strict(&S::id_), L::strict(&S::name_), L::strict(&S::level_), L::strict(&S::isFull_)};
    layout.fill(*this, row);
}

}  // namespace kestoria
