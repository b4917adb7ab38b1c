/*
 * Checks how a tile list lays records out in four rows, how far it scrolls sideways, and when a
 * tap raises a change. Records fill a row through all its columns before the next row starts, so
 * the record count sets the number of columns, and that sets the scroll range. Refilling the
 * provider in place must bring both scroll and selection back into line.
 */
#include "platform/controls/TileList.h"

#include "support/ControlEvents.h"
#include "support/ListRows.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::TileList;
using platform::Value;

namespace {

using testsupport::numberItems;

// The item grid's shape: cells 100 x 100, 4 rows, 4 columns shown.
class TileListTest : public testsupport::StageTest {
protected:
    // No size is set: the 400 by 400 view checked later follows from four cells of 100 each way.
    TileListTest() {
        tiles->setColumnWidth(100);
        tiles->setRowHeight(100);
        tiles->setRowCount(4);
        tiles->setColumnCount(4);
        tiles->setX(10);
        tiles->setY(35);
        stage->addChild(tiles);
    }

    std::shared_ptr<TileList> tiles = std::make_shared<TileList>();
    // Dereferences tiles, so it has to be declared after it.
    testsupport::ControlEvents events{*tiles};
};

}  // namespace

TEST_F(TileListTest, RecordsRunAlongEachRowThroughAllColumnsAndBoundTheScroll) {
    struct Case {
        int count;
        int columns;  // L
        double maxScroll;
    };
    // The columns are the count divided by four rows, rounded up, but at least the four shown. So
    // 17 records need 5 columns, and 5 * 100 - 400 leaves 100 to scroll.
    for (const Case c : {Case{0, 4, 0}, Case{5, 4, 0}, Case{16, 4, 0}, Case{17, 5, 100}, Case{20, 5, 100}}) {
        tiles->setDataProvider(numberItems(c.count));
        EXPECT_EQ(tiles->columnsLaidOut(), c.columns) << c.count;
        EXPECT_EQ(tiles->maxHorizontalScrollPosition(), c.maxScroll) << c.count;
        for (int i = 0; i < c.count; ++i) {
            const auto cell = tiles->cellAt(i);
            // With five columns the last one starts at x 400, just past the view, and still must
            // have its cells.
            ASSERT_NE(cell, nullptr) << c.count << " records, record " << i;
            EXPECT_EQ(cell->listData().row, i / c.columns) << c.count << "/" << i;
            EXPECT_EQ(cell->listData().column, i % c.columns) << c.count << "/" << i;
            EXPECT_EQ(cell->x(), 100 * (i % c.columns)) << c.count << "/" << i;
            EXPECT_EQ(cell->y(), 100 * (i / c.columns)) << c.count << "/" << i;
            EXPECT_EQ(cell->data().value().toInt(), i);
        }
    }
    // The last case laid out five columns, but the width still counts only the four shown.
    EXPECT_EQ(tiles->width(), 400);
    EXPECT_EQ(tiles->height(), 400);
}

TEST_F(TileListTest, ScrollingShowsTheLastColumnsAndShrinkingDataShortensTheScroll) {
    tiles->setDataProvider(numberItems(20));
    tiles->setHorizontalScrollPosition(500);
    EXPECT_EQ(tiles->horizontalScrollPosition(), 100);
    // The view shows columns 1 to 4: records 1-4, 6-9, 11-14, 16-19.
    for (int i : {1, 4, 6, 19}) {
        const auto cell = tiles->cellAt(i);
        ASSERT_NE(cell, nullptr) << i;
        // Here the cell's own x already includes the scroll: record 6 is in column 1 and stands at
        // 0, record 19 in column 4 at 300.
        EXPECT_EQ(cell->x(), 100 * (i % 5) - 100) << i;
    }
    // Records 0 and 15 are both in column 0, which the scroll of 100 moves wholly out of view.
    EXPECT_EQ(tiles->cellAt(0), nullptr);
    EXPECT_EQ(tiles->cellAt(15), nullptr);

    // Two records fit the four columns, so the range shrinks to 0 and the old position of 100
    // cannot stay.
    tiles->dataProvider()->removeAll();
    tiles->dataProvider()->addItems({Value(0), Value(1)});
    EXPECT_EQ(tiles->horizontalScrollPosition(), 0);
}

TEST_F(TileListTest, ATapOnTheSelectedCellRaisesNothing) {
    tiles->setDataProvider(numberItems(8));
    ui.tap(*tiles->cellAt(5));
    EXPECT_EQ(tiles->selectedIndex(), 5);
    ui.tap(*tiles->cellAt(5));
    ui.tap(*tiles->cellAt(2));
    // Three taps give two changes: the second one hit the cell that was already selected.
    EXPECT_EQ(events.seen(), (std::vector<std::string>{"change", "change"}));
    EXPECT_TRUE(tiles->cellAt(2)->selected());
    EXPECT_FALSE(tiles->cellAt(5)->selected());
    // Refilling the provider clears the selection.
    tiles->dataProvider()->removeAll();
    tiles->dataProvider()->addItems({Value(0), Value(1), Value(2)});
    EXPECT_EQ(tiles->selectedIndex(), -1);
}
