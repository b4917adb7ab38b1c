/*
 * Puts a list of ten 20-pixel rows in a 60-pixel box on a test stage and checks how taps, the
 * wheel, calls from code and provider edits move its selection, scroll position and cells. The
 * fixture builds the list anew for each test, so each starts unselected at scroll 0. Taps go to
 * the cell that cellAt returns, which is null for a row out of view, so a test taps only rows that
 * are drawn at that moment. Change events gather in a counter that runs on until it is cleared.
 */
#include "platform/controls/List.h"

#include "platform/controls/CellRenderer.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/ControlEvents.h"
#include "support/ListRows.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::List;
using platform::ListCell;
using platform::ListItem;
using platform::Value;

namespace {

using testsupport::labelledRows;

class ListTest : public testsupport::StageTest {
protected:
    ListTest() {
        // The numbers below rest on this box: 60 / 20 gives three rows in view, and ten rows are
        // 200 high, which leaves 200 - 60 = 140 to scroll.
        list->setSize(200, 60);
        list->setRowHeight(20);
        list->setDataProvider(labelledRows(10));
        stage->addChild(list);
    }

    std::shared_ptr<List> list = std::make_shared<List>();
    // Must stay declared after list: members are initialised in declaration order and this one
    // dereferences the pointer.
    testsupport::ControlEvents events{*list};
};

}  // namespace

TEST_F(ListTest, ATapRaisesTheChangeOnlyWhenItChangesTheSelectionExceptWithMultipleSelectionOrRepeatedTaps) {
    struct Case {
        std::string name;
        bool multiple;
        bool repeated;
        std::vector<int> before;  // set by code
        int tap;
        std::vector<int> after;
        bool change;
    };
    const std::vector<Case> cases = {
        {"first tap", false, false, {}, 1, {1}, true},
        {"tap on the selected row", false, false, {1}, 1, {1}, false},
        {"tap on another row", false, false, {1}, 2, {2}, true},
        {"multiple: tap on the selected row selects it again", true, false, {1}, 1, {1}, true},
        {"multiple: a tap selects the row alone", true, false, {0, 2}, 2, {2}, true},
        {"multiple: first tap", true, false, {}, 0, {0}, true},
        {"repeated taps: tap on the selected row reports it again", false, true, {1}, 1, {1}, true},
        {"repeated taps: tap on another row", false, true, {1}, 2, {2}, true},
    };
    for (const Case& c : cases) {
        list->setAllowMultipleSelection(c.multiple);
        list->setReportsRepeatedTaps(c.repeated);
        // Replaces what the case before left selected, so the cases do not lean on each other. The
        // mode is set first because {0, 2} needs multiple selection.
        list->setSelectedIndices(c.before);
        EXPECT_EQ(list->selectedIndices(), c.before) << c.name;
        EXPECT_EQ(events.changes(), 0) << c.name << ": a selection by code raises nothing";
        ui.tap(*list->cellAt(c.tap));
        EXPECT_EQ(list->selectedIndices(), c.after) << c.name;
        EXPECT_EQ(events.changes(), c.change ? 1 : 0) << c.name;
        // The drawn cells must agree with the list's own record; rows 0 to 2 are the ones in view
        // at scroll 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list->cellAt(i)->selected(), list->isSelected(i)) << c.name << i;
        // Each case counts from zero, so a change left here would be charged to the next one.
        events.clear();
    }
    // The last case left row 2 selected with repeated taps reported, so a tap on row 1 would raise
    // a change if the list were still selectable.
    list->setSelectable(false);
    ui.tap(*list->cellAt(1));
    EXPECT_EQ(events.changes(), 0);
}

TEST_F(ListTest, DrawsTheRowsInViewAndKeepsTheScrollPositionInItsRange) {
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 140);
    list->setVerticalScrollPosition(30);
    // Rows 1 to 4 are drawn, the first one 10 pixels out of view.
    EXPECT_EQ(list->cellAt(0), nullptr);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(list->cellAt(i), nullptr) << i;
        // A cell's y is relative to its parent, so both are added to get the place in the box: row
        // 1 stands at -10 and row 4 at 50.
        EXPECT_EQ(list->cellAt(i)->y() + list->cellAt(i)->parent()->y(), 20 * i - 30) << i;
    }
    // Row 5 would start at 20 * 5 - 30 = 70, below the 60-pixel box.
    EXPECT_EQ(list->cellAt(5), nullptr);

    // Positions outside 0 to 140 are pulled to the nearer end, not refused.
    list->setVerticalScrollPosition(1000);
    EXPECT_EQ(list->verticalScrollPosition(), 140);
    list->setVerticalScrollPosition(-5);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    // Starts at the far end so that shrinking data has to pull the position back: four rows leave
    // 80 - 60 = 20, and two rows fit the box and leave 0.
    list->setVerticalScrollPosition(140);
    list->setDataProvider(labelledRows(4));  // the content shrank: 80 high in a 60 box
    EXPECT_EQ(list->verticalScrollPosition(), 20);
    list->setDataProvider(labelledRows(2));
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    EXPECT_EQ(list->width(), 200);
    EXPECT_EQ(list->height(), 60) << "the box, not the rows";
}

