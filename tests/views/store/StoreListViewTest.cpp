/*
 * Checks a grid that shows its records in one tile list, scrolled sideways a page at a time, with
 * a strip of arrows and dots beneath. Most tests hand it a list with setDp(), move by swipe,
 * toPage() or setSelectedIndex(), and compare the strip, the scroll position and the cells inside
 * the box. Records run along each row through all columns, so a page is a set of columns and not a
 * run of consecutive records. For some record classes setDp() sorts the very list the caller
 * passes, which is why the tests pass named vectors and read them again afterwards.
 */
#include "views/store/StoreListView.h"

#include "../component/WidgetTest.h"
#include "GridTest.h"
#include "models/train/Equipment.h"
#include "views/component/list/PageTileList.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/store/info/StorageGoodInfo.h"
#include "views/store/info/StrengthEquipInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::PageTileList;
using kestoria::StorageGoodInfo;
using kestoria::StoreListView;
using platform::ListItem;
using platform::Value;
using Ids = std::vector<int>;
using storetest::rows;
using storetest::Strip;

namespace {

// Holds one grid on the stage and a recorder of its events. Unless a test calls setSize(), the
// grid shows 4 rows of 4 columns with cells of 100 by 100.
class StoreListViewTest : public widgettest::WidgetTest {
protected:
    StoreListViewTest() { stage->addChild(grid); }

    [[nodiscard]] std::shared_ptr<PageTileList> list() const { return ui.get<PageTileList>(*grid, "list"); }

    // The rows whose cells stand inside the list's box, in index order.
    [[nodiscard]] Ids shownRows() const {
        // A cell's x is measured from the box, so columns scrolled off to the left are negative
        // and those still to come start at boxWidth() or beyond. The value read is the record's
        // number, so this works only with lists from rows().
        const auto tiles = list();
        Ids out;
        for (int i = 0; i < tiles->length(); ++i) {
            const auto cell = tiles->cellAt(i);
            if (cell && cell->x() >= 0 && cell->x() < tiles->boxWidth()) out.push_back(cell->data().value().toInt());
        }
        return out;
    }

    [[nodiscard]] Strip strip() const { return Strip::of(ui, *grid); }

    void swipe(int direction) {
        ui.swipe(*list(), direction);
        settle();
    }
    // Waits a little longer than the slide lasts, so that positions are read at rest.
    void settle() { advance(PageTileList::SLIDE_MS + 100); }

    std::shared_ptr<StoreListView> grid = std::make_shared<StoreListView>();
    // Bound to the grid made with the fixture. A test that puts another grid in its place gets no
    // events from the new one here.
    storetest::ItemClicks clicks{*grid};
};

// Carries every field the sorting looks at: rate, slot, level and the temporary mark. The code
// serves as a label in the expected order.
std::shared_ptr<StorageGoodInfo> stored(std::string code, std::string rate, std::string slot, std::string level,
                                        bool temporary = false) {
    auto r = std::make_shared<StorageGoodInfo>();
    r->equipNmuber = std::move(code);
    r->equipRate = std::move(rate);
    r->position = std::move(slot);
    r->equipLevelDemand = std::move(level);
    r->isTempSave = temporary;
    return r;
}

// A record of the class with the rarity id in its rate field.
template <class T, std::string T::*Rate>
ListItem rated(std::string rate) {
    // The field is a template argument because the classes name it differently: Equipment has
    // Rate, the others equipRate.
    auto r = std::make_shared<T>();
    (*r).*Rate = std::move(rate);
    return ListItem(r);
}

template <class T>
std::vector<std::string> codesOf(const std::vector<ListItem>& records) {
    // A record of another class gives "?" in its place, so a wrong record fails the comparison and
    // is not dereferenced.
    std::vector<std::string> out;
    for (const ListItem& item : records) {
        const auto r = item.record<T>();
        out.push_back(r ? r->equipNmuber : "?");
    }
    return out;
}

}  // namespace

