#pragma once

#include "platform/controls/ListItem.h"
#include "platform/controls/SelectableList.h"
#include "platform/display/Sprite.h"
#include "views/component/IDestroyable.h"

#include <memory>
#include <vector>

namespace platform {
class DataProvider;
class PageChangeEvent;
class TileList;
}  // namespace platform

namespace kestoria {

class PageTileList;
class StorePageStrip;

// The paged item grid: a tile list of fixed cells (4 x 4 of 100 x 100 unless set) that turns a
// page on a horizontal swipe, the page strip under it, and ItemClickEvent::ITEM_CLICK with the
// record and its index when the player selects a cell (or taps the selected one, when asked). The tile list fills its rows across all
// its columns, so a page is a set of columns, not consecutive records. Pages count from 1; the
// current page outlives a new list, brought back into range. Selection set from code raises
// nothing unless reportsCodeSelection is on, and then only when it changes the selection.
class StoreListView : public platform::Sprite, public IDestroyable {
public:
    static constexpr int CELL_SIZE = 100;
    static constexpr int ROWS = 4;
    static constexpr int COLUMNS = 4;
    static constexpr double STRIP_GAP = 20;

    // Which grid sorts: the two sort records of different classes.
    enum class SortingGrid { Paged, Carousel };

    StoreListView();
    ~StoreListView() override;

    // Shows a new list, sorted in place first when its first record is of a class this grid
    // sorts, so the caller's list ends in the shown order. An empty list empties the grid and
    // hides the page strip.
    void setDp(std::vector<platform::ListItem>& records);
    // Selects record `index`, brought into the list first; it turns no page. Nothing for an
    // empty list.
    void setSelectedIndex(int index);
    // The cell class of screens with records of their own; null restores the default cell.
    void setStyle(platform::SelectableList::CellFactory cellClass);
    // Cell size and grid shape; the page strip is placed again under the list.
    void setSize(double cellWidth, double cellHeight, int rows, int columns);
    void setPagePostion(double y, double x);
    // Turns from the current page to `page`, one page-change per page, unchecked: the steps
    // bring the current page back into range.
    void toPage(int page);
    [[nodiscard]] int currentPage() const { return currentPage_; }
    void destroy() override;

    [[nodiscard]] bool reportsCodeSelection() const { return reportsCode_; }
    // Off by default: screens that rely on a report after giving the remembered index back.
    void setReportsCodeSelection(bool on);
    [[nodiscard]] bool picksSelectedCell() const { return picksSelected_; }
    // Off by default: a tap on the cell already selected is a pick too, for the item tabs whose
    // highlighted cell stands over an empty card after a list.
    void setPicksSelectedCell(bool on);

    // The equipment order: stored before temporarily stored, rarer before commoner (rates as
    // text), then slot ascending (as text), then the level required ascending (a whole number,
    // 0 when unreadable). Negative when a comes first, 0 when neither does.
    [[nodiscard]] static int paiXu(const platform::ListItem& a, const platform::ListItem& b);
    // Sorts the records in place by paiXu when the first one is of a class the grid sorts (the
    // carousel grid also needs a rate on it). Records equal by paiXu keep their order.
    static void sortRecords(std::vector<platform::ListItem>& records, SortingGrid grid);
    // Names a tile list "list" and gives it the grid's default shape, cells and background.
    static void dressGrid(platform::TileList& list);

private:
    void onSelect();
    void onPageChange(platform::PageChangeEvent& e);
    void placeStrip();
    void drawStrip();

    std::shared_ptr<PageTileList> list_;
    std::shared_ptr<platform::DataProvider> dp_;
    std::unique_ptr<StorePageStrip> strip_;
    int pageCount_ = 0;
    int currentPage_ = 1;
    bool reportsCode_ = false;
    bool picksSelected_ = false;
};

}  // namespace kestoria
