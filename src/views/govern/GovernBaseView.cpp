/*
 * Constructs the governing window by handing its tab data and the starting tab to openTabs.
 */
#include "views/govern/GovernBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

GovernBaseView::GovernBaseView(int tab) { openTabs(ViewSubDataProtocol::Govern_Sub_View_Data(), tab); }

GovernBaseView::~GovernBaseView() = default;

}  // namespace kestoria