// The number of columns is the records divided by the rows, rounded up: 17 on 4 rows make 5
// columns, with rows starting at 0, 5, 10 and 15. Page 1 shows columns 0 to 3. Page 2 can move on
// by only one column, so it shows 1 to 4 and repeats three. The 12 mails on 5 rows make 3 columns
// of one page each and fill only four rows.
TEST_F(StoreListViewTest, PagesAreSetsOfColumnsAcrossRowsThatRunThroughAllColumns) {
    struct Case {
        std::string name;
        int records;
        int cellWidth, cellHeight, rowCount, columnCount;
        std::vector<Ids> pages;
    };
    const Case cases[] = {
        {"17 records on 4 x 4: 5 columns", 17, 100, 100, 4, 4,
         {{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16}}},
        {"20 records on 4 x 4: the last page repeats columns", 20, 100, 100, 4, 4,
         {{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}, {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}}},
        {"12 mails in 5 rows of 1 column", 12, 549, 68, 5, 1, {{0, 3, 6, 9}, {1, 4, 7, 10}, {2, 5, 8, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so that each starts on page 1 whatever page the case before
        // ended on.
        grid = std::make_shared<StoreListView>();
        stage->addChild(grid);
        grid->setSize(c.cellWidth, c.cellHeight, c.rowCount, c.columnCount);
        auto records = rows(c.records);
        grid->setDp(records);
        const int last = static_cast<int>(c.pages.size());
        for (int page = 1; page <= last; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            // Direction -1 moves on to the next page; page 1 is checked without a swipe.
            if (page > 1) swipe(-1);
            EXPECT_EQ(shownRows(), c.pages[static_cast<std::size_t>(page - 1)]);
            EXPECT_EQ(strip(), (Strip{page != 1, page != last, page}));
        }
        stage->removeChild(grid.get());
    }
}

TEST_F(StoreListViewTest, TheDotsRunOneToFiveAndStartAgain) {
    // 112 records on 4 rows make 28 columns, that is 7 full pages of 4, each 400 further along
    // than the one before.
    auto records = rows(7 * 16);
    grid->setDp(records);
    // The dot expected is (page - 1) % 5 + 1, so page 6 lights dot 1 and page 7 dot 2. The jumps
    // go forward and back, so the dot must follow from the page and not from the last move.
    const std::pair<int, Strip> cases[] = {
        {1, {false, true, 1}}, {5, {true, true, 5}}, {6, {true, true, 1}}, {7, {true, false, 2}},
        {2, {true, true, 2}},  {4, {true, true, 4}}, {3, {true, true, 3}}, {1, {false, true, 1}},
    };
    for (const auto& [page, want] : cases) {
        grid->toPage(page);
        settle();
        EXPECT_EQ(strip(), want) << "page " << page;
        EXPECT_EQ(list()->horizontalScrollPosition(), (page - 1) * 400) << "page " << page;
    }
}

TEST_F(StoreListViewTest, SwipingPastAnEndStaysOnThatPage) {
    auto records = rows(20);
    grid->setDp(records);
    swipe(1);
    EXPECT_EQ(strip(), (Strip{false, true, 1}));
    EXPECT_EQ(shownRows(), (Ids{0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}));
    // The first swipe reaches page 2 and the second finds no page after it. Five columns of 100 in
    // a box of 400 leave only 100 to scroll.
    swipe(-1);
    swipe(-1);
    EXPECT_EQ(strip(), (Strip{true, false, 2}));
    EXPECT_EQ(list()->horizontalScrollPosition(), 100);
}

TEST_F(StoreListViewTest, ANewListKeepsThePageWhereItStillExists) {
    // 48 records make 12 columns and so exactly 3 pages.
    auto three = rows(48);
    grid->setDp(three);
    grid->toPage(3);
    settle();
    EXPECT_EQ(strip(), (Strip{true, false, 3}));

    auto two = rows(20);
    // 20 records have only 2 pages, so page 3 becomes page 2 and the scroll position is brought
    // back to the 100 that is left.
    grid->setDp(two);
    EXPECT_EQ(strip(), (Strip{true, false, 2}));
    EXPECT_EQ(list()->horizontalScrollPosition(), 100) << "the last page of the shorter list";

    auto larger = rows(64);
    // With 64 records there are 4 pages and page 2 remains valid. The strip gains its right arrow,
    // while the list is not moved from 100 to the 400 that toPage(2) gives.
    grid->setDp(larger);
    EXPECT_EQ(strip(), (Strip{true, true, 2}));
    EXPECT_EQ(list()->horizontalScrollPosition(), 100) << "the scroll position stays";

    // An empty list hides the strip but does not reset the page, so page 2 returns with the next
    // list.
    std::vector<ListItem> none;
    grid->setDp(none);
    EXPECT_FALSE(ui.get(*grid, "pageMc")->visible());
    EXPECT_EQ(list()->length(), 0);
    grid->setDp(larger);
    EXPECT_TRUE(ui.get(*grid, "pageMc")->visible());
    EXPECT_EQ(strip(), (Strip{true, true, 2})) << "an empty list keeps the current page";
}

TEST_F(StoreListViewTest, TheStripStandsCentredUnderTheList) {
    const auto pageMc = ui.get(*grid, "pageMc");
    // The strip's y is the list's height, rows times cell height, plus the fixed 35 and 20. Its x
    // halves what the list's width leaves over.
    EXPECT_EQ(pageMc->y(), 35 + 400 + 20);
    EXPECT_EQ(pageMc->x(), (400 - pageMc->width()) / 2);
    // 5 rows of 75 are 375 high and 2 columns of 210 are 420 wide; the strip must move at once,
    // without a new list.
    grid->setSize(210, 75, 5, 2);
    EXPECT_EQ(pageMc->y(), 35 + 375 + 20);
    EXPECT_EQ(pageMc->x(), (420 - pageMc->width()) / 2);
    // The first argument is y and the second x. The position given replaces the centred one.
    grid->setPagePostion(470, 97);
    EXPECT_EQ(pageMc->y(), 470);
    EXPECT_EQ(pageMc->x(), 97);
}

TEST_F(StoreListViewTest, ItemListsAreSortedInTheCallersListByTheEquipmentOrder) {
    // The keys apply in turn. Items go before slots, and temporary items after the others, even
    // one of the highest rate. Then the higher rate leads, an empty one last; then the lower slot,
    // so "slot 1" precedes "level 9" despite its level 30; then the lower level. Levels compare as
    // numbers, 9 before 10, and an unreadable one comes before both.
    std::vector<ListItem> warehouse = {
        ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::LOCKED_SLOT)),
        ListItem(stored("temporary", "7004,0006", "7003,0001", "1", true)),
        ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::FREE_SLOT)),
        ListItem(stored("common", "7004,0001", "7003,0001", "1")),
        ListItem(stored("level 10", "7004,0003", "7003,0002", "10")),
        ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::FREE_SLOT)),
        ListItem(stored("unrated", "", "7003,0001", "1")),
        ListItem(stored("level 9", "7004,0003", "7003,0002", "9")),
        ListItem(stored("slot 1", "7004,0003", "7003,0001", "30")),
        ListItem(stored("unreadable level", "7004,0003", "7003,0002", "high")),
        ListItem(stored("rarest", "7004,0006", "7003,0005", "50")),
        ListItem(StorageGoodInfo::placeholder(StorageGoodInfo::LOCKED_SLOT)),
    };
    grid->setDp(warehouse);
    EXPECT_EQ(codesOf<StorageGoodInfo>(warehouse),
              (std::vector<std::string>{"rarest", "slot 1", "unreadable level", "level 9", "level 10", "common",
                                        "unrated", "temporary", "suoGe", "kongGe", "kongGe", "suoGe"}))
        << "temporary records last, the rated first; the slots, equal in every key, keep their order";
    // The grid shows the same order that the caller's vector now has, so an index from an event
    // also fits that vector.
    EXPECT_EQ(list()->dataProvider()->items(), warehouse) << "shown in the sorted order";
}

