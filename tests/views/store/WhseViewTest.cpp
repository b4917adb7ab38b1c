/*
 * Drives the warehouse tab through the whole app against a scripted game server, and checks the
 * grid, the item card, the action buttons, the expiry countdown and the requests sent. The replies
 * have to be scripted before the app enters the game, and a test then acts by taps and reads back
 * both the view and the request record. Where a list is scripted once it comes back unchanged on
 * every 207/7, so a moved highlight or a cleared card comes from the view's own state and not from
 * new data. Pages hold 16 cells, and items come first, then free slots, then locked ones.
 */
#include "views/store/WhseView.h"

#include "classes/CommandController.h"
#include "platform/controls/TileList.h"
#include "support/ScenarioFile.h"
#include "support/ScriptPacket.h"
#include "utils/TimerController.h"
#include "views/main/MainCity.h"
#include "views/main/UpgradeView.h"
#include "views/store/ShopView.h"
#include "views/store/StoreListView.h"
#include "views/store/StoreTest.h"

#include <algorithm>

namespace storetest {
namespace {

using kestoria::WhseView;
using Cells = std::vector<std::string>;

// Adds the scripted opening and the button and cell lookups that the tests below share. The
// lookups read the live view, so their results hold only until the next list or pick.
class WhseViewTest : public StoreTest {
protected:
    // The warehouse shown, its list answered by `list`, the actions by `actions`.
    std::shared_ptr<WhseView> openWith(std::vector<ScriptField> list, bool actionsSucceed = true) {
        // Starts from the scenario with the item features unlocked.
        Scenario s = scenario();
        s.game.on(207, 7).send(207, 7, std::move(list));
        // Operation 3, the degrade, is left out on purpose: its test pushes the reply by hand to
        // see the button while the request is still open.
        for (int op : {4, 5, 8, 9, 10}) {
            // One flag sets the result of all five actions, and a failure carries the text
            // "Refused", which the refusal test expects in its alert.
            s.game.on(207, static_cast<std::uint16_t>(op)).send(207, static_cast<std::uint16_t>(op),
                                                                  {actionsSucceed, actionsSucceed ? "" : "Refused"});
        }
        // The scenario is moved into the app here, so a reply that is needed during the opening
        // must be added above this line.
        enter(std::move(s));
        open(0);
        // Forgets the requests of the login and the opening, so requests() shows just what the
        // test itself causes. The count behind game().count() is not reset: it still reports the
        // first 207/7.
        clear();
        return tab<WhseView>();
    }
    [[nodiscard]] static bool shown(const WhseView& w, WhseView::Button b) { return w.button(b)->skin()->visible(); }
    // The order is bind, degrade, sell, claim, and the expected vectors in the tests rely on it.
    [[nodiscard]] static std::vector<bool> enabled(const WhseView& w) {
        std::vector<bool> out;
        for (auto b : {WhseView::BIND, WhseView::DEGRADE, WhseView::SELL, WhseView::CLAIM}) out.push_back(w.button(b)->enabled());
        return out;
    }
    // The cell where the item of that id stands on the first page.
    [[nodiscard]] int cellOf(const WhseView& w, const std::string& id) const {
        // The position is counted over the cells of all pages, but pickItem() taps on the first
        // page, so it suits an id among the first 16 cells. An unknown id gives the cell count,
        // which is no valid cell.
        const Cells all = cells(w);
        return static_cast<int>(std::find(all.begin(), all.end(), id) - all.begin());
    }
    void pickItem(const WhseView& w, const std::string& id) { pick(w, cellOf(w, id)); }
};

Cells repeat(int n, const std::string& code) { return Cells(static_cast<std::size_t>(n), code); }

// Takes the left side by value, so a chain such as ids(1, 10) + repeat(10, "kongGe") + repeat(12,
// "suoGe") extends a copy and leaves its operands alone.
Cells operator+(Cells a, const Cells& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both ends are included, matching the ids that items(n) makes: ids(1, 3) gives "1", "2", "3".
Cells ids(int from, int to) {
    Cells out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

// Free slots fill the gap between the item count and the storage size, and locked slots then run
// to the end of a page. With 10 items in 20 slots that is 10 + 10 + 12 = 32 cells, or two pages.
TEST_F(WhseViewTest, FreeSlotsThenLockedSlotsFillWholePages) {
    struct Case {
        int items;
        Value size;
        Cells want;
    };
    // The full storage of 32 still gets a third page of 16 locked slots, while 10 items in 32
    // slots get none. Items beyond the size are kept: 35 items in 32 slots show all 35 and 13
    // locked slots, 48 in all. An empty storage shows one page of locked slots.
    const std::vector<Case> cases = {
        {10, 20, ids(1, 10) + repeat(10, "kongGe") + repeat(12, "suoGe")},
        {10, 32, ids(1, 10) + repeat(22, "kongGe")},
        {32, 32, ids(1, 32) + repeat(16, "suoGe")},
        {35, 32, ids(1, 35) + repeat(13, "suoGe")},
        {0, 0, repeat(16, "suoGe")},
        {3, -7, ids(1, 3) + repeat(13, "suoGe")},  // a size below 0 counts as 0
    };
    Scenario s = scenario();
    // Each reply serves a single request, so the lists come back in the order of the cases. The
    // number of list requests must therefore match the number of cases.
    for (const Case& c : cases) s.game.on(207, 7).times(1).send(207, 7, warehouse(items(c.items), c.size));
    enter(std::move(s));
    open(0);
    const auto whse = tab<WhseView>();
    for (const Case& c : cases) {
        // The first case was already answered when the tab opened. Asking again for it would use
        // up the second reply and shift every later comparison by one.
        if (&c != &cases.front()) {
            whse->callData();
            pump();
        }
        EXPECT_EQ(cells(*whse), c.want) << c.items << " items in " << c.size.toString();
    }
}

// The size sent is the largest 32-bit signed value, and the view limits it to 5000 slots instead
// of building a cell for each.
TEST_F(WhseViewTest, AHostileStorageSizeIsHeldToTheBoundAndEveryItemIsShown) {
    const auto whse = openWith(warehouse(items(3), 2147483647));
    const Cells shown = cells(*whse);
    // 5000 slots need 313 pages of 16, which is 5008 cells. The assertion stops the test before
    // the iterators below could run past a shorter list.
    ASSERT_EQ(shown.size(), 5008u) << "5000 slots, to the end of their page";
    EXPECT_EQ(Cells(shown.begin(), shown.begin() + 3), ids(1, 3));
    // The three items count towards the 5000 slots, which leaves 4997 free ones, and the last page
    // is filled up with 8 locked slots.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "kongGe"), 4997);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "suoGe"), 8);
}

// Two items in four slots give cells 0 and 1 with items, 2 and 3 free. The first item has a second
// attribute and no shards or enchantment, the second the reverse, so each optional field is seen
// both filled and empty.
TEST_F(WhseViewTest, AListLeavesAnEmptyCardAndFourDisabledButtonsAndATapOnTheHighlightedCellDrawsIt) {
    Item sword{"1"};
    sword.name = "Sword <of> Dawn";
    sword.rate = "7004,0005";
    sword.level = 3;
    sword.subValue = 7;
    Item shard{"2"};
    shard.piece = true;
    shard.held = 3;
    shard.needed = 10;
    shard.enchant = true;
    shard.enchantClass = 1;
    shard.enchantValue = 6;
    const auto whse = openWith(warehouse({sword, shard}, 4));
    ASSERT_TRUE(whse);
    EXPECT_EQ(game().count(207, 7), 1u);
    // The highlight and the card are separate states: cell 0 is highlighted although nothing is
    // drawn and no action is enabled.
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 0) << "the remembered cell is highlighted";
    EXPECT_EQ(enabled(*whse), (std::vector<bool>{false, false, false, false}));
    for (const char* field : {"nameTxt", "SrequireLvTxt", "buyPriceTxt", "mainAtrriTxt", "timerTxt"}) {
        EXPECT_EQ(text(*whse, field), "") << field;
    }

    // The tapped cell is already the selected one, so the view must react to the tap itself and
    // not just to a change of selection.
    pick(*whse, 0);
    EXPECT_EQ(enabled(*whse), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(text(*whse, "nameTxt"), "Sword <of> Dawn") << "the name is text, not markup";
    // The colour is looked for in the markup because the plain text read above cannot show it.
    EXPECT_NE(whse->dis<platform::TextField>("nameTxt")->htmlText().find("#FF0000"), std::string::npos);
    EXPECT_EQ(text(*whse, "SrequireLvTxt"), "Level Required:");
    EXPECT_EQ(text(*whse, "buyPriceTxt"), "Price: 150");
    EXPECT_EQ(text(*whse, "commandLvTxt"), "3");
    // The 12 is the fixed main value in Item::row(), and the 7 below comes from the item's
    // subValue.
    EXPECT_EQ(text(*whse, "mainAtrriTxt"), "+12   Physical Attack");
    EXPECT_EQ(text(*whse, "subAtrriTxt"), "+7   Physical Defense");
    EXPECT_EQ(text(*whse, "shardTxt"), "");
    EXPECT_EQ(text(*whse, "enchantValue"), "");

    pick(*whse, 1);
    EXPECT_EQ(text(*whse, "subAtrriTxt"), "") << "no second attribute";
    EXPECT_EQ(text(*whse, "shardTxt"), "Shards: 3/10");
    EXPECT_EQ(text(*whse, "enchantValue"), "Wisdom +6");
    EXPECT_EQ(whse->selectedIndex(), 1);

    // A free slot gives the highlight back to the item and empties the card.
    pick(*whse, 2);
    // The remembered item outlives the emptied card: the highlight returns to cell 1 although no
    // item is drawn any more.
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 1);
    EXPECT_EQ(text(*whse, "nameTxt"), "");
    EXPECT_EQ(enabled(*whse), (std::vector<bool>{false, false, false, false}));
}

// Bind is offered for items outside the temporary storage and claim for level-1 items inside it.
// Sell needs level 1 in either storage, and degrade a higher level outside the temporary one. A
// temporary item of level 3 therefore shows no button.
TEST_F(WhseViewTest, TheButtonsShownFollowTheLevelAndTheTemporaryStorage) {
    Item temp1{"1"};
    temp1.temp = true;
    Item temp3{"2"};
    temp3.temp = true;
    temp3.level = 3;
    Item bound{"3"};
    bound.level = 2;
    bound.bind = 1;
    Item odd{"4"};
    odd.bind = 2;
    const auto whse = openWith(warehouse({temp1, temp3, bound, odd}, 4));
    struct Case {
        std::string id;
        std::vector<bool> shownBindDegradeSellClaim;
        std::string bindLabel;
    } cases[] = {
        {"1", {false, false, true, true}, "Bind"},
        {"2", {false, false, false, false}, "Bind"},
        {"3", {true, true, false, false}, "Unbind"},
        {"4", {true, false, true, false}, ""},
    };
    // Each pick must refresh the visibility and the label together, so the buttons of one item do
    // not linger on the next.
    for (const Case& c : cases) {
        pickItem(*whse, c.id);
        std::vector<bool> got;
        for (auto b : {WhseView::BIND, WhseView::DEGRADE, WhseView::SELL, WhseView::CLAIM}) got.push_back(shown(*whse, b));
        EXPECT_EQ(got, c.shownBindDegradeSellClaim) << c.id;
        EXPECT_EQ(whse->button(WhseView::BIND)->label(), c.bindLabel) << c.id;
    }

    // A bind state other than 0 and 1 sends nothing and still disables the button.
    clear();
    // Item "4", with bind state 2, is still the picked one after the loop.
    tap(*whse->button(WhseView::BIND));
    EXPECT_EQ(requests(), Lines{});
    EXPECT_FALSE(whse->button(WhseView::BIND)->enabled());

    // The bound item unbinds; the reply enables the button and the list is asked again.
    pickItem(*whse, "3");
    clear();
    tap(*whse->button(WhseView::BIND));
    EXPECT_EQ(sent(207, 5), std::vector<std::string>{"3"});
    EXPECT_EQ(requests(), (Lines{"207/5", "207/7"}));
}

// The scripted list still holds item "3" after its sale, so the move to cell 0 comes from the
// goesToHead() flag and not from a missing item.
TEST_F(WhseViewTest, AfterASaleTheHighlightGoesToTheHeadUntilAnotherActionSucceeds) {
    const auto whse = openWith(warehouse(items(4), 4));
    pick(*whse, 2);
    clear();
    tap(*whse->button(WhseView::SELL));
    EXPECT_EQ(requests(), Lines{}) << "asked first";
    EXPECT_EQ(alert(), "Are you sure you want to sell Item 3?");
    answer(true);
    EXPECT_EQ(sent(207, 9), std::vector<std::string>{"3"});
    // The list is asked for only after the sale has been confirmed and answered.
    EXPECT_EQ(requests(), (Lines{"207/9", "207/7"}));
    EXPECT_TRUE(whse->goesToHead());
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 0);

    // Another item picked: a later list still goes to the head.
    pick(*whse, 3);
    // Cell 3 was picked just before, so a plain refresh would return there if the flag did not
    // win.
    whse->callData();
    pump();
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 0);
    EXPECT_EQ(whse->selectedIndex(), 0);

