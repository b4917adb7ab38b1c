/*
 * Checks a grid that cuts its list into carousel pages of sixteen records. The tests give it a
 * list, then select, swipe or tap, and compare three views of the outcome: the grid's own page and
 * cell, the page the carousel shows, and the arrows and dots of the strip. An index across pages
 * is page * 16 + cell, so 37 is cell 5 of page 2, with pages counted from 0. Raised events gather
 * in one recorder, which tells a pick by tap from a selection by code. A page turn takes time, so
 * the tests settle before they tap a cell on another page.
 */
#include "views/store/PropItemListView.h"

#include "../component/WidgetTest.h"
#include "GridTest.h"
#include "models/train/Technology.h"
#include "platform/controls/Carousel.h"
#include "platform/events/PageChangeEvent.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/StoreGroupItemRender.h"
#include "views/store/info/StorageGoodInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::ItemClickEvent;
using kestoria::PropItemListView;
using kestoria::StorageGoodInfo;
using kestoria::StoreGroupItemRender;
using platform::Carousel;
using platform::ListItem;
using platform::Value;
using Ids = std::vector<int>;
using storetest::rows;
using storetest::Strip;

namespace {

// A warehouse record with just a code, by which a test recognises it, and a rate, by which the
// grid sorts it.
std::shared_ptr<StorageGoodInfo> item(std::string code, std::string rate) {
    auto r = std::make_shared<StorageGoodInfo>();
    r->equipNmuber = std::move(code);
    r->equipRate = std::move(rate);
    return r;
}

// The grid goes on the stage before each test body runs; the constructor body may use it because
// members are initialised first.
class PropItemListViewTest : public widgettest::WidgetTest {
protected:
    PropItemListViewTest() { stage->addChild(grid); }

    [[nodiscard]] std::shared_ptr<Carousel> carousel() const { return ui.get<Carousel>(*grid, "carousel"); }
    // Gives null when the carousel has no cell for page p, since the cast of a null pointer is
    // null. A test can thus ask whether a page is drawn at all.
    [[nodiscard]] std::shared_ptr<platform::TileList> page(int p) const {
        auto cell = std::dynamic_pointer_cast<StoreGroupItemRender>(carousel()->cellAt(p));
        return cell ? cell->list() : nullptr;
    }
    // The records of page p, drawn or not.
    [[nodiscard]] const StoreGroupItemRender::Page& records(int p) const {
        // Reads the carousel's data and not its cells, which is why undrawn pages can be checked
        // too. The record is dereferenced unchecked, so p must be a page that exists.
        return *carousel()->dataProvider()->getItemAt(p).record<StoreGroupItemRender::Page>();
    }
    [[nodiscard]] Strip strip() const { return Strip::of(ui, *grid); }
    // What the pages hold, as the codes of warehouse records.
    [[nodiscard]] std::vector<std::string> shownCodes() const {
        // Walks the pages in order, so the result is the order across the whole grid. It suits
        // lists of StorageGoodInfo only, as each record is dereferenced as one.
        std::vector<std::string> out;
        for (int p = 0; p < carousel()->length(); ++p) {
            for (const ListItem& r : records(p)) out.push_back(r.record<StorageGoodInfo>()->equipNmuber);
        }
        return out;
    }
    // Lets a page turn run to its end, so that the new page stands still and its cells can be
    // tapped.
    void settle() { advance(600); }

    std::shared_ptr<PropItemListView> grid = std::make_shared<PropItemListView>();
    // Must stay declared after the grid: members are initialised in order of declaration, and this
    // one dereferences the grid.
    storetest::ItemClicks clicks{*grid};
};

}  // namespace

