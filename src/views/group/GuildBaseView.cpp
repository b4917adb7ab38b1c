#include "views/group/GuildBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

GuildBaseView::GuildBaseView(int tab) { openTabs(ViewSubDataProtocol::Guild_Sub_View_Data(), tab); }

GuildBaseView::~GuildBaseView() = default;

}  // namespace kestoria
