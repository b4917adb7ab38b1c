/*
 * Opens the window's tabs from the same maid tab data at construction and on renewal, and tells
 * whether a page is its own.
 */
#include "views/maid/MaidBaseView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "views/component/IconButton.h"

#include <algorithm>

namespace kestoria {

MaidBaseView::MaidBaseView(int tab) { openTabs(ViewSubDataProtocol::Maid_Sub_view_Data(), tab); }

MaidBaseView::~MaidBaseView() = default;

void MaidBaseView::freshTab(int tab) { openTabs(ViewSubDataProtocol::Maid_Sub_view_Data(), tab); }

bool MaidBaseView::ownsPage(const BaseView* page) const {
    // Compared by address, so another page of the same class does not count.
    return std::any_of(_subViews.begin(), _subViews.end(), [page](const auto& entry) { return entry.second.get() == page; });
}

}  // namespace kestoria
