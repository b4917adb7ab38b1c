/*
 * Turns an icon row into a centred display instance, passing null on when there is no row.
 */
#include "views/component/SmallIconSeat.h"

#include "models/protocol/IconProtocol.h"
#include "utils/ObjectUtils.h"

namespace kestoria {

void SmallIconSeat::addIcon(const IconProtocol* row) {
    addDis(row ? ObjectUtils::GetInstanceByClassName(row->iconClassName()) : nullptr, 0, SeatBox::CENTER);
}

}  // namespace kestoria
