/*
 * Tests a paged list whose fixed seats are refilled from a longer run of records. The fixture
 * builds a layout on the stage, make() adds the seats and ties the list to them, and simulated
 * taps or direct calls then drive it. Results are read back as seat labels, page text and counts
 * of raised events. The list has to be given its renderer class and page size by init() before
 * getItems() collects clips by name, and both come before setData().
 */
#include "views/component/list/ListComponet.h"

#include "RowSkin.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "views/component/list/ItemRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::IRender;
using kestoria::ItemRender;
using kestoria::ListComponet;
using platform::MouseEvent;
using platform::Value;

namespace {

// Counts what the list raises. The tests compare running totals, so an event too many shows up as
// clearly as a missing one.
struct ListEvents : platform::Lifetime {
    void onChange() { ++changes; }
    void onClick() { ++clicks; }
    int changes = 0;
    int clicks = 0;
};

// Records "r0", "r1", ...
Value records(int count) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i) list.push("r" + std::to_string(i));
    return list;
}

// A layout with `seats` clips "seat1"... in a row and a page group, on the stage.
class ListComponetTest : public testsupport::StageTest {
protected:
    // The list finds the buttons and the page text by these child names. The group stands at y
    // 500, well below the 50-high seats, so a tap on one cannot land on the other.
    ListComponetTest() {
        layout->setName("layout");
        stage->addChild(layout);
        layout->addChild(pages);
        pages->setY(500);
        pages->addChild(testsupport::box("preBtn", 0, 0, 40, 40));
        pages->addChild(testsupport::box("nextBtn", 100, 0, 40, 40));
        auto text = std::make_shared<platform::TextField>();
        text->setName("pageTxt");
        text->setX(50);
        text->setWidth(40);
        pages->addChild(text);
    }

    // Builds the clips first, because getItems() looks up "seat1" to "seatN" in the layout and
    // throws when one is absent. The page size is across x down and may differ from the number of
    // seats. Without a page group the list still counts its pages but has no buttons or text.
    void make(int seats, int across, int down, bool pageGroup = true) {
        for (int i = 1; i <= seats; ++i) {
            auto seat = listtest::rowSkin("seat" + std::to_string(i), 100, 50);
            // Seats are 100 wide and placed 110 apart, so they never overlap and a tap reaches
            // exactly one of them.
            seat->setX((i - 1) * 110);
            layout->addChild(seat);
        }
        list.init(nullptr, pageGroup ? pages : nullptr, IRender::classOf<ItemRender>(), {}, across, down);
        list.getItems(1, seats, "seat", *layout);
        list.addEventListener(ListComponet::SELECTED_ITEM_CHANGE, &events, &ListEvents::onChange);
        list.addEventListener(MouseEvent::CLICK, &events, &ListEvents::onClick);
    }

    // Each seat's label, or "-" for a hidden seat.
    [[nodiscard]] std::vector<std::string> shown() const {
        std::vector<std::string> out;
        // Visibility is checked before the label, so a shown seat with an empty label gives "" and
        // is not mistaken for a hidden one.
        for (const auto& seat : list.seats()) out.push_back(seat->skin()->visible() ? seat->label() : "-");
        return out;
    }
    [[nodiscard]] std::string pageText() const { return ui.textOf("layout/pages/pageTxt"); }
    void next() { ui.tap(*list.nextBtn()->skin()); }
    void previous() { ui.tap(*list.preBtn()->skin()); }

    std::shared_ptr<platform::Sprite> layout = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> pages = testsupport::box("pages", 0, 0, 200, 40);
    ListComponet list;
    ListEvents events;
};

}  // namespace

