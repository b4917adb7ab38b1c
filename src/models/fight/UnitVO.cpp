/*
 * Fills a unit from its row through one layout, built at the first construction and then shared.
 */
#include "models/fight/UnitVO.h"

#include "utils/RowLayout.h"

namespace kestoria {

UnitVO::UnitVO(const platform::Value& row) {
    using S = UnitVO;
    using L = RowLayout<S>;
    static const L layout{L::strict(&S::type_), &S::id_, &S::currNum_, &S::maxNum_};
    layout.fill(*this, row);
}

}  // namespace kestoria
