/*
 * Turns pages by raising the events first and then starting one slide over the whole distance,
 * whose values come back as scroll positions through the setter given in the constructor.
 */
#include "views/component/list/PageTileList.h"

#include "platform/events/PageChangeEvent.h"
#include "platform/events/TransformGestureEvent.h"

#include <algorithm>

namespace kestoria {

using platform::PageChangeEvent;

PageTileList::PageTileList() : slide_([this](double position) { setHorizontalScrollPosition(position); }) {
    addEventListener(platform::TransformGestureEvent::GESTURE_SWIPE, this, &PageTileList::onSwipe);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &PageTileList::onLeaveStage);
}

void PageTileList::onSwipe(platform::TransformGestureEvent& e) {
    // A swipe to the right turns back, to the left forward.
    if (e.offsetX() == 1) toPage(1, PageChangeEvent::BACK);
    if (e.offsetX() == -1) toPage(1, PageChangeEvent::FORWARD);
}

void PageTileList::toPage(int pages, int direction) {
    if (pages <= 0) return;
    for (int i = 0; i < pages; ++i) dispatchEvent(PageChangeEvent(direction));
    const double page = columnCount() * columnWidth();
    const double step = direction == PageChangeEvent::BACK ? -page : page;
    // The distance counts from where the list stands now, not from the target of a slide still
    // running: with a page 400 wide, a turn forward at 100 aims at 500, unless the end of the list
    // is nearer.
    slideTo(horizontalScrollPosition() + pages * step);
}

void PageTileList::slideTo(double position) {
    const double target = std::clamp(position, 0.0, maxHorizontalScrollPosition());
    slide_.start(horizontalScrollPosition(), target);
}

}  // namespace kestoria
