/*
 * Plays through the benefit pop-up of the announcement board against a scripted server: choosing a
 * quantity with the slider, buying, being refused and cancelling. openFuli walks the real path
 * from the city to the board to the pop-up, and must run first in each test because it fills the
 * two view pointers. After that, board data comes in as 304/1 packets and a purchase goes out as
 * 304/3. pump() lets the game handle what is waiting, so it stands between each action and its
 * check.
 */
#include "views/announcement/AnnouncementFuli.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "support/ScriptPacket.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/announcement/AnnouncementView.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"
#include "views/main/MainCity.h"
#include "views/mission/QuestTest.h"
#include "views/tip/SimpleAlertTip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::ScriptField;

namespace {

// The board's 304/1 fields with a benefit of the given currency, limit, stock and unit price.
std::vector<ScriptField> offer(ScriptField stock, ScriptField price, const char* currency = "1001,0001") {
    // Only the currency and the last two fields vary. The 40 before the stock is the limit shown
    // in "37/40", and "1001,0002" is the item that the pop-up and the tip name.
    return {true, "", "News", "1001,0006", 20, true, "1001,0001", 5000, 0, "1001,0002", currency, 40, stock, price};
}

class FuliTest : public questtest::QuestTest {
protected:
    // The city with the board open and its benefit pop-up shown.
    void openFuli(std::vector<ScriptField> board) {
        // The reply is set up before the city is entered, so that it is there when the board is
        // asked for.
        answer(304, 1, std::move(board));
        enter();
        auto city = std::dynamic_pointer_cast<kestoria::MainCity>(app().viewController().levelSecondView());
        ui.tap(*city->dis<platform::DisplayObject>("B27"));
        pump();
        board_ = std::dynamic_pointer_cast<kestoria::AnnouncementView>(app().viewController().levelThirdView());
        ui.tap(*ui.get(*board_->dis(), "item3"));
        pump();
        fuli_ = board_->fuli();
        ASSERT_NE(fuli_, nullptr);
        // Drops the requests made on the way here, so that requests() holds the test's own.
        clear();
    }
    // Drags the knob so that its left edge stands at v % of the track's travel.
    void slide(int v) {
        const auto& skin = fuli_->slider()->skin();
        const auto knob = ui.get(*skin, "maskMc");
        // The left edge can travel the track's width less the knob's own: at 100 % the knob's
        // right edge meets the end.
        const double travel = ui.get(*skin, "bgMc")->width() - knob->width();
        ui.press(*knob);
        // The target is worked out in the slider's own coordinates, then turned into global ones.
        // The extra half pixel puts it just past the mark, so that rounding down does not give v -
        // 1.
        ui.moveTo(skin->localToGlobal(platform::Point{v * travel / 100 + 0.5, knob->height() / 2}));
        ui.release();
        pump();
    }
    [[nodiscard]] std::string text(const std::string& name) const { return ui.textOf(*ui.get(*fuli_->dis(), name)); }
    [[nodiscard]] std::string typeIcon() const {
        const auto seat = ui.get<platform::DisplayObjectContainer>(*fuli_->dis(), "typeIcon");
        // An empty string means that no icon has been placed.
        return seat->numChildren() ? kestoria::ObjectUtils::GetClassName(*seat->getChildAt(0)) : "";
    }
    [[nodiscard]] bool buyEnabled() const { return fuli_->buyButton()->enabled(); }
    void tapBuy() {
        ui.tap(*fuli_->buyButton()->skin());
        pump();
    }

