/*
 * Fills a team from its row when it is constructed.
 */
#include "models/weave/TeamListVo.h"

#include "utils/RowLayout.h"

namespace kestoria {

TeamListVo::TeamListVo(const platform::Value& row) {
    using T = TeamListVo;
    // Built once and shared by later constructions; member order must match the columns.
    static const RowLayout<T> layout{&T::Id_,       &T::createrName_, &T::mineralName_, &T::createrLvl_,
                                     &T::teamLimit_, &T::lvlLimit_,    &T::currNum_,     &T::maxNum_};
    layout.fill(*this, row);
}

}  // namespace kestoria