    // A bind succeeds: the flag is cleared and the remembered item is highlighted again.
    pick(*whse, 1);
    tap(*whse->button(WhseView::BIND));
    EXPECT_FALSE(whse->goesToHead());
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 1);
}

// Two items in three slots put the free slot at cell 2. The opening list leaves SELL disabled, yet
// the tap still gets an answer, so the check for a picked item has to be in the handler as well.
TEST_F(WhseViewTest, SellWithNothingPickedOrASlotAlertsAndARefusalAlertsAndEnablesSellAgain) {
    const auto whse = openWith(warehouse(items(2), 3), false);
    tap(*whse->button(WhseView::SELL));
    EXPECT_EQ(alert(), "Please select an item first.");
    dismiss();
    pick(*whse, 2);  // the free slot
    tap(*whse->button(WhseView::SELL));
    EXPECT_EQ(alert(), "Please select an item first.");
    // Both alerts have the same text, so the first had to be closed before the second tap, and
    // this one before the sale's question can be answered.
    dismiss();
    EXPECT_EQ(requests(), Lines{});

    pick(*whse, 0);
    tap(*whse->button(WhseView::SELL));
    answer(true);
    EXPECT_EQ(alert(), "Refused");
    EXPECT_TRUE(whse->button(WhseView::SELL)->enabled());
    EXPECT_EQ(requests(), (Lines{"207/9"})) << "no list after a refusal";
}