TEST_F(StoreListViewTest, AWarehouseKeepsItsEmptySlotsBeforeItsLockedSlots) {
    // As the warehouse gives it: the items, then the free slots, then the slots to buy.
    std::vector<ListItem> warehouse;
    for (int i = 0; i < 16; ++i) {
        // (i * 7) % 6 runs through 0 to 5 again and again, so the rates go from 1 up to 6 and
        // start over. The items are thus out of order and the sort has real work to do.
        warehouse.emplace_back(stored("item", "7004,000" + std::to_string(1 + (i * 7) % 6), "7003,0001", "1"));
    }
    for (int i = 0; i < 16; ++i) warehouse.emplace_back(StorageGoodInfo::placeholder(StorageGoodInfo::FREE_SLOT));
    for (int i = 0; i < 8; ++i) warehouse.emplace_back(StorageGoodInfo::placeholder(StorageGoodInfo::LOCKED_SLOT));
    grid->setDp(warehouse);
    // 16 free slots, then resize() fills places 16 to 23 with the locked code.
    std::vector<std::string> slots(16, "kongGe");
    slots.resize(24, "suoGe");
    const auto codes = codesOf<StorageGoodInfo>(warehouse);
    // Only the part after the 16 items is compared. The sort must be stable here: these 24 records
    // are equal in every key, and one that is not could mix the two kinds.
    EXPECT_EQ(std::vector<std::string>(codes.begin() + 16, codes.end()), slots);
}

