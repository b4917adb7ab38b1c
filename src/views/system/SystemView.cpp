#include "views/system/SystemView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

SystemView::SystemView(int tab, std::optional<std::string> url) : url_(std::move(url)) {
    openTabs(ViewSubDataProtocol::Systerm_Sub_View_Data(), tab);
}

SystemView::~SystemView() = default;

}  // namespace kestoria
