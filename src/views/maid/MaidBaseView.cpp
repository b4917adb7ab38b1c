#include "views/maid/MaidBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

MaidBaseView::MaidBaseView(int tab) { openTabs(ViewSubDataProtocol::Maid_Sub_view_Data(), tab); }

MaidBaseView::~MaidBaseView() = default;

}  // namespace kestoria