TEST_F(ListTest, GivesEachCellItsItemListDataSelectionAndSizeAndKeepsCellsOfItemsStillInView) {
    list->setSelectedIndex(2);
    const auto cell = list->cellAt(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->data(), list->dataProvider()->getItemAt(2));
    EXPECT_EQ(cell->listData().label, "row 2");
    EXPECT_EQ(cell->listData().index, 2);
    EXPECT_EQ(cell->listData().row, 2);
    EXPECT_EQ(cell->listData().owner.lock(), list);
    EXPECT_TRUE(cell->selected());
    EXPECT_EQ(cell->cellWidth(), 200);
    EXPECT_EQ(cell->cellHeight(), 20);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::CellRenderer>(cell)->label()->text(), "row 2");

    // One row further, row 2 is still in view, so the very same cell object must go on serving it.
    list->setVerticalScrollPosition(20);
    EXPECT_EQ(list->cellAt(2), cell);

    // The new function has to relabel cells that are already drawn, with no new data set.
    list->setLabelFunction([](const ListItem& item) { return "#" + item.field("label").toString(); });
    EXPECT_EQ(list->cellAt(2)->listData().label, "#row 2");
}

TEST_F(ListTest, NewDataOrAnEmptiedProviderDeselectsEveryRowWithoutAnEvent) {
    list->setAllowMultipleSelection(true);
    list->setSelectedIndices({1, 3});
    // The new provider holds equal rows, yet the selection goes: it is not carried over by index
    // or by content.
    list->setDataProvider(labelledRows(10));
    EXPECT_TRUE(list->selectedIndices().empty());
    list->setSelectedIndex(4);
    // The provider is emptied in place, so the list has to notice the edit without being given a
    // new provider.
    list->dataProvider()->removeAll();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(list->selectedItem().isNull());
    list->dataProvider()->addItem(Value::object({{"label", "back"}}));
    EXPECT_EQ(list->cellAt(0)->listData().label, "back");
    EXPECT_EQ(events.changes(), 0);
}

TEST_F(ListTest, ACellFactoryMakesTheCells) {
    struct Plain : ListCell {};
    int made = 0;
    list->setCellRenderer([&made] {
        ++made;
        auto cell = std::make_shared<Plain>();
        // The rectangle covers the whole 200 by 20 row, so the tap below lands on something drawn.
        cell->graphics().beginFill(0);
        cell->graphics().drawRect(0, 0, 200, 20);
        return cell;
    });
    EXPECT_EQ(made, 4);  // the rows in view and the one after
    EXPECT_NE(std::dynamic_pointer_cast<Plain>(list->cellAt(0)), nullptr);
    // Rows 3 to 6 are now needed instead of 0 to 3: row 3 stays and the three freed cells take
    // rows 4 to 6.
    list->setVerticalScrollPosition(60);
    EXPECT_EQ(made, 4) << "cells of rows that left the view serve the rows that came in";
    // This cell was made for another row, so the tap shows that a reused cell selects the row it
    // now stands for.
    ui.tap(*list->cellAt(4));
    EXPECT_EQ(list->selectedIndex(), 4);
}

TEST_F(ListTest, TheWheelScrollsByTheLineStepWithinTheRange) {
    // Taken once and kept, so the pointer stays at one place on the stage while the rows move
    // under it.
    const auto over = ui.centreOf(*list->cellAt(1));
    stage->pointerWheel(over, -3);  // towards the user: down the list
    // Three notches at the default step of 4 make 12; with a step of 10 they add 30 to reach 42.
    // The large turns then stop at the ends, 140 and 0.
    EXPECT_EQ(list->verticalScrollPosition(), 12);
    list->setVerticalLineScrollSize(10);
    stage->pointerWheel(over, -3);
    EXPECT_EQ(list->verticalScrollPosition(), 42);
    stage->pointerWheel(over, -30);
    EXPECT_EQ(list->verticalScrollPosition(), 140);
    stage->pointerWheel(over, 100);
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}
