/*
 * Opens the window on the army tab data; the base class does the rest.
 */
#include "views/army/ArmyBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

ArmyBaseView::ArmyBaseView(int tab) { openTabs(ViewSubDataProtocol::Army_Sub_View_Data(), tab); }

ArmyBaseView::~ArmyBaseView() = default;

}  // namespace kestoria
