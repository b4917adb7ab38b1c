/*
 * Feeds a tile list from one data provider and keeps the page numbers and the strip in step with
 * it. A new list goes through sortRecords() into the provider, then the pages are counted again
 * and the strip redrawn. Selections and swipes come back as events, which onSelect() passes on and
 * onPageChange() counts. The sort reads its keys through a table of item classes that also says
 * which grid sorts which class. destroy() nulls the list, strip and provider, and the guards in
 * the other methods test for that.
 */
#include "views/store/StoreListView.h"

#include "events/ItemClickEvent.h"
#include "platform/controls/DataProvider.h"
#include "platform/core/Value.h"
#include "platform/events/PageChangeEvent.h"
#include "utils/ObjectUtils.h"
#include "views/component/list/PageTileList.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/StorePageStrip.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/store/info/StorageGoodInfo.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/storeItemRenderer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace kestoria {

namespace {

using platform::ListItem;

// The four keys of the equipment order, as a record of an item class carries them.
struct SortKeys {
    bool isTempSave = false;
    std::string equipRate;
    std::string position;
    std::int32_t levelDemand = 0;
};

// Empty when the item gives no record of T, which sends find() on to its next row.
template <class T>
std::optional<SortKeys> keysOf(const ListItem& item) {
    const auto r = item.record<T>();
    if (!r) return std::nullopt;
    // The level becomes a number so that 9 sorts before 10. Position stays text, where "10" comes
    // before "9".
    return SortKeys{r->isTempSave, r->equipRate, r->position, platform::Value(r->equipLevelDemand).toInt()};
}

// The item classes, and which grids sort a list that starts with one of them.
struct SortRow {
    std::optional<SortKeys> (*keys)(const ListItem&);
    bool paged;
    bool carousel;
};

// The market row starts no sort in either grid, so a list that begins with such a record keeps its
// order; the row still lets paiXu() read the keys.
constexpr SortRow SORT_ROWS[] = {
    {&keysOf<StorageGoodInfo>, true, true},
    {&keysOf<ShopEquipInfo>, true, true},
    {&keysOf<StrengthEquipInfo>, true, true},
    {&keysOf<EnchantItemInfo>, true, false},
    {&keysOf<MarketEquipInfo>, false, false},
};

struct Found {
    const SortRow* row = nullptr;
    SortKeys keys;
};

Found find(const ListItem& item) {
    for (const SortRow& row : SORT_ROWS) {
        if (auto keys = row.keys(item)) return {&row, std::move(*keys)};
    }
    // An unlisted class gets a null row and default keys. Inside a list sorted for its first
    // record, it lands after the stored records that have a rate and before the temporary ones.
    return {};
}

// string::compare may return an int of any size. Cutting it to -1, 0 or 1 keeps the negation in
// compareKeys() from overflowing.
int sign(int v) { return (v > 0) - (v < 0); }

int compareKeys(const SortKeys& ka, const SortKeys& kb) {
    if (ka.isTempSave != kb.isTempSave) return ka.isTempSave ? 1 : -1;
    // Negated for descending order: "5" against "3" compares positive, so the result is -1 and "5"
    // comes first.
    if (const int c = ka.equipRate.compare(kb.equipRate)) return -sign(c);
    if (const int c = ka.position.compare(kb.position)) return sign(c);
    if (ka.levelDemand != kb.levelDemand) return ka.levelDemand < kb.levelDemand ? -1 : 1;
    return 0;
}

std::shared_ptr<platform::ListCell> defaultCell() { return std::make_shared<storeItemRenderer>(); }

}  // namespace

StoreListView::StoreListView()
    : list_(std::make_shared<PageTileList>()),
      dp_(std::make_shared<platform::DataProvider>()),
      strip_(StorePageStrip::create()) {
    list_->setX(10);
    list_->setY(35);
    dressGrid(*list_);
    // The list and dp_ share this provider, so setDp() changes the grid by changing dp_ alone.
    list_->setDataProvider(dp_);
    addChild(list_);
    addChild(strip_->skin());
    placeStrip();

    list_->addEventListener(platform::Event::CHANGE, this, &StoreListView::onSelect, false, 0, true);
    list_->addEventListener(platform::PageChangeEvent::PAGE_CHANGE, this, &StoreListView::onPageChange, false, 0, true);
}

StoreListView::~StoreListView() = default;

void StoreListView::setDp(std::vector<ListItem>& records) {
    if (!list_) return;
    if (records.empty()) {
        // Returns before the page count, so currentPage_ is kept for the next list that has
        // records.
        dp_->removeAll();
        strip_->skin()->setVisible(false);
        return;
    }
    strip_->skin()->setVisible(true);
    sortRecords(records, SortingGrid::Paged);
    // The list draws at once, so emptying it would cut its scroll position to 0: the position
    // is given back, within the new list's range.
    const double scroll = list_->horizontalScrollPosition();
    dp_->removeAll();
    dp_->addItems(records);
    list_->setHorizontalScrollPosition(scroll);
    const int perPage = list_->rowCount() * list_->columnCount();
    // Rounds up: 33 records at 16 a page give (33 + 15) / 16 = 3 pages, and a current page of 5
    // then becomes 3.
    pageCount_ = (dp_->length() + perPage - 1) / perPage;
    currentPage_ = std::max(1, std::min(currentPage_, pageCount_));
    drawStrip();
}

