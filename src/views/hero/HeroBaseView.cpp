/*
 * Hands the hero sub-view table and the caller's tab number to openTabs.
 */
#include "views/hero/HeroBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

HeroBaseView::HeroBaseView(int tab) { openTabs(ViewSubDataProtocol::Hero_Sub_View_Data(), tab); }

HeroBaseView::~HeroBaseView() = default;

}  // namespace kestoria
