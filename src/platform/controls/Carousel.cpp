#include "platform/controls/Carousel.h"

#include "platform/events/PageChangeEvent.h"
#include "platform/events/TransformGestureEvent.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace platform {

Carousel::Carousel() {
    addEventListener(TransformGestureEvent::GESTURE_SWIPE, this, &Carousel::onSwipe);
}

void Carousel::setGap(double gap) {
    gap_ = gap;
    redraw();
}

void Carousel::setSlide(int durationMs, Easing ease) {
    slideMs_ = std::max(0, durationMs);
    slideEase_ = ease ? ease : Ease::quadOut;
}

bool Carousel::sliding() const { return slide_ && slide_->active(); }

void Carousel::drawList() {
    std::vector<CellSlot> slots;
    for (int i = 0; i < length(); ++i) slots.push_back({i, 0, i, boxWidth(), boxHeight()});
    const auto cells = layoutCells(slots);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->setX(-stripX(slots[k].index));
        cells[k]->setY(0);
    }
    shown_ = std::clamp(shown_, 0, std::max(0, length() - 1));
    const int selected = selectedIndex();
    if (selected >= 0 && selected != shown_) {
        shown_ = selected;
        auto strip = holdOf<Sprite>(&content());
        Tween::killTweensOf(content());
        slide_ = Tween::to(strip, slideMs_, {.to = {{TweenProperty::x(), stripX(shown_)}}, .ease = slideEase_});
    } else if (!sliding()) {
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
