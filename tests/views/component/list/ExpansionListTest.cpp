#include "views/component/list/ExpansionList.h"

#include "platform/events/MouseEvent.h"
#include "support/ControlEvents.h"
#include "support/ListRows.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using kestoria::ExpansionList;

namespace {

using testsupport::labelledRows;

// Ten rows of 72 opening to 362 (div 290), four rows tall: a scroll range of 432, 722 with a
// row open. The line step is the ready-made list's own.
class ExpansionListTest : public testsupport::StageTest {
protected:
    ExpansionListTest() {
        list->setRowHeight(72);
        list->setMaxRowHeight(362);
        list->setSize(300, 288);
        list->setDataProvider(labelledRows(10));
        list->setX(100);
        list->setY(100);
        stage->addChild(list);
    }

    // Settles a flick, if one runs.
    void settle() { advance(ExpansionList::FLICK_MS + 100); }

    std::shared_ptr<ExpansionList> list = std::make_shared<ExpansionList>();
};

}  // namespace

TEST_F(ExpansionListTest, AnOpenedRowPushesTheRowsAfterItDown) {
    EXPECT_EQ(list->div(), 290);
    EXPECT_EQ(list->contentHeight(), 720);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 432);
    list->setSelectedIndex(2);
    EXPECT_EQ(list->contentHeight(), 1010);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 722);
    std::vector<double> ys;
    for (int i = 0; i < 5; ++i) ys.push_back(list->cellAt(i)->y());
    EXPECT_EQ(ys, (std::vector<double>{0, 72, 144, 216 + 290, 288 + 290}));
    EXPECT_TRUE(list->cellAt(2)->selected());

    // div is fixed when maxRowHeight is set.
    list->setRowHeight(60);
    EXPECT_EQ(list->div(), 290);
}

TEST_F(ExpansionListTest, ATapAnywhereInTheBoxReachesTheList) {
    list->setDataProvider(labelledRows(2));  // rows end at 144 of 288
    int presses = 0;
    struct Counter : platform::Lifetime {
        int* n;
        void on() { ++*n; }
    } counter;
    counter.n = &presses;
    list->addEventListener(platform::MouseEvent::MOUSE_DOWN, &counter, &Counter::on);
    ui.tapAt({250, 350});
    EXPECT_EQ(presses, 1);
}

TEST_F(ExpansionListTest, DraggingMovesTheScrollRangeByTheContentHeight) {
    list->setSelectable(false);  // a release on a row would open it and change the range
    // 120 of 720 pixels up is a sixth of the content: a sixth of the range, 72.
    ui.drag(*list, 0, -120, 4, 200);
    EXPECT_EQ(list->verticalScrollPosition(), 72);
    EXPECT_FALSE(list->flicking());
    ui.drag(*list, 0, 60, 2, 300);
    EXPECT_EQ(list->verticalScrollPosition(), 36);
    ui.drag(*list, 0, 140, 2, 300);  // kept within the range
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    // Moves off the list are not followed: the finger leaves it at y 100, 144 above the centre.
    ui.drag(*list, 0, -288, 2, 300);
    EXPECT_EQ(list->verticalScrollPosition(), 144.0 / 720 * 432);
}

TEST_F(ExpansionListTest, AQuickReleaseAfterAMoveFlicks) {
    const double step = list->verticalLineScrollSize();
    struct Case {
        std::string name;
        double dy;
        int msPerStep;  // four moves
        double flick;   // the slide after the release, in line steps
    };
    const std::vector<Case> cases = {
        {"up, released after 200 ms: 50 x (1 - 200 / 500) steps on", -40, 50, 30},
        {"down, released after 200 ms: as far back", 40, 50, -30},
        {"released after 500 ms: no flick", -40, 125, 0},
        {"a tap: no flick", 0, 0, 0},
    };
    for (const Case& c : cases) {
        list->setVerticalScrollPosition(200);
        if (c.dy == 0) {
            ui.tap(*list);
        } else {
            ui.drag(*list, 0, c.dy, 4, c.msPerStep);
        }
        const double released = list->verticalScrollPosition();
        settle();
        EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), released + c.flick * step) << c.name;
    }
}

TEST_F(ExpansionListTest, AFlickSlidesWithEaseOutAndStopsAtTheEnd) {
    list->setVerticalScrollPosition(400);
    ui.drag(*list, 0, -8, 1, 100);  // 40 steps on from 404.8: far past 432
    const double from = list->verticalScrollPosition();
    advance(250);
    const double half = list->verticalScrollPosition();
    EXPECT_GT(half, from + (432 - from) / 2);  // ease-out: more than half the way at half the time
    settle();
    EXPECT_EQ(list->verticalScrollPosition(), 432);
    EXPECT_FALSE(list->flicking());
}

TEST_F(ExpansionListTest, AFlickEndsAtItsTargetWhenTheListLeavesTheStage) {
    ui.drag(*list, 0, -40, 4, 50);
    ASSERT_TRUE(list->flicking());
    stage->removeChild(list.get());
    EXPECT_FALSE(list->flicking());
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 24 + 30 * list->verticalLineScrollSize());
}

// Row 1 opened by a tap, then the list dragged by hand, by less than a row, past the open row's
// top and on to the end: at each stop the rows drawn are exactly those that reach into the box,
// each where its place in the content puts it (row 1 362 high, the rows after it 290 lower).
TEST_F(ExpansionListTest, TheOpenRowStaysDrawnInItsPlaceWhileTheListIsDragged) {
    ui.tapAt({250, 100 + 72 + 36});
    ASSERT_TRUE(list->isSelected(1));
    const auto top = [](int row) { return 72.0 * row + (row > 1 ? 290 : 0); };
    const auto bottom = [&](int row) { return top(row) + (row == 1 ? 362 : 72); };
    for (const double fingerUp : {40.0, 200.0, 280.0, 280.0, 280.0}) {
        ui.pressAt({250, 380});
        ui.moveTo({250, 380 - fingerUp / 2});
        ui.moveTo({250, 380 - fingerUp});
        advance(1000);  // a slow release: no flick
        ui.release();
        const double scroll = std::floor(list->verticalScrollPosition());
        std::vector<int> drawn, wanted;
        for (int row = 0; row < 10; ++row) {
            if (top(row) < scroll + 288 && bottom(row) > scroll) wanted.push_back(row);
            const auto cell = list->cellAt(row);
            if (!cell || !cell->visible() || !cell->parent()) continue;
            const double y = cell->localToGlobal({0, 0}).y;
            EXPECT_EQ(y, 100 + top(row) - scroll) << "row " << row << " at " << scroll;
            if (y < 100 + 288 && y + (bottom(row) - top(row)) > 100) drawn.push_back(row);  // in the box
        }
        EXPECT_EQ(drawn, wanted) << "scrolled to " << scroll;
        EXPECT_TRUE(list->isSelected(1));
    }
    EXPECT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}
