#pragma once

#include "platform/controls/ListItem.h"
#include "platform/display/Sprite.h"
#include "views/component/IDestroyable.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Carousel;
class PageChangeEvent;
}  // namespace platform

namespace kestoria {

class ItemClickEvent;
class StoreGroupItemRender;
class StorePageStrip;

// The item grid as a carousel of pages of 16 consecutive records, each a 4 x 4 grid, one shown
// at a time and turned by a horizontal swipe, with the page strip. Only the page shown (and those
// a slide passes) has cells, so a long list costs what a short one does. Pages count from 0; the
// current page outlives a new list, brought back into range, and only it gets the remembered
// cell selected. A tap raises ItemClickEvent::ITEM_CLICK with the record and 16 x page + cell.
// Selection set from code raises nothing unless reportsCodeSelection is on, and then only when
// it changes the grid's selection. Its owner calls destroy(), which stops its listening.
class PropItemListView : public platform::Sprite, public IDestroyable {
public:
    static constexpr int PAGE_SIZE = 16;

    PropItemListView();
    ~PropItemListView() override;

    // Shows a copy of the list (the caller's list is left as it is), sorted when its first
    // record is of a class this grid sorts; no list changes nothing. An empty list shows no
    // page.
    void setData(std::optional<std::vector<platform::ListItem>> records);
    // Shows page n / 16 with cell n mod 16 selected, n first brought into the list.
    void setSelectedIndex(int n);
    [[nodiscard]] int currentPage() const { return currentPage_; }
    // The cell selected on the current page by setSelectedIndex, 0 to 15.
    [[nodiscard]] unsigned index() const { return index_; }
    // The cell a page shows selected when it is drawn: the last one selected there since the
    // list came, else none (-1). Only the page shown has cells; a page keeps its selection so.
    [[nodiscard]] int selectionOn(int page) const;
    void destroy() override;

    [[nodiscard]] bool reportsCodeSelection() const { return reportsCode_; }
    // Off by default: screens that rely on a report after giving the remembered index back.
    void setReportsCodeSelection(bool on) { reportsCode_ = on; }
    [[nodiscard]] bool picksSelectedCell() const { return picksSelected_; }
    // Off by default: a tap on the cell already selected is a pick too, on every page.
    void setPicksSelectedCell(bool on);

private:
    void onItemClick(ItemClickEvent& e);
    void onPageChange(platform::PageChangeEvent& e);
    [[nodiscard]] std::shared_ptr<StoreGroupItemRender> pageAt(int page) const;
    void drawStrip();

    std::shared_ptr<platform::Carousel> carousel_;
    std::unique_ptr<StorePageStrip> strip_;
    int count_ = 0;
    int lastPage_ = 0;
    int currentPage_ = 0;
    unsigned index_ = 0;
    // The whole index last selected, by a tap or from code; -1 after a new list.
    int selected_ = -1;
    std::vector<int> pageSelection_;  // by page
    bool reportsCode_ = false;
    bool picksSelected_ = false;
};

}  // namespace kestoria
