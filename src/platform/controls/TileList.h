#pragma once

#include "platform/controls/SelectableList.h"

namespace platform {

// The ready-made tile list, scrolling horizontally: a fixed number of rows, and as many columns
// as it needs, L = max(columns shown, ceil(items / rows)). Items run left to right along the
// first row through all L columns, then along the next: item i stands in row floor(i / L) and
// column i mod L. The box is columns shown x column width by rows x row height. It can report
// a selection set by code (off unless asked).
class TileList : public SelectableList {
public:
    TileList();

    [[nodiscard]] double columnWidth() const { return columnWidth_; }
    void setColumnWidth(double width);
    [[nodiscard]] double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    [[nodiscard]] int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    // Columns shown at once.
    [[nodiscard]] int columnCount() const { return columnCount_; }
    void setColumnCount(int columns);
    // Columns laid out: L above.
    [[nodiscard]] int columnsLaidOut() const;

    // Kept within 0 ... maxHorizontalScrollPosition (also when the content shrinks).
    [[nodiscard]] double horizontalScrollPosition() const { return scroll_; }
    void setHorizontalScrollPosition(double position);
    [[nodiscard]] double maxHorizontalScrollPosition() const;

    using SelectableList::reportsCodeSelection;
    using SelectableList::setReportsCodeSelection;

protected:
    void drawList() override;

private:
    void fitToGrid();

    double columnWidth_ = 50;
    double rowHeight_ = 50;
    int rowCount_ = 1;
    int columnCount_ = 1;
    double scroll_ = 0;
};

}  // namespace platform
