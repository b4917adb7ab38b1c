/*
 * Lays the items out in a grid with a fixed number of rows and scrolls it sideways, building cells
 * just for the columns in or next to the visible window. A change of cell size or of a shown count
 * resizes the box, and drawList() then reads the same fields.
 */
#include "platform/controls/TileList.h"

#include <algorithm>
#include <cmath>

namespace platform {

TileList::TileList() { fitToGrid(); }

void TileList::fitToGrid() { setSize(columnWidth_ * columnCount_, rowHeight_ * rowCount_); }

void TileList::setColumnWidth(double width) {
    columnWidth_ = std::max(1.0, width);
    fitToGrid();
}

void TileList::setRowHeight(double height) {
    rowHeight_ = std::max(1.0, height);
    fitToGrid();
}

void TileList::setRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    fitToGrid();
}

void TileList::setColumnCount(int columns) {
    columnCount_ = std::max(1, columns);
    fitToGrid();
}

// Rounds the division up: 7 items in 2 rows give (7 + 1) / 2 = 4 columns. The setters keep the row
// count at 1 or more, so it can divide.
int TileList::columnsLaidOut() const { return std::max(columnCount_, (length() + rowCount_ - 1) / rowCount_); }

double TileList::maxHorizontalScrollPosition() const {
    return std::max(0.0, columnWidth_ * columnsLaidOut() - boxWidth());
}

void TileList::setHorizontalScrollPosition(double position) {
    scroll_ = position;
    redraw();
}

void TileList::drawList() {
    // Clamped here because the item count may have changed since the position was set.
    scroll_ = std::clamp(scroll_, 0.0, maxHorizontalScrollPosition());
    const int columns = columnsLaidOut();
    const int first = static_cast<int>(std::floor(scroll_ / columnWidth_));
    // One column more than fits, since a partly scrolled window touches both edges: at scroll 70
    // with width 50 and 2 columns shown, columns 1 to 3.
    const int end = std::min(columns, first + columnCount_ + 1);
    std::vector<CellSlot> slots;
    for (int row = 0; row < rowCount_; ++row) {
        for (int column = first; column < end; ++column) {
            const int index = row * columns + column;
            if (index < length()) slots.push_back({index, row, column, columnWidth_, rowHeight_});
        }
    }
    const auto cells = layoutCells(slots);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->setX(columnWidth_ * slots[k].column - scroll_);
        cells[k]->setY(rowHeight_ * slots[k].row);
    }
}

}  // namespace platform