void StoreListView::setSelectedIndex(int index) {
    // The empty list must leave here, since std::clamp with an upper bound of -1 under a lower
    // bound of 0 is undefined.
    if (!list_ || dp_->length() == 0) return;
    list_->setSelectedIndex(std::clamp(index, 0, dp_->length() - 1));
}

void StoreListView::setStyle(platform::SelectableList::CellFactory cellClass) {
    if (!list_) return;
    list_->setCellRenderer(cellClass ? std::move(cellClass) : defaultCell);
}

// Rows and columns must be above 0, as setDp() divides by their product. Pages are not counted
// again here, so set the shape before giving the list.
void StoreListView::setSize(double cellWidth, double cellHeight, int rows, int columns) {
    if (!list_) return;
    list_->setColumnWidth(cellWidth);
    list_->setRowHeight(cellHeight);
    list_->setRowCount(rows);
    list_->setColumnCount(columns);
    placeStrip();
}

// Takes y before x. placeStrip() overwrites this place, so call it after setSize().
void StoreListView::setPagePostion(double y, double x) {
    if (!strip_) return;
    strip_->skin()->setY(y);
    strip_->skin()->setX(x);
}

void StoreListView::toPage(int page) {
    if (!list_) return;
    // From page 2, toPage(5) asks for 3 steps forward. currentPage_ is not written here; it moves
    // in onPageChange().
    const int steps = page - currentPage_;
    if (steps > 0) list_->toPage(steps, platform::PageChangeEvent::FORWARD);
    if (steps < 0) list_->toPage(-steps, platform::PageChangeEvent::BACK);
}

void StoreListView::destroy() {
    // list_ also marks the view as destroyed, so a second call stops here.
    if (!list_) return;
    list_->removeEventListener(platform::Event::CHANGE, this, &StoreListView::onSelect);
    list_->removeEventListener(platform::PageChangeEvent::PAGE_CHANGE, this, &StoreListView::onPageChange);
    removeChild(list_.get());
    removeChild(strip_->skin().get());
    strip_->destroy();
    strip_.reset();
    list_.reset();
    dp_.reset();
}

void StoreListView::setReportsCodeSelection(bool on) {
    reportsCode_ = on;
    if (list_) list_->setReportsCodeSelection(on);
}

void StoreListView::setPicksSelectedCell(bool on) {
    picksSelected_ = on;
    if (list_) list_->setReportsRepeatedTaps(on);
}

void StoreListView::onSelect() {
    dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, list_->selectedItem(), list_->selectedIndex()));
}

void StoreListView::onPageChange(platform::PageChangeEvent& e) {
    currentPage_ += e.direction() == platform::PageChangeEvent::BACK ? -1 : 1;
    // Not std::clamp, whose bounds must not cross: before the first list pageCount_ is 0, and this
    // order still gives page 1.
    currentPage_ = std::max(1, std::min(currentPage_, pageCount_));
    drawStrip();
}

// StoreGroupItemRender dresses its pages with this too, so a change here alters both grids.
void StoreListView::dressGrid(platform::TileList& list) {
    list.setName("list");
    list.setColumnWidth(CELL_SIZE);
    list.setRowHeight(CELL_SIZE);
    list.setRowCount(ROWS);
    list.setColumnCount(COLUMNS);
    list.setCellRenderer(defaultCell);
    list.setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
}

void StoreListView::placeStrip() {
    if (!strip_) return;
    // With the list at y 35 and a box 400 high, the strip stands at 35 + 400 + 20 = 455.
    strip_->skin()->setY(list_->y() + list_->boxHeight() + STRIP_GAP);
    strip_->skin()->setX((list_->boxWidth() - strip_->skin()->width()) / 2);
}

// The strip counts from 0: page 2 of 3 is drawn as draw(1, 2).
void StoreListView::drawStrip() { strip_->draw(currentPage_ - 1, pageCount_ - 1); }

int StoreListView::paiXu(const ListItem& a, const ListItem& b) { return compareKeys(find(a).keys, find(b).keys); }

void StoreListView::sortRecords(std::vector<ListItem>& records, SortingGrid grid) {
    if (records.empty()) return;
    const Found first = find(records.front());
    if (!first.row) return;
    // The conditional binds looser than &&, so the rate test applies to the carousel only.
    const bool sorts = grid == SortingGrid::Paged ? first.row->paged : first.row->carousel && !first.keys.equipRate.empty();
    if (!sorts) return;
    // Each record's keys are read once, not at every comparison: a warehouse holds 5,000 slots.
    struct Keyed {
        SortKeys keys;
        ListItem item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    // Braced values are evaluated left to right, so find() reads the record before it is moved
    // away. Keep keys ahead of item in Keyed.
    for (auto& r : records) keyed.push_back({find(r).keys, std::move(r)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return compareKeys(a.keys, b.keys) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].item);
}

}  // namespace kestoria
