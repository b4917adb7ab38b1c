/*
 * Hands the store's sub-view data and the wanted tab to the inherited openTabs().
 */
#include "views/store/StoreBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

StoreBaseView::StoreBaseView(int tab) { openTabs(ViewSubDataProtocol::Store_Sub_View_Data(), tab); }

StoreBaseView::~StoreBaseView() = default;

}  // namespace kestoria