// 40 records make pages of 16, 16 and 8. Cell 5 of page 1 is record 16 + 5 = 21, and index 20
// falls on page 1, cell 4.
TEST_F(PropItemListViewTest, RecordsArePagesOfSixteenAndASelectionShowsItsPage) {
    const auto records = rows(40);
    grid->setData(records);
    ASSERT_EQ(carousel()->length(), 3);
    EXPECT_EQ(this->records(0).size(), 16u);
    EXPECT_EQ(this->records(1).size(), 16u);
    EXPECT_EQ(this->records(2).size(), 8u);
    EXPECT_EQ(this->records(1)[5], records[21]) << "consecutive records";
    EXPECT_EQ(strip(), (Strip{false, true, 1}));
    EXPECT_EQ(page(0)->selectedIndex(), 0) << "the remembered cell, 0 at first, on the current page";
    EXPECT_EQ(page(1), nullptr) << "only the page shown has cells";

    grid->setSelectedIndex(20);
    settle();
    EXPECT_EQ(grid->currentPage(), 1);
    EXPECT_EQ(grid->index(), 4u);
    EXPECT_EQ(carousel()->shownIndex(), 1);
    EXPECT_EQ(page(1)->selectedIndex(), 4);
    EXPECT_EQ(strip(), (Strip{true, true, 2}));
    EXPECT_TRUE(clicks.seen().empty()) << "a selection from code is no pick";
    // Each page keeps its selection until the next list, however its cells come and go.
    for (int direction : {-1, 1, 1}) {
        // Direction -1 turns forward and 1 back, so from page 1 the three swipes lead to page 2,
        // to page 1 and to page 0.
        ui.swipe(*carousel(), direction);
        settle();
    }
    EXPECT_EQ(page(0)->selectedIndex(), 0) << "each page keeps its selection until the next list";
    ui.swipe(*carousel(), -1);
    settle();
    EXPECT_EQ(page(1)->selectedIndex(), 4);
    grid->setSelectedIndex(20);
    settle();

    // 99 is past the end and becomes the last index, 39, which is 2 * 16 + 7: page 2, cell 7.
    grid->setSelectedIndex(99);
    EXPECT_EQ(grid->currentPage(), 2);
    EXPECT_EQ(page(2)->selectedIndex(), 7) << "brought into the list";
    EXPECT_EQ(strip(), (Strip{true, false, 3}));
}

TEST_F(PropItemListViewTest, ATapRaisesTheRecordAndItsIndexAcrossPages) {
    const auto records = rows(40);
    grid->setData(records);
    // Index 32 is the first cell of page 2, so the tap on cell 5 below is a change of selection
    // and raises 32 + 5 = 37.
    grid->setSelectedIndex(32);
    settle();
    ui.tap(*page(2)->cellAt(5));
    ASSERT_EQ(clicks.indices(), (Ids{37}));
    EXPECT_EQ(clicks.seen()[0].record, records[37]);
    ui.tap(*page(2)->cellAt(5));
    EXPECT_EQ(clicks.indices(), (Ids{37})) << "the cell already selected";
}

TEST_F(PropItemListViewTest, WithThePickOptionATapOnTheHighlightedCellIsAPickOnEveryPage) {
    const auto records = rows(40);
    grid->setData(records);
    grid->setSelectedIndex(33);
    settle();
    // Set after page 2 is drawn, so the option has to reach cells that already exist. Index 33 is
    // cell 1 of that page, highlighted before the first tap; without the option neither tap would
    // raise an event.
    grid->setPicksSelectedCell(true);
    ui.tap(*page(2)->cellAt(1));
    ui.tap(*page(2)->cellAt(1));
    EXPECT_EQ(clicks.indices(), (Ids{33, 33})) << "the page already drawn";
    // The second half gives the list again without setting the option again: it must hold for the
    // pages made afterwards.
    grid->setData(records);
    grid->setSelectedIndex(1);
    settle();
    ui.tap(*page(0)->cellAt(1));
    EXPECT_EQ(clicks.indices(), (Ids{33, 33, 1})) << "the pages of a new list";
    EXPECT_EQ(clicks.seen().back().record, records[1]);
}

TEST_F(PropItemListViewTest, SwipesTurnPagesAndStayAtTheEnds) {
    grid->setData(rows(40));
    // Each pair is a swipe direction and the page expected after it. The first swipe back on page
    // 0 and the third swipe forward change nothing, as there is no page beyond.
    const std::pair<int, int> swipes[] = {{1, 0}, {-1, 1}, {-1, 2}, {-1, 2}, {1, 1}};
    for (const auto& [direction, page] : swipes) {
        ui.swipe(*carousel(), direction);
        settle();
        EXPECT_EQ(grid->currentPage(), page);
        EXPECT_EQ(carousel()->shownIndex(), page);
        EXPECT_EQ(strip(), (Strip{page != 0, page != 2, page + 1}));
    }
}

