/*
 * Checks the store's dispatch tab: which seats its horse and mantle lists fill, what a dispatch
 * sends, how the cooldown is priced and how a find is kept or taken. openWith() scripts one
 * dispatch list that answers each 205/10 request, so the refresh after a dispatch brings that same
 * list back, whatever push() delivered in between. The helpers then read the seats' pictures or
 * tap them, and the tests compare requests and selection.
 */
#include "views/store/DispatchView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "support/Placement.h"
#include "support/ScriptPacket.h"
#include "utils/ObjectUtils.h"
#include "views/component/CDBar.h"
#include "views/component/list/ListComponet.h"
#include "views/store/StoreTest.h"

namespace storetest {
namespace {

using kestoria::DispatchView;
using kestoria::ListComponet;

// A dispatch list: horse and mantle rows [slot, cost], allowed, cooldown end ms from now, and
// a find named `find` ("" for none) with its description.
std::vector<ScriptField> dispatchList(Value horses, Value mantles, double cdMs = 0, std::string find = "",
                                      std::string description = "Found far away.") {
    // Without a find both its id and its name go out empty, while the fields after them are sent
    // just the same.
    return {true, "", std::move(horses), std::move(mantles), true, ScriptField::now(cdMs),
            find.empty() ? "" : "6003,0002", find, "7004,0004", 12, 1, "7002,0006", 30, "7002,0003", 5, 640,
            std::move(description)};
}

// The cost is the slot times 1000, so rows({1, 4}) is [1, 1000] and [4, 4000], and a shown cost
// reveals its slot.
Value rows(std::initializer_list<int> slots) {
    Value out = Value::array();
    for (int s : slots) out.push(Value::array({s, s * 1000}));
    return out;
}

class DispatchViewTest : public StoreTest {
protected:
    // The list rule has no limit on its uses, and the three follow-up commands all succeed. What
    // the opening sent is cleared before the view is returned.
    std::shared_ptr<DispatchView> openWith(std::vector<ScriptField> list) {
        Scenario s = scenario();
        s.game.on(205, 10).send(205, 10, std::move(list));
        for (std::uint16_t op : {11, 12, 13}) s.game.on(205, op).send(205, op, {true, ""});
        enter(std::move(s));
        advance(10000);
        open(3);
        clear();
        return tab<DispatchView>();
    }
    void push(std::vector<ScriptField> list) {
        game().push(testsupport::ScriptPacket(205, 10, std::move(list)));
        pump();
    }
    // The seats' looks: the picture class, or "-" for a hidden seat.
    [[nodiscard]] static std::vector<std::string> looks(const ListComponet& list) {
        std::vector<std::string> out;
        for (const auto& seat : list.seats()) {
            const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(seat->skin()->getChildByName("iconMc"));
            // A seat counts as empty when it is hidden or has no picture; otherwise the topmost
            // child of the icon holder names the picture.
            const bool shown = seat->skin()->visible() && icon->numChildren() > 0;
            out.push_back(shown ? kestoria::ObjectUtils::GetClassName(*icon->getChildAt(icon->numChildren() - 1)) : "-");
        }
        return out;
    }
    void choose(const ListComponet& list, int seat) {
        ui.tap(*list.seats()[static_cast<std::size_t>(seat)]->skin());
        pump();
    }
};

// Slot n belongs to seat n - 1, so horses in slots 1 and 3 fill seats 0 and 2 and leave gaps
// between. A dispatch sends the kind, 1 for horses and 2 for mantles, followed by the slot: mantle
// seat 3 gives "2,4".
TEST_F(DispatchViewTest, SeatsFollowTheSlotsAndEachOptionIsDispatchedByKindAndSlot) {
    const auto view = openWith(dispatchList(rows({1, 4}), rows({1, 2, 3, 4})));
    push(dispatchList(rows({1, 3, 7}), rows({1, 2, 3, 4})));
    EXPECT_EQ(looks(*view->horses()), (Lines{"accred_3002_0002", "-", "accred_3002_0004", "-"}))
        << "slot 7 is ignored";
    EXPECT_EQ(looks(*view->mantles()),
              (Lines{"accred_3002_0007", "accred_3002_0008", "accred_3002_0009", "accred_3002_0010"}));
    EXPECT_EQ(view->selection(), 1) << "the horse list's first seat";
    EXPECT_EQ(text(*view, "slectedMoneyTxt"), "1000");

    struct Case {
        const ListComponet* list;
        int seat;
        std::string sent;
    };
    push(dispatchList(rows({1, 4}), rows({1, 2, 3, 4})));  // as the refreshes after each dispatch
    for (const Case& c : {Case{view->mantles(), 0, "2,1"}, Case{view->mantles(), 3, "2,4"}, Case{view->horses(), 3, "1,4"}}) {
        choose(*c.list, c.seat);
        clear();
        tap(*view->dispatchButton());
        EXPECT_EQ(sent(205, 11), (Lines{c.sent}));
        // A successful dispatch is followed by one request for a new list.
        EXPECT_EQ(requests(), (Lines{"205/11", "205/10"}));
    }
}

// Selections number the horse seats from 1 and the mantle seats from 6, so mantle seat 2 is 8. The
// refresh repeats a list without mantle slot 1, hence nothing moves until a pushed list fills that
// seat.
TEST_F(DispatchViewTest, AfterAMantleDispatchTheRefreshSelectsTheFirstMantleSeatUnlessItIsEmpty) {
    const auto view = openWith(dispatchList(rows({1}), rows({2, 3})));
    choose(*view->mantles(), 2);
    tap(*view->dispatchButton());
    EXPECT_EQ(view->selection(), 8) << "mantle seat 0 is empty: the selection stays";
    push(dispatchList(rows({1}), rows({1, 3})));
    EXPECT_EQ(view->selection(), 6);
    EXPECT_EQ(view->horses()->seats()[0]->selected(), false);
}

// The price is the whole six-minute spans left plus one: 90000 ms gives 1, exactly 360000 gives 2
// and 720000 gives 3.
TEST_F(DispatchViewTest, TheSpeedUpIsPricedAtTheTapOneRubyAStartedSixMinutes) {
    const auto view = openWith(dispatchList(rows({1}), rows({})));
    struct Case {
        double ms;
        std::string price;
    };
    for (const Case& c : {Case{90000, "1"}, Case{360000, "2"}, Case{719000, "2"}, Case{720000, "3"}}) {
        SCOPED_TRACE(c.ms);
        // One extra second is sent and then let pass, so the tap happens with c.ms left. The case
        // of 719000 shows why: at the push 720000 ms remain, which would cost 3, but at the tap
        // the price is 2.
        push(dispatchList(rows({1}), rows({}), c.ms + 1000));
        advance(1000);
        EXPECT_TRUE(testsupport::within(testsupport::drawnText(*view->bar()->labelTxt()), card(*view)))
            << view->bar()->labelTxt()->text();
        tap(*view->bar()->processBtn());
        EXPECT_EQ(alert(), "Are you sure you want to spend " + c.price + " Rubies to finish this cooldown now?");
        answer(true);
        const auto speedUp = game().last(200, 8);
        ASSERT_TRUE(speedUp);
        EXPECT_EQ(speedUp->commandId, 3u);
        EXPECT_EQ(speedUp->fields.toString(), "7,0");
    }
    push(dispatchList(rows({1}), rows({}), 1000));
    EXPECT_FALSE(view->bar()->offersSpeedUp()) << "a second or less shows no bar";
}

// An absent find in a later list does not erase the one on show, and a refused list leaves both
// the find and the seats alone.
TEST_F(DispatchViewTest, AListWithoutAFindKeepsTheOldOneATakeClearsItAndARefusedListChangesNothing) {
    const auto view = openWith(dispatchList(rows({1}), rows({}), 0, "Sage Mantle"));
    ASSERT_TRUE(view->find());
    EXPECT_TRUE(view->takeButton()->skin()->visible());
    push(dispatchList(rows({1, 2}), rows({})));
    ASSERT_TRUE(view->find()) << "kept";
    EXPECT_EQ(view->find()->equipName, "Sage Mantle");

    push({false, "Dispatch is closed"});
    EXPECT_EQ(box(), "Dispatch is closed");
    EXPECT_EQ(looks(*view->horses()), (Lines{"accred_3002_0002", "accred_3002_0003", "-", "-"}));

    clear();
    tap(*view->takeButton());
    // The take clears the find locally and asks for no list; the scripted list still holds the
    // Sage Mantle and would bring it back.
    EXPECT_EQ(requests(), (Lines{"205/12"}));
    EXPECT_FALSE(view->find());
    EXPECT_FALSE(view->takeButton()->skin()->visible());
    EXPECT_EQ(text(*view, "goodsNameTxt"), "");
}

// The find's description is the server's text, set as HTML like the card's other lines.
TEST_F(DispatchViewTest, TheFindsDescriptionIsSetAsTheServersMarkup) {
    const auto view = openWith(dispatchList(rows({1}), rows({}), 0, "Sage Mantle", "Worn by <b>sages</b> &amp; seers"));
    // The bold tags vanish from the text and the entity reads as a plain ampersand, which shows
    // that the line was parsed as markup.
    EXPECT_EQ(text(*view, "decTxt"), "Worn by sages & seers");
}

}  // namespace
}  // namespace storetest
