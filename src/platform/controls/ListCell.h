#pragma once

#include "platform/controls/ListData.h"
#include "platform/controls/ListItem.h"
#include "platform/display/Sprite.h"

namespace platform {

// The contract of a cell of the ready-made lists: a sprite that its list gives the item to show
// (`data`), its list data, whether it is `selected`, and its size (`setSize`), on every layout
// pass. Cells are made by the list's cell factory and reused for other items as the list
// scrolls, so a cell draws everything from what it was last given.
class ListCell : public Sprite {
public:
    [[nodiscard]] const ListItem& data() const { return data_; }
    virtual void setData(const ListItem& item) { data_ = item; }
    [[nodiscard]] const ListData& listData() const { return listData_; }
    virtual void setListData(const ListData& listData) { listData_ = listData; }
    [[nodiscard]] bool selected() const { return selected_; }
    virtual void setSelected(bool on) { selected_ = on; }
    // The box the list gives the cell.
    virtual void setSize(double width, double height) {
        cellWidth_ = width;
        cellHeight_ = height;
    }
    [[nodiscard]] double cellWidth() const { return cellWidth_; }
    [[nodiscard]] double cellHeight() const { return cellHeight_; }

private:
    ListItem data_;
    ListData listData_;
    bool selected_ = false;
    double cellWidth_ = 0;
    double cellHeight_ = 0;
};

}  // namespace platform
