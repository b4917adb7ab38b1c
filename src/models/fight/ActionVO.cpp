/*
 * Builds an action from a row through one static layout whose member order is the row's column
 * order.
 */
#include "models/fight/ActionVO.h"

#include "models/fight/ArmyVO.h"
#include "utils/RowLayout.h"

namespace kestoria {

ActionVO::ActionVO(const platform::Value& row) {
    using S = ActionVO;
    static const RowLayout<S> layout{&S::armyId_, &S::unitId_, &S::id_, &S::action_};
    layout.fill(*this, row);
}

bool ActionVO::isAtt() const { return ArmyVO::isAttackingId(armyId_); }

}  // namespace kestoria
