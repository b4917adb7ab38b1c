/*
 * Opens the tabs listed by TopUp_Sub_View_Data at index 0 as soon as it is constructed.
 */
#include "views/topUp/RechargeBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

RechargeBaseView::RechargeBaseView() { openTabs(ViewSubDataProtocol::TopUp_Sub_View_Data(), 0); }

RechargeBaseView::~RechargeBaseView() = default;

}  // namespace kestoria