TEST_F(PropItemListViewTest, ANewListKeepsThePageInRangeAndSelectsTheRememberedCellThere) {
    grid->setData(rows(40));
    // Index 37 is page 2, cell 5. The cell number is remembered apart from the page, and the lists
    // that follow show each of the two being fitted on its own.
    grid->setSelectedIndex(37);
    settle();
    // 20 records leave pages of 16 and 4, so page 2 becomes page 1. Cell 5 does not exist among
    // four records, so nothing is highlighted, yet the 5 is not forgotten.
    grid->setData(rows(20));
    EXPECT_EQ(grid->currentPage(), 1);
    EXPECT_EQ(carousel()->shownIndex(), 1);
    EXPECT_EQ(page(1)->selectedIndex(), -1) << "cell 5 is past the short last page";
    // With three full pages the grid stays on page 1 and the remembered cell 5 is there again. The
    // other pages get no selection.
    grid->setData(rows(48));
    EXPECT_EQ(grid->currentPage(), 1);
    EXPECT_EQ(page(1)->selectedIndex(), 5);
    EXPECT_EQ(grid->selectionOn(0), -1);
    EXPECT_EQ(grid->selectionOn(2), -1);
    EXPECT_EQ(strip(), (Strip{true, true, 2}));

    // No list and an empty list differ: the first leaves all three pages standing, the second
    // removes them and returns to page 0, with both arrows hidden and the first dot lit.
    grid->setData(std::nullopt);
    EXPECT_EQ(carousel()->length(), 3) << "no list changes nothing";
    grid->setData(std::vector<ListItem>{});
    EXPECT_EQ(carousel()->length(), 0);
    EXPECT_EQ(grid->currentPage(), 0);
    EXPECT_EQ(strip(), (Strip{false, false, 1}));
}

TEST_F(PropItemListViewTest, TheCallersListIsLeftWholeAndOnlyRatedItemListsAreSorted) {
    std::vector<ListItem> rated = {ListItem(item("common", "7004,0001")),
                                   ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::FREE_SLOT)),
                                   ListItem(item("rare", "7004,0005"))};
    // A copy taken beforehand, to show that the grid sorts its own list and leaves the caller's
    // order alone.
    const auto given = rated;
    grid->setData(rated);
    EXPECT_EQ(rated, given) << "neither emptied nor sorted";
    EXPECT_EQ(shownCodes(), (std::vector<std::string>{"rare", "common", "kongGe"}));

    // The first record decides whether the list is sorted. Here it is a free slot, so the common
    // item stays before the rare one.
    std::vector<ListItem> slotFirst = {ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::FREE_SLOT)),
                                       ListItem(item("common", "7004,0001")), ListItem(item("rare", "7004,0005"))};
    grid->setData(slotFirst);
    EXPECT_EQ(shownCodes(), (std::vector<std::string>{"kongGe", "common", "rare"})) << "a first record without a rate";

    // Enchant records have a rate as well, but this grid keeps them in the order given, the lower
    // rate first.
    auto enchant = [](std::string rate) {
        auto r = std::make_shared<kestoria::EnchantItemInfo>();
        r->equipRate = std::move(rate);
        return ListItem(r);
    };
    const std::vector<ListItem> enchants = {enchant("7004,0001"), enchant("7004,0005")};
    grid->setData(enchants);
    EXPECT_EQ(page(0)->dataProvider()->items(), enchants) << "not a class this grid sorts";
}

TEST_F(PropItemListViewTest, SelectionFromCodeIsReportedOnlyWhenAsked) {
    const auto records = rows(40);
    grid->setData(records);
    grid->setSelectedIndex(20);
    EXPECT_TRUE(clicks.seen().empty()) << "off by default";

    grid->setReportsCodeSelection(true);
    // The first call moves the selection from 20 to 21 and is reported; the second changes nothing
    // and stays silent. After the same list is given again, index 21 counts as new and is reported
    // once more.
    grid->setSelectedIndex(21);
    grid->setSelectedIndex(21);
    ASSERT_EQ(clicks.indices(), (Ids{21})) << "once, for the change";
    EXPECT_EQ(clicks.seen()[0].record, records[21]);
    grid->setData(records);
    grid->setSelectedIndex(21);
    EXPECT_EQ(clicks.indices(), (Ids{21, 21})) << "the report after a refresh";
}

TEST_F(PropItemListViewTest, DestroyStopsListeningToTheCarousel) {
    grid->setData(rows(40));
    // Held from before destroy(), which leaves the grid without children, so the carousel could no
    // longer be looked up through it.
    const auto pages = carousel();
    grid->destroy();
    EXPECT_EQ(grid->numChildren(), 0);
    // Both events are sent straight from the detached carousel. A listener left behind would add a
    // click or turn the page.
    pages->dispatchEvent(ItemClickEvent(ItemClickEvent::ITEM_CLICK, ListItem(Value(3)), 3));
    pages->dispatchEvent(platform::PageChangeEvent(platform::PageChangeEvent::FORWARD));
    EXPECT_TRUE(clicks.seen().empty());
    EXPECT_EQ(grid->currentPage(), 0);
    // These calls have no expectation after them: a destroyed grid must simply accept a list, a
    // selection and a second destroy().
    grid->setData(rows(3));
    grid->setSelectedIndex(1);
    grid->destroy();
}
