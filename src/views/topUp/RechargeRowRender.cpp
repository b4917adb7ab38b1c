/*
 * Keeps a selected row in its normal look, ignoring status changes until it is deselected.
 */
#include "views/topUp/RechargeRowRender.h"

namespace kestoria {

void RechargeRowRender::setSelected(bool on) {
    ItemRender::setSelected(on);
    // Calls the base version, since the override below would drop the change once the row is
    // selected.
    ItemRender::setCurrStatus(STATUS_NORMAL);
}

void RechargeRowRender::setCurrStatus(int status) {
    if (!selected()) ItemRender::setCurrStatus(status);
}

}  // namespace kestoria
