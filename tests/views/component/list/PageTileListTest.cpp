/*
 * Tests a tile list that slides sideways by whole pages. A swipe or toPage() raises its page
 * events at once, while the scroll position follows over simulated time, so the tests check events
 * first and positions after settle(). "page0" marks a turn forward and "page-1" a turn back.
 * Positions are kept between 0 and 200, the start of the last page.
 */
#include "views/component/list/PageTileList.h"

#include "platform/events/TransformGestureEvent.h"
#include "support/ControlEvents.h"
#include "support/ListRows.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::PageTileList;
using Seen = std::vector<std::string>;

namespace {

// Three pages of two columns of 50: the pages stand at 0, 100 and 200.
class PageTileListTest : public testsupport::StageTest {
protected:
    PageTileListTest() {
        list->setColumnWidth(50);
        list->setRowHeight(50);
        list->setColumnCount(2);
        list->setDataProvider(testsupport::numberItems(6));
        list->setX(300);
        list->setY(300);
        stage->addChild(list);
    }

    // Waits a little longer than a slide lasts, so the position read afterwards is final.
    void settle() { advance(PageTileList::SLIDE_MS + 100); }

    std::shared_ptr<PageTileList> list = std::make_shared<PageTileList>();
    // Already listening while the constructor body fills the list. The exact event lists in the
    // tests therefore also show that this setup raises no page event.
    testsupport::ControlEvents events{*list};
};

}  // namespace

TEST_F(PageTileListTest, ASwipeTurnsOnePageWithItsEventAtOnce) {
    ui.swipe(*list, -1);
    EXPECT_EQ(events.seen(), (Seen{"page0"}));
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    advance(250);
    EXPECT_GT(list->horizontalScrollPosition(), 50);  // ease-out: past half way at half the time
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 100);
    ui.swipe(*list, 1);
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    EXPECT_EQ(events.seen(), (Seen{"page0", "page-1"}));
}

TEST_F(PageTileListTest, AtAnEndTheEventIsRaisedAndTheListStays) {
    ui.swipe(*list, 1);
    settle();
    EXPECT_EQ(events.seen(), (Seen{"page-1"}));
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    // Jumps straight to the last page. A further swipe forward has nowhere to go, so the position
    // must not pass 200.
    list->setHorizontalScrollPosition(200);
    ui.swipe(*list, -1);
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 200);
}

TEST_F(PageTileListTest, AVerticalSwipeDoesNothing) {
    // Dispatched by hand with offsets of 0 across and 1 down, since the swipe helper used
    // elsewhere takes only a sideways direction.
    platform::TransformGestureEvent swipe(platform::TransformGestureEvent::GESTURE_SWIPE, 0, 1, {}, {});
    list->dispatchEvent(swipe);
    settle();
    EXPECT_TRUE(events.seen().empty());
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
}

TEST_F(PageTileListTest, ToPageTurnsSeveralPagesInOneSlide) {
    // The first argument is a number of pages to turn, not a page index, so 0 starts no slide and
    // raises nothing.
    list->toPage(0, 0);
    EXPECT_FALSE(list->sliding());
    list->toPage(2, 0);
    EXPECT_EQ(events.seen(), (Seen{"page0", "page0"}));
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 200);
    // Five turns back from 200 would end at -300, so the position stops at 0. Events are not cut
    // in the same way: 2 turns before and 5 now make the 7 counted below.
    list->toPage(5, -1);  // kept within range
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    EXPECT_EQ(events.changes(), 0);
    EXPECT_EQ(events.seen().size(), 7u);
}

TEST_F(PageTileListTest, ASlideEndsAtItsPageWhenTheListLeavesTheStage) {
    list->toPage(1, 0);
    advance(100);
    ASSERT_TRUE(list->sliding());
    // Leaving the stage ends the slide by jumping to its target, so the list is never left between
    // two pages.
    stage->removeChild(list.get());
    EXPECT_FALSE(list->sliding());
    EXPECT_EQ(list->horizontalScrollPosition(), 100);
    // Moved off the target on purpose: a slide still running would pull the position back towards
    // 100.
    list->setHorizontalScrollPosition(0);
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);  // nothing of the slide ran afterwards
}
