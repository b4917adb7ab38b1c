#include "views/topUp/RechargeBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"
#include "views/component/list/ExTabBar.h"

namespace kestoria {

RechargeBaseView::RechargeBaseView() {
    setDatas(ViewSubDataProtocol::TopUp_Sub_View_Data());
    tabBar()->setSelectedIndex(0);
}

RechargeBaseView::~RechargeBaseView() = default;

}  // namespace kestoria
