/*
 * Tests a list that is scrolled by dragging its rows inside a fixed window. Each test builds rows
 * with init() and setData(), sends presses and moves through the stage, and lets simulated time
 * run until the list rests. How soon the release follows the first move decides whether the list
 * stays put or is flung 300 pixels further, and it then springs back within its bounds. The
 * overlay shows while a drag or glide is under way and is hidden again at rest, when taps select
 * rows once more.
 */
#include "views/component/list/ScrollListComponet.h"

#include "RowSkin.h"
#include "support/StageTest.h"
#include "views/component/list/ItemRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using kestoria::IRender;
using kestoria::ItemRender;
using kestoria::ScrollListComponet;
using platform::Value;

namespace {

struct Changes : platform::Lifetime {
    void onChange() { ++count; }
    int count = 0;
};

Value records(int count) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i) list.push("r" + std::to_string(i));
    return list;
}

// A 100 x 200 window at (100, 100) of the stage, rows of 100 x 50, one across, no gaps.
class ScrollListComponetTest : public testsupport::StageTest {
protected:
    // The row class must be registered before init() is given its name, and the box must be on the
    // stage for the simulated pointer to reach the rows.
    ScrollListComponetTest() {
        listtest::registerRowClass();
        stage->addChild(box);
        list.addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, &changes, &Changes::onChange);
    }

    // vlign is the gap between columns and hspce the gap between rows; each is also the margin
    // before the first cell.
    void make(int rows, int across = 1, int vlign = 0, int hspce = 0) {
        list.init(box, IRender::classOf<ItemRender>(), listtest::ROW_CLASS, across, 0, vlign, hspce);
        list.setData(records(rows));
    }
    // 0 at the top and negative once scrolled: -40 means the rows stand 40 pixels higher.
    [[nodiscard]] double listY() const { return list.listSprite()->y(); }
    // Presses the row's middle and moves by dy in four steps, `msPerStep` apart, then releases.
    void dragRow(int row, double dy, int msPerStep) { ui.drag(*list.seats()[row]->skin(), 0, dy, 4, msPerStep); }
    void settle() { advance(1000); }
    // A row whose middle is inside the window.
    [[nodiscard]] int rowInWindow() const {
        for (std::size_t i = 0; i < list.seats().size(); ++i) {
            // The window covers stage y 100 to 300. With the list at -300, row 5 has its middle at
            // 100 + 275 - 300 = 75 and is skipped, while row 6 is at 125 and is returned.
            const double middle = ui.centreOf(*list.seats()[i]->skin()).y;
            if (middle > 100 && middle < 300) return static_cast<int>(i);
        }
        throw std::runtime_error("no row in the window");
    }

    std::shared_ptr<platform::Sprite> box = testsupport::box("box", 100, 100, 100, 200);
    ScrollListComponet list;
    Changes changes;
};

}  // namespace

TEST_F(ScrollListComponetTest, FiveRecordsTwoAcrossBuildSixCellsTheLastHidden) {
    // Five records at two across need three rows, hence six cells. Columns start at x 3 and 106,
    // rows at y 4, 58 and 112. The second column lies beyond the 100-wide window, as cells keep
    // their own width here.
    list.init(box, IRender::classOf<ItemRender>(), listtest::ROW_CLASS, 2, 0, 3, 4);
    list.setData(records(5));
    ASSERT_EQ(list.seats().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const auto& cell = *list.seats()[i]->skin();
        EXPECT_EQ(cell.x(), 3 + 103 * (i % 2)) << i;
        EXPECT_EQ(cell.y(), 4 + 54 * (i / 2)) << i;
        EXPECT_EQ(cell.visible(), i < 5) << i;
    }
    EXPECT_EQ(list.seats()[4]->label(), "r4");
    EXPECT_EQ(list.width, 100) << "the window takes the container's size";
    EXPECT_EQ(list.height, 200);
    EXPECT_EQ(list.listHeight(), 3 * 50 + 2 * 4 + 2 * 3) << "the rows, plus twice the gap across";
    EXPECT_EQ(list.listSprite()->mask(), box->getChildAt(1));
    EXPECT_FALSE(list.overlay()->visible());
}

