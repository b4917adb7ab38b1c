#pragma once

#include "platform/controls/SelectableList.h"
#include "platform/events/MouseEvent.h"

namespace platform {

// The ready-made list: one row per item, top to bottom, each `rowHeight` high and as wide as the
// box, scrolled vertically. Its layout pass (drawList) draws only the rows in view; a subclass
// may replace it, and the content height that bounds the scroll position. The wheel scrolls it
// by its line step per line of the turn.
class List : public SelectableList {
public:
    List();

    [[nodiscard]] double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    // Rows that fit the box, a part row counted whole.
    [[nodiscard]] int rowCount() const;

    // Kept within 0 ... maxVerticalScrollPosition (also when the content shrinks).
    [[nodiscard]] double verticalScrollPosition() const { return scroll_; }
    void setVerticalScrollPosition(double position);
    [[nodiscard]] double maxVerticalScrollPosition() const;
    // The step of one line of scrolling.
    [[nodiscard]] double verticalLineScrollSize() const { return lineScrollSize_; }
    void setVerticalLineScrollSize(double step) { lineScrollSize_ = step; }

    // The height of all rows: row height x items unless a subclass says otherwise.
    [[nodiscard]] virtual double contentHeight() const;

protected:
    // Rows from floor(scroll / rowHeight) while they fit, each at rowHeight x its place in view,
    // the whole shifted up by the part of the first row scrolled out.
    void drawList() override;
    [[nodiscard]] int firstVisibleRow() const;
    // Brings the scroll position back into its range.
    void clampScroll();

private:
    void onWheel(MouseEvent& e);

    double rowHeight_ = 20;
    double scroll_ = 0;
    double lineScrollSize_ = 4;
};

}  // namespace platform
