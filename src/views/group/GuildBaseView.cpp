#include "views/group/GuildBaseView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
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
        if (view.get() == page) return true;
    }
    return false;
}

void GuildBaseView::send(std::uint32_t command, const platform::Value& fields) {
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(Guild::FAMILY, command, fields);
}

bool GuildBaseView::isPlayer(std::string_view name) {
    return !name.empty() && name == ModelLocator::Instance().playerProxy().Nickname;
}

}  // namespace kestoria
