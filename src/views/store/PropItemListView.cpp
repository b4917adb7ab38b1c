/*
 * Splits a sorted list of records into pages for a carousel and keeps a page strip in step with
 * it. Callers use positions in the whole list; the view turns them into a page and a cell, and
 * reports picks with the whole-list position. setData has to come before setSelectedIndex, which
 * limits its position to the records held. pageSelection_ remembers a cell for each page, since
 * pages not shown have no cells to hold it.
 */
#include "views/store/PropItemListView.h"

#include "events/ItemClickEvent.h"
#include "platform/controls/Carousel.h"
#include "platform/controls/DataProvider.h"
#include "platform/events/PageChangeEvent.h"
#include "utils/ObjectUtils.h"
#include "views/store/StoreGroupItemRender.h"
#include "views/store/StoreListView.h"
#include "views/store/StorePageStrip.h"

#include <algorithm>

namespace kestoria {

using platform::ListItem;
using platform::PageChangeEvent;

PropItemListView::PropItemListView()
    : carousel_(std::make_shared<platform::Carousel>()), strip_(StorePageStrip::create()) {
    carousel_->setName("carousel");
    carousel_->setX(5);
    carousel_->setY(30);
    // The box is one page: the pages beside it neither show, take taps nor widen the grid.
    carousel_->setSize(StoreListView::CELL_SIZE * StoreListView::COLUMNS, StoreListView::CELL_SIZE * StoreListView::ROWS);
    carousel_->setCellRenderer([] { return std::make_shared<StoreGroupItemRender>(); });
    carousel_->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    // The carousel's items are whole pages; picking a record is left to the list inside the page.
    carousel_->setSelectable(false);
    // Up to 313 pages at the storage bound: only the page shown (and those a slide passes) has cells.
    carousel_->setCellsForShownOnly(true);
    addChild(carousel_);

    strip_->skin()->setX(80);
    strip_->skin()->setY(450);
    addChild(strip_->skin());

    carousel_->addEventListener(ItemClickEvent::ITEM_CLICK, this, &PropItemListView::onItemClick, false, 0, true);
    carousel_->addEventListener(PageChangeEvent::PAGE_CHANGE, this, &PropItemListView::onPageChange, false, 0, true);
}

PropItemListView::~PropItemListView() = default;

void PropItemListView::setData(std::optional<std::vector<ListItem>> records) {
    // No value means no change, while an empty vector replaces the grid with one that has no
    // pages.
    if (!records || !carousel_) return;
    // Sorted before the cut into pages, so positions count in display order across the whole grid.
    StoreListView::sortRecords(*records, StoreListView::SortingGrid::Carousel);
    std::vector<ListItem> pages;
    for (auto from = records->begin(); from != records->end();) {
        // The last page takes what is left, which keeps the end iterator within the records.
        const auto to = from + std::min<std::ptrdiff_t>(PAGE_SIZE, records->end() - from);
        pages.emplace_back(std::make_shared<StoreGroupItemRender::Page>(from, to));
        from = to;
    }
    count_ = static_cast<int>(records->size());
    lastPage_ = std::max(0, static_cast<int>(pages.size()) - 1);
    // A shorter list pulls the page back: from page 5, a list of three pages leads to page 2. An
    // empty list gives page 0.
    currentPage_ = std::max(0, std::min(currentPage_, lastPage_));
    // Forgets the position last reported, so setSelectedIndex reports again for the new records
    // even if the number is the same.
    selected_ = -1;
    pageSelection_.assign(pages.size(), -1);
    if (!pageSelection_.empty()) pageSelection_[static_cast<std::size_t>(currentPage_)] = static_cast<int>(index_);
    // A provider of its own for each list: the carousel stays on the page it shows.
    carousel_->setDataProvider(std::make_shared<platform::DataProvider>(std::move(pages)));
    carousel_->setSelectedIndex(currentPage_);
    drawStrip();
}

void PropItemListView::setSelectedIndex(int n) {
    if (!carousel_) return;
    // The upper bound is held at 0 for an empty list, because std::clamp needs low not above high.
    // With 30 records, 45 becomes 29.
    n = std::clamp(n, 0, std::max(0, count_ - 1));
    currentPage_ = n / PAGE_SIZE;
    index_ = static_cast<unsigned>(n % PAGE_SIZE);
    // Stored before the carousel moves, so a page that gets its cells only then can find its
    // selection through selectionOn.
    if (static_cast<std::size_t>(currentPage_) < pageSelection_.size()) {
        pageSelection_[static_cast<std::size_t>(currentPage_)] = static_cast<int>(index_);
    }
    carousel_->setSelectedIndex(currentPage_);
    const auto page = pageAt(currentPage_);
    if (page) page->list()->setSelectedIndex(static_cast<int>(index_));
    drawStrip();
    // Reports only when the page exists, its list accepted the cell and the position differs from
    // the last one. If the page has no cells yet, selected_ stays unchanged, so a later call can
    // still report.
    if (!page || page->list()->selectedIndex() < 0 || n == selected_) return;
    selected_ = n;
    if (reportsCode_) dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, page->list()->selectedItem(), n));
}

void PropItemListView::setPicksSelectedCell(bool on) {
    picksSelected_ = on;
    if (!carousel_) return;
    // Only pages that have cells can be switched here; pageAt gives null for the others. The wish
    // is also kept in picksSelected_.
    for (int p = 0; p < carousel_->length(); ++p) {
        if (const auto page = pageAt(p)) page->list()->setReportsRepeatedTaps(on);
    }
}

void PropItemListView::destroy() {
    // A null carousel marks the view as destroyed: a second call ends here, and setData,
    // setSelectedIndex and setPicksSelectedCell return early too.
    if (!carousel_) return;
    carousel_->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &PropItemListView::onItemClick);
    carousel_->removeEventListener(PageChangeEvent::PAGE_CHANGE, this, &PropItemListView::onPageChange);
    removeChild(carousel_.get());
    removeChild(strip_->skin().get());
    strip_->destroy();
    strip_.reset();
    carousel_.reset();
}

int PropItemListView::selectionOn(int page) const {
    return page >= 0 && static_cast<std::size_t>(page) < pageSelection_.size() ? pageSelection_[static_cast<std::size_t>(page)] : -1;
}

void PropItemListView::onItemClick(ItemClickEvent& e) {
    selected_ = e.getIndex();
    // The event's index counts through the whole grid: PAGE_SIZE + 3 is cell 3 of page 1. The test
    // for a negative index keeps the converted page number from being used.
    if (const auto page = static_cast<std::size_t>(selected_ / PAGE_SIZE); selected_ >= 0 && page < pageSelection_.size()) {
        pageSelection_[page] = selected_ % PAGE_SIZE;
    }
    dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, e.geListInfo(), e.getIndex()));
}

void PropItemListView::onPageChange(PageChangeEvent& e) {
    // Moves one page per event in the given direction, then clamps, so the strip never goes past
    // the first or last page.
    currentPage_ += e.direction() == PageChangeEvent::BACK ? -1 : 1;
    currentPage_ = std::max(0, std::min(currentPage_, lastPage_));
    drawStrip();
}

std::shared_ptr<StoreGroupItemRender> PropItemListView::pageAt(int page) const {
    return std::dynamic_pointer_cast<StoreGroupItemRender>(carousel_->cellAt(page));
}

void PropItemListView::drawStrip() { strip_->draw(currentPage_, lastPage_); }

}  // namespace kestoria
