#pragma once

#include "platform/controls/SelectableList.h"
#include "platform/tween/Ease.h"

#include <memory>

namespace platform {

class Tween;
class TransformGestureEvent;

// The ready-made carousel: its items side by side in a strip, each the size of the box and
// `gap` apart, one shown at a time, left-aligned. It slides to the selected item, however it
// was selected. A horizontal swipe selects the item after (to the left) or before (to the
// right) the one shown, staying at the ends, raises CHANGE when that changed the selection,
// then PageChangeEvent with -1 (back) or 0 (forward), also at the ends. It can report a
// selection set by code (off unless asked). It makes a cell for every item unless asked to make
// them only for the item it shows and, while it slides, the items it passes (cells of items no
// longer shown are then kept for reuse): for long lists whose cells draw nothing beyond their own.
class Carousel : public SelectableList {
public:
    Carousel();

    [[nodiscard]] double gap() const { return gap_; }
    void setGap(double gap);
    [[nodiscard]] bool cellsForShownOnly() const { return shownOnly_; }
    void setCellsForShownOnly(bool on);
    // The slide to the selected item: 500 ms of quadratic ease-out unless set.
    void setSlide(int durationMs, Easing ease);

    // The item shown, or slid to; 0 without items.
    [[nodiscard]] int shownIndex() const { return shown_; }
    [[nodiscard]] bool sliding() const;

    using SelectableList::reportsCodeSelection;
    using SelectableList::setReportsCodeSelection;

protected:
    void drawList() override;

private:
    void onSwipe(TransformGestureEvent& e);
    [[nodiscard]] double stripX(int index) const { return -index * (boxWidth() + gap_); }

    double gap_ = 0;
    int slideMs_ = 500;
    Easing slideEase_ = Ease::quadOut;
    int shown_ = 0;
    bool shownOnly_ = false;
    std::shared_ptr<Tween> slide_;
};

}  // namespace platform
