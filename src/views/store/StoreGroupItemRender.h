#pragma once

#include "platform/controls/ListCell.h"
#include "platform/controls/TileList.h"

#include <memory>
#include <vector>

namespace kestoria {

class PropItemListView;

// One page of the carousel grid: a 4 x 4 tile list of item cells over the page's records,
// which run left to right, row by row. Its page number is its index in the carousel. A new
// page of records clears the list's selection and selects the cell the grid remembers for that
// page (on the current page, the grid's remembered cell). A tap on a cell raises ItemClickEvent::ITEM_CLICK on the carousel with
// the record and its index in the whole list.
class StoreGroupItemRender : public platform::ListCell {
public:
    // What the carousel holds for each page: its records.
    using Page = std::vector<platform::ListItem>;

    StoreGroupItemRender();

    void setData(const platform::ListItem& item) override;
    [[nodiscard]] const std::shared_ptr<platform::TileList>& list() const { return list_; }

private:
    void onListChange();
    // The grid that holds the carousel, or null.
    [[nodiscard]] const PropItemListView* grid() const;

    std::shared_ptr<platform::TileList> list_;
};

}  // namespace kestoria
