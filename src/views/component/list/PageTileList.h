#pragma once

#include "platform/controls/TileList.h"
#include "views/component/list/ListSlide.h"

namespace platform {
class TransformGestureEvent;
}

namespace kestoria {

// The list inside the paged item grid: the ready-made tile list turning whole pages (the shown
// columns) on a horizontal swipe or by toPage, with a 500 ms slide. Every page turned raises
// the page-change event (-1 back, 0 forward), also at the first or the last page, where the
// list stays put. A slide still running when the list leaves the stage ends at its page there.
class PageTileList : public platform::TileList {
public:
    static constexpr int SLIDE_MS = ListSlide::DURATION_MS;

    PageTileList();

    // Turns `pages` pages at once: -1 back, 0 forward. Nothing for 0 pages.
    void toPage(int pages, int direction);
    [[nodiscard]] bool sliding() const { return slide_.running(); }

private:
    void onSwipe(platform::TransformGestureEvent& e);
    void slideTo(double position);
    void onLeaveStage() { slide_.finish(); }

    ListSlide slide_;
};

}  // namespace kestoria