TEST_F(ListComponetTest, ThirteenRecordsInSixSeatsMakeThreePagesTurnedByTheButtons) {
    make(6, 6, 1);
    // 13 records over 6 seats need three pages: r0 to r5, r6 to r11, and r12 alone.
    list.setData(records(13));
    EXPECT_EQ(shown(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(pageText(), "1/3");
    EXPECT_FALSE(list.preBtn()->enabled());
    EXPECT_TRUE(list.nextBtn()->enabled());
    EXPECT_EQ(events.changes, 0) << "giving records raises nothing";

    // A turn always selects seat 0 of the new page. The second turn therefore raises a change
    // although the index is 0 before and after it.
    next();
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(events.changes, 1);
    next();
    EXPECT_EQ(events.changes, 2) << "every turn selects seat 0 and raises";
    EXPECT_EQ(shown(), (std::vector<std::string>{"r12", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_TRUE(list.preBtn()->enabled());
    EXPECT_FALSE(list.nextBtn()->enabled());

    next();  // disabled: nothing
    EXPECT_EQ(events.changes, 2);
    EXPECT_EQ(list.currentPage(), 3);
    previous();
    EXPECT_EQ(pageText(), "2/3");
    EXPECT_EQ(shown()[0], "r6");
}

TEST_F(ListComponetTest, AnEmptyListIsOnePageOfHiddenSeatsWithBothButtonsDisabled) {
    make(6, 6, 1);
    // An empty array and a null value must behave alike. The four records given first fill some
    // seats, so the test proves that old rows are cleared and not just that unused seats are
    // hidden.
    for (const Value& empty : {Value::array(), Value()}) {
        list.setData(records(4));
        list.setData(empty);
        EXPECT_EQ(pageText(), "1/1");
        EXPECT_FALSE(list.preBtn()->enabled());
        EXPECT_FALSE(list.nextBtn()->enabled());
        EXPECT_EQ(shown(), std::vector<std::string>(6, "-"));
    }
}

TEST_F(ListComponetTest, ANewShorterListBringsTheCurrentPageWithinItsPagesAndKeepsTheSelection) {
    make(6, 6, 1);
    list.setData(records(13));
    next();
    next();
    // Selects a seat that is hidden on page 3, which holds one record. The selection is a seat
    // number and does not depend on the seat having data.
    list.setSelectedIndex(3);
    const int changes = events.changes;
    // 7 records make two pages, so page 3 is pulled back to page 2, where r6 is the only row. Seat
    // 3 stays selected and no change is raised, so a listener is not told that the record behind
    // the selection has gone.
    list.setData(records(7));
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(shown(), (std::vector<std::string>{"r6", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_EQ(events.changes, changes);
}

TEST_F(ListComponetTest, SelectingFromCodeAndByPressing) {
    make(6, 6, 1);
    list.setData(records(6));
    // Seats run from 0 to 5, so 9 is out of range and becomes -1, meaning no selection.
    list.setSelectedIndex(9);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.currSelectedItem(), nullptr);
    EXPECT_EQ(events.changes, 1) << "raised also when nothing is selected";

    list.setSelectedIndex(2);
    EXPECT_EQ(events.changes, 2);
    list.setSelectedIndex(2);
    EXPECT_EQ(events.changes, 3) << "raised also when nothing changed";
    EXPECT_TRUE(list.seats()[2]->selected());

    // A renderer that is not one of the list's seats counts as no selection, and the seat selected
    // before loses its mark. Unlike setSelectedIndex(), this setter is silent, so the count stays
    // at 3.
    ItemRender stranger(listtest::rowSkin("stranger", 10, 10));
    list.setCurrSelectedItem(&stranger);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_FALSE(list.seats()[2]->selected());
    list.setCurrSelectedItem(list.seats()[4].get());
    EXPECT_EQ(list.selectedIndex(), 4);
    EXPECT_EQ(events.changes, 3) << "writing the selected renderer raises nothing";

    // One tap does three things: it moves the mark from seat 4 to seat 1, raises the change and
    // passes the click on to the list's own listeners.
    ui.tap(*list.seats()[1]->skin());
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(list.currSelectedItem(), list.seats()[1].get());
    EXPECT_FALSE(list.seats()[4]->selected());
    EXPECT_EQ(events.changes, 4);
    EXPECT_EQ(events.clicks, 1) << "the seat's click is raised again on the list";
    ui.tap(*list.seats()[1]->skin());
    EXPECT_EQ(events.changes, 5) << "a press on the selected seat raises again";

    // Two records leave seats 2 to 5 hidden, so the simulated pointer finds nothing to press at
    // seat 4.
    list.setData(records(2));
    EXPECT_THROW(ui.tap(*list.seats()[4]->skin()), std::runtime_error) << "a hidden seat takes no press";
}

TEST_F(ListComponetTest, LayoutSeatsPastThePageSizeStayEmptyAndRecordsPastTheSeatsAreNeverShown) {
    make(6, 5, 1, false);  // six clips, five a page
    // The page size decides the paging, not the seat count: 6 records at 5 a page make two pages,
    // and the sixth seat stays hidden although r5 exists.
    list.setData(records(6));
    EXPECT_EQ(shown(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "-"}));
    EXPECT_EQ(list.lastPage(), 2);

    // The opposite case, on the first three clips of the same layout. All five records fit on one
    // page, so r3 and r4 have no seat and no later page brings them up.
    ListComponet few;  // three clips, five a page
    few.init(nullptr, nullptr, IRender::classOf<ItemRender>(), {}, 5, 1);
    few.getItems(1, 3, "seat", *layout);
    few.setData(records(5));
    std::vector<std::string> labels;
    for (const auto& seat : few.seats()) labels.push_back(seat->label());
    EXPECT_EQ(labels, (std::vector<std::string>{"r0", "r1", "r2"}));
    few.destroy();

    // The layout holds seat1 to seat6 only, so the lookup fails at seat7.
    EXPECT_THROW(list.getItems(1, 9, "seat", *layout), std::invalid_argument);
}

TEST_F(ListComponetTest, ByLayoutNameTheSeatsAreTheNumberedClipsHiddenUntilTheyHoldData) {
    for (int i = 1; i <= 5; ++i) layout->addChild(listtest::rowSkin("hero" + std::to_string(i), 80, 80));
    // With neither a container nor a class name, the list creates no skins and uses the clips that
    // the layout already has.
    list.init(nullptr, nullptr, IRender::classOf<ItemRender>(), {}, 5, 1);
    list.getItems(1, 5, "hero", *layout);
    ASSERT_EQ(list.seats().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.seats()[i]->skin(), layout->getChildByName("hero" + std::to_string(i + 1))) << i;
        EXPECT_FALSE(list.seats()[i]->skin()->visible()) << i;
    }
    list.setData(records(5));
    EXPECT_EQ(list.seats()[4]->label(), "r4");
    EXPECT_TRUE(list.seats()[4]->skin()->visible());
}

TEST_F(ListComponetTest, InAContainerTheSeatsAreLaidOutRowByRowAcrossItsWidth) {
    listtest::registerRowClass();
    auto box = testsupport::box("box", 0, 0, 320, 200);
    stage->addChild(box);
    // Given a container and a class name, init() builds the 3 x 2 seats itself, so no getItems()
    // call follows. The last two arguments are the gap across, 4, and the gap down, 6.
    list.init(box, nullptr, IRender::classOf<ItemRender>(), listtest::ROW_CLASS, 3, 2, 4, 6);
    ASSERT_EQ(list.seats().size(), 6u);
    // Three columns need four gaps, one at each edge and two between: 320 - 16 = 304, and 304 / 3
    // = 101.33 is cut to 101.
    const double seatWidth = 101;  // (320 - 4 x 4) / 3, cut
    for (int i = 0; i < 6; ++i) {
        const auto& skin = *list.seats()[i]->skin();
        const int r = i / 3;
        const int c = i % 3;
        EXPECT_EQ(skin.parent(), box.get()) << i;
        EXPECT_FALSE(skin.visible()) << i;
        EXPECT_EQ(skin.getChildByName("bg")->width(), seatWidth) << i;
        EXPECT_EQ(skin.x(), 4 + (skin.width() + 4) * c) << i;
        EXPECT_EQ(skin.y(), 6 + (skin.height() + 6) * r) << i;
    }
    list.setData(records(4));
    EXPECT_EQ(list.seats()[3]->label(), "r3");
    // Seat 3 is the first of the second row: 6 + (50 + 6) x 1 = 62.
    EXPECT_EQ(list.seats()[3]->skin()->y(), 62);
}

TEST_F(ListComponetTest, DestroyTakesDownTheSeatsAndThePageButtons) {
    make(6, 6, 1);
    list.setData(records(13));
    // The skins are fetched before destroy(), which empties seats(). Tapping them afterwards shows
    // that no listener was left on them.
    auto nextSkin = list.nextBtn()->skin();
    auto seatSkin = list.seats()[0]->skin();
    list.destroy();
    EXPECT_EQ(list.skin(), nullptr);
    EXPECT_TRUE(list.seats().empty());
    ui.tap(*nextSkin);
    ui.tap(*seatSkin);
    EXPECT_EQ(events.changes, 0);
    EXPECT_EQ(events.clicks, 0);
}
