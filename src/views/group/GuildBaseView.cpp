/*
 * Opens the guild tabs through the base window and tells its pages whether they belong to this
 * window and whether a name is the player's.
 */
#include "views/group/GuildBaseView.h"

#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/protocol/ViewSubDataProtocol.h"
#include "net/CommandCodes.h"
#include "views/component/IconButton.h"

namespace kestoria {

using namespace CommandCodes;

GuildBaseView::GuildBaseView(int tab) { openTabs(ViewSubDataProtocol::Guild_Sub_View_Data(), tab); }

GuildBaseView::~GuildBaseView() = default;

void GuildBaseView::freshTab(int tab) { openTabs(ViewSubDataProtocol::Guild_Sub_View_Data(), tab); }

bool GuildBaseView::ownsPage(const BaseView* page) const {
    for (const auto& [index, view] : _subViews) {
        // Compares addresses, so a page of the same type in another window does not count.
        if (view.get() == page) return true;
    }
    return false;
}

bool GuildBaseView::isPlayer(std::string_view name) {
    return !name.empty() && name == ModelLocator::Instance().playerProxy().Nickname;
}

}  // namespace kestoria
