/*
 * Sets up its tabs during construction, handing the task sub-view data and the caller's tab to
 * openTabs.
 */
#include "classes/MissonBasicView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

namespace kestoria {

MissonBasicView::MissonBasicView(int tab) { openTabs(ViewSubDataProtocol::Task_Sub_View_Data(), tab); }

MissonBasicView::~MissonBasicView() = default;

}  // namespace kestoria