TEST_F(StoreListViewTest, OnlyTheListsOfSortedClassesAreSorted) {
    struct Case {
        std::string name;
        ListItem common, rare;
        bool sorted;
    };
    // Each list is given with the lower rate first, so the front record alone tells whether it was
    // sorted. Enchant records are sorted here, although PropItemListView leaves them as given.
    const Case cases[] = {
        {"shop", rated<kestoria::ShopEquipInfo, &kestoria::ShopEquipInfo::equipRate>("7004,0001"),
         rated<kestoria::ShopEquipInfo, &kestoria::ShopEquipInfo::equipRate>("7004,0002"), true},
        {"enhance", rated<kestoria::StrengthEquipInfo, &kestoria::StrengthEquipInfo::equipRate>("7004,0001"),
         rated<kestoria::StrengthEquipInfo, &kestoria::StrengthEquipInfo::equipRate>("7004,0002"), true},
        {"enchant", rated<kestoria::EnchantItemInfo, &kestoria::EnchantItemInfo::equipRate>("7004,0001"),
         rated<kestoria::EnchantItemInfo, &kestoria::EnchantItemInfo::equipRate>("7004,0002"), true},
        {"black market", rated<kestoria::MarketEquipInfo, &kestoria::MarketEquipInfo::equipRate>("7004,0001"),
         rated<kestoria::MarketEquipInfo, &kestoria::MarketEquipInfo::equipRate>("7004,0002"), false},
        {"hero items", rated<kestoria::Equipment, &kestoria::Equipment::Rate>("7004,0001"),
         rated<kestoria::Equipment, &kestoria::Equipment::Rate>("7004,0002"), false},
    };
    for (const Case& c : cases) {
        std::vector<ListItem> records = {c.common, c.rare};
        grid->setDp(records);
        EXPECT_EQ(records.front(), c.sorted ? c.rare : c.common) << c.name;
    }
}