// Three items in four slots put the free slot at cell 3 and the first locked one at cell 4. The 50
// in the question is the default slot price of warehouse().
TEST_F(WhseViewTest, ALockedSlotAsksToBuyOneNoEmptiesTheCardAndYesBuysIt) {
    const auto whse = openWith(warehouse(items(3), 4));
    pick(*whse, 1);
    pick(*whse, 4);  // the first locked slot
    EXPECT_EQ(alert(), "Are you sure you want to spend 50 Rubies to unlock a new warehouse slot?");
    EXPECT_EQ(page(*whse, 0)->selectedIndex(), 1) << "the remembered item highlighted again";
    EXPECT_EQ(text(*whse, "nameTxt"), "Item 2") << "the card kept";
    // No drops the card that was kept while the question stood open, and sends nothing.
    answer(false);
    EXPECT_EQ(text(*whse, "nameTxt"), "");
    EXPECT_EQ(enabled(*whse), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(requests(), Lines{});

    pick(*whse, 4);
    answer(true);
    EXPECT_EQ(requests(), (Lines{"207/8", "207/7"}));
    // The purchase names no slot: its request carries no field values.
    EXPECT_EQ(sent(207, 8), std::vector<std::string>{""});
    EXPECT_EQ(box(), "Operation successful!");
}

// Level 4 makes the degrade button visible. The request is checked for its id because the reply
// pushed below carries the same one.
TEST_F(WhseViewTest, TheDegradeGoesWithRequestIdOneAndArmsNoWatchdog) {
    Item strong{"7"};
    strong.level = 4;
    const auto whse = openWith(warehouse({strong}, 1));  // 207/3 is not answered
    pick(*whse, 0);
    tap(*whse->button(WhseView::DEGRADE));
    const auto degrade = game().last(207, 3);
    ASSERT_TRUE(degrade);
    EXPECT_EQ(degrade->commandId, 1u);
    EXPECT_EQ(degrade->fields.toString(), "7");
    // An unanswered request would otherwise leave the check running here, since no reply has come
    // yet.
    EXPECT_FALSE(app().commandController().isCheckRun());
    EXPECT_FALSE(whse->button(WhseView::DEGRADE)->enabled()) << "until its reply";

    // A refusal must also free the button, or the item could not be tried again.
    game().push(testsupport::ScriptPacket(207, 3, {false, "Too weak"}).id(1));
    pump();
    EXPECT_TRUE(whse->button(WhseView::DEGRADE)->enabled());
    EXPECT_EQ(box(), "Too weak");
}

// Each tick is driven by advance(1000). The first one shows the whole seconds that were left at
// the pick, and the following ones count down from there.
TEST_F(WhseViewTest, TheExpiryCountsDownFromTheFirstTickAndOneHandlerServesEveryPick) {
    Item day{"1"};
    day.temp = true;
    // 90061.5 seconds are 1 day, 1 hour, 1 minute and 1.5 seconds. The half second is dropped,
    // which gives 1day(s)01:01:01 on the first tick.
    day.overTime = ScriptField::nowCell(90061500);
    Item soon{"2"};
    soon.temp = true;
    soon.overTime = ScriptField::nowCell(4500);  // 2.5 s left when it is picked
    Item past{"3"};
    past.temp = true;
    past.overTime = ScriptField::nowCell(-5000);
    const auto whse = openWith(warehouse({day, soon, past}, 3));
    auto& ticker = kestoria::TimerController::getInstance();
    // Other parts of the app may have handlers of their own, so the counts below are compared with
    // this number and not with zero.
    const std::size_t handlers = ticker.handlerCount();

    pickItem(*whse, "1");
    EXPECT_EQ(text(*whse, "timerTxt"), "") << "nothing before the first tick";
    EXPECT_EQ(ticker.handlerCount(), handlers + 1);
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "1day(s)01:01:01");
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "1day(s)01:01:00");

    pickItem(*whse, "2");
    EXPECT_EQ(ticker.handlerCount(), handlers + 1) << "the running handler takes the new item over";
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "00:00:02");
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "00:00:01");
    advance(1000);
    // From 2.5 seconds the ticks show 2, then 1, then nothing, and the tick that empties the text
    // also removes the handler.
    EXPECT_EQ(text(*whse, "timerTxt"), "");
    EXPECT_EQ(ticker.handlerCount(), handlers);

    // An item whose time has passed: the running handler shows nothing more and ends on its next tick.
    pickItem(*whse, "1");
    advance(1000);
    const std::string shown = text(*whse, "timerTxt");
    // Without a text here, the next comparison would also hold for an empty field and prove
    // nothing.
    ASSERT_NE(shown, "");
    pickItem(*whse, "3");
    EXPECT_EQ(text(*whse, "timerTxt"), shown);
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "");
    EXPECT_EQ(ticker.handlerCount(), handlers);
}