TEST_F(ScrollListComponetTest, AQuickReleaseFlicksThreeHundredPixelsOnAndTheListSpringsBackWithinItsBounds) {
    // The bottom is 200 - 500 = -300. A release after 3 x 50 = 150 ms flings: -40 - 300 = -340,
    // which springs back to -300. After 3 x 84 = 252 ms it does not, so -40 stands. In the last
    // case the pointer starts at y 175 and its third move, 168 ms after the first, reaches 62.5.
    // That is above the window, which ends the drag early enough to fling.
    const struct {
        const char* drag;
        double dy;
        int msPerStep;  // the release comes three steps after the first move
        double settled;
    } cases[] = {
        {"up, 150 ms: past the bottom, back to it", -40, 50, -300},
        {"up, 250 ms: stays where it was let go", -40, 84, -40},
        {"down, 150 ms: back to the top", 40, 50, 0},
        {"down, 250 ms: back to the top", 40, 84, 0},
        {"up, 150 ms, a short way: flung to the bottom", -10, 50, -300},
        {"up and off the window 168 ms after the first move: flung", -150, 84, -300},
    };
    make(10);  // 500 high in a window of 200
    for (const auto& c : cases) {
        // New data keeps the scroll position, so this does not return the list to the top; the
        // drag at the end of the loop does that.
        list.setData(records(10));
        dragRow(1, c.dy, c.msPerStep);
        settle();
        EXPECT_EQ(listY(), c.settled) << c.drag;
        EXPECT_FALSE(list.overlay()->visible()) << c.drag;
        EXPECT_EQ(changes.count, 0) << c.drag;
        // Back to the top for the next case: a slow drag down out of the window.
        dragRow(rowInWindow(), 400, 84);
        settle();
        ASSERT_EQ(listY(), 0) << c.drag;
    }
}

TEST_F(ScrollListComponetTest, TheFlickGlidesTheWholeWayBeforeSpringingBack) {
    make(10);
    dragRow(1, -40, 50);
    std::vector<double> ys;
    // 1000 / 30 is cut to 33, so 24 steps cover 792 ms. Sampling along the way is what shows the
    // overshoot to -340, which the resting position alone would hide.
    for (int i = 0; i < 24; ++i) {
        advance(1000 / 30);
        ys.push_back(listY());
    }
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), -340);
    EXPECT_EQ(ys.back(), -300);
}

TEST_F(ScrollListComponetTest, AListShorterThanItsWindowAlwaysReturnsToTheTop) {
    // Three rows are 150 high in a window of 200. Subtracting as for a long list would give a
    // bottom of +50, so short lists need their own rule: they rest at 0 after slow drags as well
    // as flicks.
    make(3);
    for (const double dy : {-60.0, 60.0, -20.0}) {
        for (const int ms : {50, 84}) {
            dragRow(0, dy, ms);
            settle();
            EXPECT_EQ(listY(), 0) << dy << " " << ms;
            EXPECT_FALSE(list.overlay()->visible()) << dy << " " << ms;
        }
    }
}

TEST_F(ScrollListComponetTest, ATapSelectsItsRowWhileATapWithATinyMoveFlicksInstead) {
    make(3);
    ui.tap(*list.seats()[2]->skin());
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(list.currSelectedItem(), list.seats()[2].get());
    EXPECT_TRUE(list.seats()[2]->selected());
    EXPECT_EQ(list.target(), list.seats()[2]->skin());
    EXPECT_EQ(changes.count, 1);

    // Four moves of 0.125 pixels with no time between them. Even so short a move turns the press
    // into a drag, and the instant release makes it a flick, so the row is not selected.
    dragRow(1, 0.5, 0);
    EXPECT_TRUE(list.overlay()->visible()) << "the move made it a flick";
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(changes.count, 1);

    // Row 1 has its middle at y 175 when the list is at the top. The overlay is still showing, and
    // the tap selects nothing until the list has settled.
    ui.tapAt({150, 175});  // on row 1 while the list still glides
    EXPECT_EQ(list.selectedIndex(), 2);
    EXPECT_EQ(changes.count, 1);
    settle();
    ui.tap(*list.seats()[1]->skin());
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_FALSE(list.seats()[2]->selected());
    EXPECT_EQ(changes.count, 2);
}

TEST_F(ScrollListComponetTest, NewDataRebuildsTheRowsDropsTheSelectionAndKeepsThePosition) {
    make(10);
    // Slow enough, at 3 x 84 ms, to leave the list at -40 without a fling.
    dragRow(1, -40, 84);
    settle();
    ASSERT_EQ(listY(), -40);
    list.setSelectedIndex(1);
    EXPECT_EQ(changes.count, 1);
    const auto* before = list.seats()[0].get();
    list.setData(records(12));
    EXPECT_EQ(list.seats().size(), 12u);
    EXPECT_NE(list.seats()[0].get(), before);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.currSelectedItem(), nullptr);
    EXPECT_EQ(listY(), -40);
    // Past the 12 rows, so the index becomes -1 and a change is still raised. The total of 2 also
    // shows that setData() dropped the earlier selection silently.
    list.setSelectedIndex(40);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(ScrollListComponetTest, DestroyedMidDragTheListHearsThePointerNoMore) {
    make(10);
    ui.press(*list.seats()[1]->skin());
    ui.moveTo({150, 160});
    ASSERT_TRUE(list.overlay()->visible());
    auto overlay = list.overlay();
    // Held here so that its position can still be read after destroy(). A pointer handler left on
    // the stage could move it during the later move and release.
    auto sprite = list.listSprite();
    list.destroy();
    EXPECT_TRUE(list.seats().empty());
    ui.moveTo({150, 120});
    ui.release();
    settle();
    EXPECT_EQ(sprite->y(), 0);
    EXPECT_EQ(changes.count, 0);
}
