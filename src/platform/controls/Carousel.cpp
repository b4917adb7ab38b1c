/*
 * Keeps a strip of equally spaced cells positioned so that one item fills the box. A swipe doesn't
 * move the strip itself: it changes the selection, and drawList() notices that the selection
 * differs from the shown index, adopts it and starts the slide. Redraws during a slide lay out
 * cells but leave the strip's position to the tween.
 */
#include "platform/controls/Carousel.h"

#include "platform/events/PageChangeEvent.h"
#include "platform/events/TransformGestureEvent.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace platform {

Carousel::Carousel() {
    addEventListener(TransformGestureEvent::GESTURE_SWIPE, this, &Carousel::onSwipe);
}

void Carousel::setGap(double gap) {
    gap_ = gap;
    redraw();
}

void Carousel::setCellsForShownOnly(bool on) {
    shownOnly_ = on;
    redraw();
}

void Carousel::setSlide(int durationMs, Easing ease) {
    slideMs_ = std::max(0, durationMs);
    slideEase_ = ease ? ease : Ease::quadOut;
}

bool Carousel::sliding() const { return slide_ && slide_->active(); }

void Carousel::drawList() {
    // The list may have shrunk since the last draw: with index 5 shown and 3 items left, this
    // gives 2; with none left, 0.
    shown_ = std::clamp(shown_, 0, std::max(0, length() - 1));
    const int selected = selectedIndex();
    const bool slideStarts = selected >= 0 && selected != shown_;
    if (slideStarts) shown_ = selected;
    // Cells for every item, or only for what the box can show: the item it rests on and, while
    // it slides, every item between where the strip stands and where it goes.
    int first = shownOnly_ ? shown_ : 0;
    int last = shownOnly_ ? shown_ : length() - 1;
    const double pitch = boxWidth() + gap_;
    if (shownOnly_ && (slideStarts || sliding()) && pitch > 0) {
        // Turns the strip's position back into the nearest index: with a box 100 wide and a gap of
        // 10, an x of -250 gives 2, so a slide to item 5 needs cells 2 to 5.
        const int at = std::clamp(static_cast<int>(std::lround(-content().x() / pitch)), 0, std::max(0, length() - 1));
        first = std::min(first, at);
        last = std::max(last, at);
    }
    std::vector<CellSlot> slots;
    for (int i = first; i <= last && i < length(); ++i) slots.push_back({i, 0, i, boxWidth(), boxHeight()});
    const auto cells = layoutCells(slots);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Placed by item index, not by k, since the first slot need not be item 0.
        cells[k]->setX(-stripX(slots[k].index));
        cells[k]->setY(0);
    }
    if (slideStarts) {
        auto strip = holdOf<Sprite>(&content());
        Tween::killTweensOf(content());
        // Once it rests, the items it passed give their cells back.
        slide_ = Tween::to(strip, slideMs_,
                           {.to = {{TweenProperty::x(), stripX(shown_)}},
                            .ease = slideEase_,
                            .onComplete = [weak = std::weak_ptr<Carousel>(holdOf<Carousel>(this))] {
                                // The carousel holds the tween, so a strong pointer here would
                                // make a cycle.
                                if (const auto self = weak.lock()) self->redraw();
                            }});
    } else if (!sliding()) {
        // At rest the strip is set directly, which also realigns it after the box or gap changes
        // size.
        content().setX(stripX(shown_));
    }
}

void Carousel::onSwipe(TransformGestureEvent& e) {
    if (e.offsetX() == 0) return;
    const bool forward = e.offsetX() < 0;
    if (length() > 0) {
        const int target = std::clamp(shown_ + (forward ? 1 : -1), 0, length() - 1);
        selectByUser({target}, false);
    }
    dispatchEvent(PageChangeEvent(forward ? PageChangeEvent::FORWARD : PageChangeEvent::BACK));
}

}  // namespace platform