// The claim sends the item's id and, once it succeeds, asks for the list again.
TEST_F(WhseViewTest, AClaimBoxesItsSuccessAndTheListIsAskedAgainWhileAnotherTabIsShown) {
    Item temp{"5"};
    temp.temp = true;
    const auto whse = openWith(warehouse({temp}, 1));
    pick(*whse, 0);
    clear();
    tap(*whse->button(WhseView::CLAIM));
    EXPECT_EQ(sent(207, 10), std::vector<std::string>{"5"});
    EXPECT_EQ(box(), "Operation successful!");
    EXPECT_EQ(requests(), (Lines{"207/10", "207/7"}));

    // Hidden behind the shop tab, the warehouse still hears a bind reply.
    showTab(1);
    // Comes after the tab switch, so requests made by the shop tab are not counted.
    clear();
    // No bind was asked for here: the pushed reply alone makes the hidden view fetch its list.
    game().push(testsupport::ScriptPacket(207, 4, {true, ""}));
    pump();
    EXPECT_EQ(requests(), (Lines{"207/7"}));
}

// The demo scenario, through the city: the warehouse building's pop-up opens the warehouse with
// the demo's twelve items in twenty slots, and the shop tab its offer.
TEST_F(WhseViewTest, TheDemosWarehouseOpensFromTheCityPopulated) {
    auto s = testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json");
    // Adds a 203/2 reply to the loaded scenario, which has to happen before it is moved into
    // enter().
    s.game.on(203, 2).send(203, 2, {true, "", "00:10:00", 120, true, "next level"});
    enter(std::move(s));
    const auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
    ASSERT_TRUE(city);
    // The pop-up has to be up before its icon can be looked up, hence the pump between the two
    // taps.
    ui.tap(*city->dis("B6"));
    pump();
    ui.tap(*ui.get(*city->upgrade()->dis("icon_group_mc"), "Whse"));
    pump();
    const auto whse = tab<WhseView>();
    ASSERT_TRUE(whse);
    const Cells shown = cells(*whse);
    // Twelve items, eight free slots and twelve locked ones make two pages of 16. The check also
    // guards the slice from cell 12 below.
    ASSERT_EQ(shown.size(), 32u);
    EXPECT_EQ(Cells(shown.begin() + 12, shown.end()), repeat(8, "kongGe") + repeat(12, "suoGe"));
    EXPECT_EQ(shown.front(), "1005") << "the rarest stored item first";
    pick(*whse, 0);
    EXPECT_EQ(text(*whse, "nameTxt"), "Dragon Ring");
    EXPECT_EQ(text(*whse, "shardTxt"), "Shards: 3/10");
    pickItem(*whse, "1003");  // temporary, for a day
    // One tick is enough to show the full day, as the countdown starts with the time left at the
    // pick.
    advance(1000);
    EXPECT_EQ(text(*whse, "timerTxt"), "1day(s)00:00:00");

    showTab(1);
    const auto shop = tab<kestoria::ShopView>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(ui.get<platform::TileList>(*shop->list(), "list")->length(), 5);
}

}  // namespace
}  // namespace storetest