TEST_F(StoreListViewTest, ATapOnANewCellRaisesTheRecordAndItsIndex) {
    auto records = rows(20);
    grid->setDp(records);
    // Index 6 is the second cell of the second row, because a row holds 5 records when 20 stand on
    // 4 rows. Cells are numbered like the records, so it is record 6 that must be raised.
    ui.tap(*list()->cellAt(6));
    ASSERT_EQ(clicks.indices(), (Ids{6}));
    EXPECT_EQ(clicks.seen()[0].record, records[6]);
    ui.tap(*list()->cellAt(6));
    EXPECT_EQ(clicks.indices(), (Ids{6})) << "the cell already selected";
    ui.tap(*list()->cellAt(15));
    EXPECT_EQ(clicks.indices(), (Ids{6, 15}));
}

TEST_F(StoreListViewTest, WithThePickOptionATapOnTheHighlightedCellIsAPick) {
    auto records = rows(20);
    grid->setDp(records);
    grid->setPicksSelectedCell(true);
    // Highlights cell 6 first, so that both taps fall on a selected cell. Without the option they
    // would raise nothing.
    grid->setSelectedIndex(6);
    EXPECT_TRUE(clicks.seen().empty()) << "the highlight from code is still no pick";
    ui.tap(*list()->cellAt(6));
    ui.tap(*list()->cellAt(6));
    ASSERT_EQ(clicks.indices(), (Ids{6, 6}));
    EXPECT_EQ(clicks.seen()[1].record, records[6]);
}

TEST_F(StoreListViewTest, SelectionFromCodeIsBroughtIntoTheListAndReportedOnlyWhenAsked) {
    auto records = rows(5);
    std::vector<ListItem> none;
    grid->setDp(records);
    // Pairs of the index asked for and the one selected: with 5 records, 99 becomes 4 and -3
    // becomes 0.
    const std::pair<int, int> clamped[] = {{2, 2}, {99, 4}, {-3, 0}};
    for (const auto& [index, selected] : clamped) {
        grid->setSelectedIndex(index);
        EXPECT_EQ(list()->selectedIndex(), selected) << index;
    }
    EXPECT_TRUE(clicks.seen().empty()) << "off by default";

    grid->setReportsCodeSelection(true);
    // The selection stands at 0 from the last pair, so the first call is a change and the second
    // is not.
    grid->setSelectedIndex(3);
    grid->setSelectedIndex(3);
    ASSERT_EQ(clicks.indices(), (Ids{3})) << "once, for the change";
    EXPECT_EQ(clicks.seen()[0].record, records[3]);
    // Giving the list again drops the selection to -1, so selecting 3 is a change once more and is
    // reported a second time.
    grid->setDp(records);
    EXPECT_EQ(list()->selectedIndex(), -1) << "a new list clears the selection";
    grid->setSelectedIndex(3);
    EXPECT_EQ(clicks.indices(), (Ids{3, 3})) << "the report after a refresh";

    grid->setDp(none);
    // In an empty list there is no index to bring 0 to: the selection stays at -1 and nothing is
    // reported, even with reporting on.
    grid->setSelectedIndex(0);
    EXPECT_EQ(list()->selectedIndex(), -1);
    EXPECT_EQ(clicks.indices(), (Ids{3, 3}));
}

TEST_F(StoreListViewTest, DestroyTakesDownTheListAndTheStrip) {
    auto records = rows(5);
    grid->setDp(records);
    // Kept from before destroy(), after which the grid has no child through which to find the
    // list.
    const auto tiles = list();
    grid->destroy();
    EXPECT_EQ(grid->numChildren(), 0);
    // Turned on at the list itself, so that the next selection makes it raise an event, which the
    // destroyed grid must not pass on.
    tiles->setReportsCodeSelection(true);
    tiles->setSelectedIndex(1);
    EXPECT_TRUE(clicks.seen().empty()) << "no longer listening";
    // Nothing is checked after these calls. A destroyed grid has to take a list, a selection, a
    // page and another destroy() without failing.
    grid->setDp(records);
    grid->setSelectedIndex(1);
    grid->toPage(2);
    grid->destroy();
}