    // These keep the views alive after they leave the screen, which the cancel test relies on.
    std::shared_ptr<kestoria::AnnouncementView> board_;
    std::shared_ptr<kestoria::AnnouncementFuli> fuli_;
};

TEST_F(FuliTest, TheSliderSetsAWholeQuantityOfTheStockAndAFlooredTotal) {
    struct Case {
        double stock;
        double price;
        int v;
        const char* quantity;
        const char* total;
        bool buy;
    };
    // Both results are rounded down: 50 % of 37 is 18.5, so 18, at 2.5 each 45; all 37 cost 92.5,
    // shown as 92. Where the quantity comes to zero, as with 2 % of 37 (0.74) or 99 % of 1, both
    // texts stay empty and Buy is disabled.
    const Case cases[] = {
        {37, 2.5, 50, "18", "45", true},  {37, 2.5, 100, "37", "92", true}, {37, 2.5, 2, "", "", false},
        {1, 2.5, 99, "", "", false},      {1, 2.5, 100, "1", "2", true},    {3, 0.5, 100, "3", "1", true},
        {0, 2.5, 100, "", "", false},
    };
    openFuli(offer(37.0, 2.5));
    for (const Case& c : cases) {
        game().push(testsupport::ScriptPacket(304, 1, offer(c.stock, c.price)));
        pump();
        // Each new offer clears the choice made in the row before, so Buy is off until the knob
        // moves.
        EXPECT_FALSE(buyEnabled()) << c.stock;
        slide(c.v);
        const std::string label = std::to_string(c.stock) + " at " + std::to_string(c.v);
        EXPECT_EQ(text("buyTxt"), c.quantity) << label;
        EXPECT_EQ(text("spendTxt"), c.total) << label;
        EXPECT_EQ(buyEnabled(), c.buy) << label;
    }
    // Nothing is sent by sliding.
    EXPECT_TRUE(sent(304, 3).empty());
}

TEST_F(FuliTest, TheTotalsIconIsGoldOnlyForTheGoldCurrencyAndEmptyBeforeTheFirstMove) {
    openFuli(offer(37.0, 2.5, "1001,0003"));
    EXPECT_EQ(text("loginFuliTxt"), kestoria::CodeMatchIconUtils::getDdropPropNameByType("1001,0002"));
    EXPECT_EQ(text("buyNumTxt"), "37/40");
    EXPECT_EQ(text("priceTxt"), "2.5");
    EXPECT_EQ(typeIcon(), "");
    slide(50);
    EXPECT_EQ(typeIcon(), "main.Icon_S020");
    game().push(testsupport::ScriptPacket(304, 1, offer(37.0, 2.5, "1001,0001")));
    pump();
    // The icon is checked after a fresh move, since moving the slider is what sets it.
    slide(50);
    EXPECT_EQ(typeIcon(), "main.Icon_S018");
}

TEST_F(FuliTest, BuyingSendsTheQuantityThenTheTipNamesItAndARefreshStartsTheChoiceAfresh) {
    openFuli(offer(37.0, 2.5));
    slide(50);
    // Put in front of the rules already there, and before the tap that needs it.
    script_.rules.emplace_front(304, 3).send(304, 3, {true, ""});
    // The stock left after buying 18 of 37.
    answer(304, 1, offer(19.0, 2.5));
    tapBuy();
    EXPECT_EQ(sent(304, 3), (std::vector<std::string>{"18"}));
    // The board and the pop-up each ask for the board again.
    EXPECT_EQ(requests(), (Lines{"304/3", "304/1", "304/1"}));
    // The tip still names 18, although the refresh has already set the quantity back to zero.
    EXPECT_EQ(box(), "You have obtained 18 " + kestoria::CodeMatchIconUtils::getDdropPropNameByType("1001,0002") + "!");

    // The refreshed offer leaves no quantity behind: Buy is disabled and sends nothing.
    EXPECT_EQ(text("buyNumTxt"), "19/40");
    EXPECT_EQ(fuli_->slider()->value(), 0);
    EXPECT_EQ(fuli_->quantity(), 0);
    EXPECT_EQ(text("buyTxt"), "");
    EXPECT_FALSE(buyEnabled());
    clear();
    tapBuy();
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(FuliTest, ARefusedPurchaseKeepsTheChoiceAndTheOfferFollowsTheBoardOffTheScreen) {
    openFuli(offer(37.0, 2.5));
    slide(100);
    script_.rules.emplace_front(304, 3).send(304, 3, {false, "Not enough gold."});
    // Ready but not asked for: the requests below show that a refusal does not reload the board.
    answer(304, 1, offer(37.0, 2.5));
    tapBuy();
    EXPECT_EQ(alert(), "Not enough gold.");
    EXPECT_EQ(requests(), (Lines{"304/3"}));
    EXPECT_EQ(text("buyTxt"), "37");
    EXPECT_TRUE(buyEnabled());
    // The alert is still up, so it is closed before the pop-up is tapped.
    ui.tap(*kestoria::AlertController::Instance()->closeButton()->skin());

    // Cancel only takes it off the screen: it still redraws on new board data.
    ui.tap(*ui.get(*fuli_->dis(), "cancelBtn"));
    EXPECT_EQ(fuli_->parent(), nullptr);
    // Arrives while the pop-up has no parent.
    game().push(testsupport::ScriptPacket(304, 1, offer(5.0, 3.0)));
    pump();
    EXPECT_EQ(text("buyNumTxt"), "5/40");
    EXPECT_EQ(text("priceTxt"), "3");
}

}  // namespace
