/*
 * Opens the tabs described by the enchant view data during construction, starting on the given
 * one.
 */
#include "views/enchant/EnchantBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

EnchantBaseView::EnchantBaseView(int tab) { openTabs(ViewSubDataProtocol::Enchant_View_Data(), tab); }

EnchantBaseView::~EnchantBaseView() = default;

}  // namespace kestoria
