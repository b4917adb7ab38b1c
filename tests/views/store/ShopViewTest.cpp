/*
 * Runs the shop and the black market inside the item window against a scripted game server. The
 * offers are asked for with 207/15 and 207/16 and purchases with 207/17 and 207/18, the shop's
 * number first in each pair. enterWith() lays down the replies, enters and opens the shop tab; the
 * tests then pick a cell, press buy and check the card, the alert or box, and the requests sent.
 * Both tabs get the same three offers in the same order, a, b, c, which makes the shop's sorting
 * visible beside the market's unsorted list.
 */
#include "views/store/ShopView.h"

#include "support/ScriptPacket.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/list/PageTileList.h"
#include "views/store/BlackMarketView.h"
#include "views/store/StoreListView.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/store/StoreTest.h"

namespace storetest {
namespace {

using kestoria::BlackMarketView;
using kestoria::ShopView;
using Rates = std::vector<std::string>;

// An offer row: shop rows carry a slot (11 columns), market rows units left and offered (12).
Value shopRow(const std::string& code, const std::string& rate, int subValue = 0) {
    // The fixed columns give the texts checked on the card: required level 9, a first attribute of
    // 30 and a price of 700. A subValue of 0 stands for no second attribute, and its line stays
    // empty.
    return Value::array({code, "Offer " + code, rate, "7003,0001", "About " + code, "9", "7002,0001", 30, "7002,0003",
                         subValue, 700});
}
Value marketRow(const std::string& code, const std::string& rate, int subValue = 0) {
    return Value::array({code, "Offer " + code, rate, "About " + code, "9", "7002,0001", 30, "7002,0003", subValue,
                         700, 2, 5});
}

// Every test starts from enterWith(), which leaves the shop tab open with its list answered.
class ShopViewTest : public StoreTest {
protected:
    // The item window on the shop, both offers of three rarities, purchases answered by `bought`.
    void enterWith(bool bought = true) {
        // The whole script is written before enter(), because the scenario is moved into it.
        Scenario s = scenario();
        // A list reply starts with its success flag and a message and ends with the rows. Only
        // offer b has a second attribute, and it has the highest rate, so sorting brings it to the
        // front.
        s.game.on(207, 15).send(207, 15, {true, "", 0, 0, 0,
                                          Value::array({shopRow("a", "7004,0003"), shopRow("b", "7004,0006", 4),
                                                        shopRow("c", "7004,0004")})});
        s.game.on(207, 16).send(207, 16, {true, "", 0, 0, 0,
                                          Value::array({marketRow("a", "7004,0003"), marketRow("b", "7004,0006", 4),
                                                        marketRow("c", "7004,0004")})});
        // One flag answers the purchases of both tabs: success with an empty message, or a refusal
        // with the text that the alert must show.
        for (std::uint16_t op : {17, 18}) s.game.on(207, op).send(207, op, {bought, bought ? "" : "Sold out"});
        enter(std::move(s));
        open(1);
    }
    [[nodiscard]] std::shared_ptr<kestoria::PageTileList> grid(const ShopView& view) const {
        return ui.get<kestoria::PageTileList>(*view.list(), "list");
    }
    template <class Record>
    [[nodiscard]] Rates rates(const ShopView& view) const {
        // Follows the order of the list's data, which is the order of its cells. Record must be
        // the class of the tab's records, since each is dereferenced unchecked.
        Rates out;
        for (const auto& r : grid(view)->dataProvider()->items()) out.push_back(r.record<Record>()->equipRate);
        return out;
    }
    // The class of the picture in the currency seat.
    [[nodiscard]] static std::string currency(const ShopView& view) {
        // Looks at the last child, the one drawn on top, and gives an empty string when the seat
        // holds nothing.
        const auto seat = view.dis<platform::DisplayObjectContainer>("icon");
        return seat->numChildren() ? kestoria::ObjectUtils::GetClassName(*seat->getChildAt(seat->numChildren() - 1)) : "";
    }
    // index counts cells as shown, so in the shop 0 is b, 1 is c and 2 is a, while in the black
    // market 0 is a.
    void pick(const ShopView& view, int index) {
        ui.tap(*grid(view)->cellAt(index));
        pump();
    }
};

TEST_F(ShopViewTest, TheShopShowsItsOfferInTheGridsOrderAndTheBlackMarketInTheReplysOrder) {
    enterWith();
    const auto shop = tab<ShopView>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(rates<kestoria::ShopEquipInfo>(*shop), (Rates{"7004,0006", "7004,0004", "7004,0003"}));
    // A highlight is not a pick: cell 0 is selected in the list while the view has no current
    // record and the card stays empty.
    EXPECT_EQ(grid(*shop)->selectedIndex(), 0) << "the remembered cell highlighted";
    EXPECT_FALSE(shop->current()) << "no pick";
    for (const char* field : {"nameTxt", "buyPriceTxt", "desTxt", "mainAtrriTxt"}) {
        EXPECT_EQ(text(*shop, field), "") << field << ": the card is empty";
    }

    showTab(4);
    const auto market = tab<BlackMarketView>();
    ASSERT_TRUE(market);
    // The reply's own order, with rates 3, 6, 4 where the shop shows 6, 4, 3.
    EXPECT_EQ(rates<kestoria::MarketEquipInfo>(*market), (Rates{"7004,0003", "7004,0006", "7004,0004"}));
    EXPECT_EQ(requests(), (Lines{"207/15", "207/16"}));

    // Each showing asks again; the tab's view is made once.
    showTab(1);
    // The same view object comes back, though the third request shows that its list was fetched
    // anew.
    EXPECT_EQ(tab<ShopView>(), shop);
    EXPECT_EQ(requests(), (Lines{"207/15", "207/16", "207/15"}));
    EXPECT_EQ(currency(*shop), "main.Icon_S018");
    EXPECT_EQ(currency(*market), "main.Icon_S020");
}

TEST_F(ShopViewTest, TheCardShowsThePriceAsANumberEnhanceLevelOneAndNoEmptySecondLine) {
    enterWith();
    const auto shop = tab<ShopView>();
    pick(*shop, 0);  // the highlighted cell: "b", with a second attribute
    EXPECT_EQ(text(*shop, "nameTxt"), "Offer b");
    EXPECT_EQ(text(*shop, "buyPriceTxt"), "700");
    EXPECT_EQ(text(*shop, "commandLvTxt"), "1");
    EXPECT_EQ(text(*shop, "requireLvTxt"), "9");
    EXPECT_EQ(text(*shop, "mainAtrriTxt"), "+30   Physical Attack");
    EXPECT_EQ(text(*shop, "subAtrriTxt"), "+4   Tactics Attack");
    EXPECT_EQ(text(*shop, "SpriceTxt"), "Price: ");
    // Offer c has a second attribute of 0, so the line that b filled must be emptied and not left
    // over.
    pick(*shop, 1);
    EXPECT_EQ(text(*shop, "nameTxt"), "Offer c");
    EXPECT_EQ(text(*shop, "subAtrriTxt"), "");
}

TEST_F(ShopViewTest, BuyBeforeAnyPickAlertsAndAPurchaseBoxesItsSuccessWithoutAReload) {
    enterWith();
    const auto shop = tab<ShopView>();
    // Forgets the requests made on entering, so the checks below see only what the buy button
    // sends.
    clear();
    tap(*shop->buyBtn());
    EXPECT_EQ(alert(), "Please select an item first.");
    EXPECT_TRUE(shop->buyBtn()->enabled());
    EXPECT_EQ(requests(), Lines{});
    dismiss();

    // Cell 2 is offer a, the last in sorted order. The purchase sends its code and not its cell
    // number.
    pick(*shop, 2);
    tap(*shop->buyBtn());
    EXPECT_EQ(sent(207, 17), std::vector<std::string>{"a"});
    EXPECT_EQ(requests(), (Lines{"207/17"})) << "no reload";
    EXPECT_EQ(box(), "Purchase successful!");
    EXPECT_TRUE(shop->buyBtn()->enabled());
    EXPECT_EQ(text(*shop, "nameTxt"), "Offer a") << "the card kept";
}

TEST_F(ShopViewTest, ARefusedBlackMarketPurchaseAlertsAndEnablesBuyAtOnce) {
    enterWith(false);
    showTab(4);
    const auto market = tab<BlackMarketView>();
    pick(*market, 0);  // the highlighted cell, the reply's first: "a"
    // Drops the list requests, so that 207/18 alone remains at the end: a refusal does not fetch
    // the list again either.
    clear();
    tap(*market->buyBtn());
    EXPECT_EQ(sent(207, 18), std::vector<std::string>{"a"});
    EXPECT_EQ(alert(), "Sold out");
    EXPECT_TRUE(market->buyBtn()->enabled());
    EXPECT_EQ(requests(), (Lines{"207/18"}));
}

TEST_F(ShopViewTest, ARefusedListAlertsAndKeepsTheOffer) {
    enterWith();
    const auto shop = tab<ShopView>();
    // Pushed by the server without a new request, with only the flag and the message and no rows.
    // The three offers already shown must outlast it.
    game().push(testsupport::ScriptPacket(207, 15, {false, "Closed today"}));
    pump();
    EXPECT_EQ(alert(), "Closed today");
    EXPECT_EQ(rates<kestoria::ShopEquipInfo>(*shop), (Rates{"7004,0006", "7004,0004", "7004,0003"}));
}

}  // namespace
}  // namespace storetest
