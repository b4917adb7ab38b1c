/*
 * Turns the scroll position into a range of rows, has the base class fill cells for them and then
 * places those. Setters store what they get and redraw; the clamp at the start of drawList also
 * covers a changed box or item count.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <cmath>

namespace platform {

List::List() { addEventListener(MouseEvent::MOUSE_WHEEL, this, &List::onWheel); }

// A positive delta scrolls towards the top: 3 at step 4 takes 12 off the position.
void List::onWheel(MouseEvent& e) { setVerticalScrollPosition(scroll_ - e.delta() * lineScrollSize_); }

void List::setRowHeight(double height) {
    // The height is a divisor in rowCount and firstVisibleRow, so it must not reach zero.
    rowHeight_ = std::max(1.0, height);
    redraw();
}

int List::rowCount() const { return static_cast<int>(std::ceil(boxHeight() / rowHeight_)); }

double List::contentHeight() const { return rowHeight_ * length(); }

double List::maxVerticalScrollPosition() const { return std::max(0.0, contentHeight() - boxHeight()); }

void List::setVerticalScrollPosition(double position) {
    scroll_ = position;
    redraw();
}

void List::clampScroll() { scroll_ = std::clamp(scroll_, 0.0, maxVerticalScrollPosition()); }

int List::firstVisibleRow() const { return static_cast<int>(std::floor(scroll_ / rowHeight_)); }

void List::drawList() {
    clampScroll();
    const int first = firstVisibleRow();
    // One row beyond rowCount, because a partly hidden first row uncovers another at the bottom:
    // box 100, rows of 20 and scroll 30 draw rows 1 to 6.
    const int end = std::min(length(), first + rowCount() + 1);
    std::vector<CellSlot> slots;
    for (int i = first; i < end; ++i) slots.push_back({i, i, 0, boxWidth(), rowHeight_});
    const auto cells = layoutCells(slots);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->setX(0);
        cells[k]->setY(rowHeight_ * static_cast<double>(slots[k].index - first));
    }
    // At scroll 30 with rows of 20, the content moves up by 10.
    content().setY(-std::fmod(std::floor(scroll_), rowHeight_));
}

}  // namespace platform
