#include "views/store/StoreGroupItemRender.h"

#include "events/ItemClickEvent.h"
#include "platform/controls/DataProvider.h"
#include "views/store/PropItemListView.h"
#include "views/store/StoreListView.h"

namespace kestoria {

StoreGroupItemRender::StoreGroupItemRender() : list_(std::make_shared<platform::TileList>()) {
    StoreListView::dressGrid(*list_);
    addChild(list_);
    list_->addEventListener(platform::Event::CHANGE, this, &StoreGroupItemRender::onListChange, false, 0, true);
}

void StoreGroupItemRender::setData(const platform::ListItem& item) {
    // The carousel gives every page again on each of its layout passes: only a new page of
    // records is drawn anew, so the page keeps its selection until the next list.
    const bool changed = !(item == data());
    ListCell::setData(item);
    if (!changed) return;
    const auto page = item.record<Page>();
    list_->setDataProvider(std::make_shared<platform::DataProvider>(page ? *page : Page{}));
    const PropItemListView* owner = grid();
    if (!owner) return;
    list_->setReportsRepeatedTaps(owner->picksSelectedCell());
    if (const int cell = owner->selectionOn(listData().index); cell >= 0) list_->setSelectedIndex(cell);
}

void StoreGroupItemRender::onListChange() {
    const auto carousel = listData().owner.lock();
    if (!carousel) return;
    const int index = PropItemListView::PAGE_SIZE * listData().index + list_->selectedIndex();
    carousel->dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, list_->selectedItem(), index));
}

const PropItemListView* StoreGroupItemRender::grid() const {
    const auto carousel = listData().owner.lock();
    return carousel ? dynamic_cast<const PropItemListView*>(carousel->parent()) : nullptr;
}

}  // namespace kestoria
