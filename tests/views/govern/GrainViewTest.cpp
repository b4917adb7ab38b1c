/*
 * Tests how the grain tab turns a market record, the granary's figures and three sliders into
 * trade amounts, and what its buttons send. The server's answers are set first, the player message
 * then gives the granary's figures, and opening the tab asks for the record. Each amount is the
 * slider's share of a limit, rounded down to whole hundreds, and a trade of 0 keeps its button
 * disabled. Later tests push new messages to change the limits under sliders that stay where they
 * are.
 */
#include "views/govern/GrainView.h"

#include "platform/geom/Point.h"
#include "views/component/SliderButton.h"
#include "views/govern/GovernTest.h"

namespace governtest {
namespace {

using kestoria::GrainView;
using Trade = GrainView::Trade;

// The player message with the food held and the granary's capacity.
std::vector<ScriptField> player(int food, int foodMax) {
    // The cells go by position: food and foodMax are the eighth and ninth, and the rest stay fixed
    // so that only the granary's figures vary.
    return {"Alder", 12, 350, 12000, 50000, 800, 2000, food, foodMax, 150, 320, 18, 20, false, false, false, false,
            false, 1, "6001,0003", 1, "1", 3, 2, 10, "Welcome.", "Oakshield"};
}

// A market record: price, traded today, quota, rising.
std::vector<ScriptField> market(Value price, int traded, int quota) { return {true, "", price, traded, quota, true}; }

class GrainViewTest : public GovernTest {
protected:
    // The answers must be in the scenario before enter takes it, and the player message comes
    // before the tab opens, so the granary's room is known at the first draw. With the default
    // figures that room is 900 - 123 = 777.
    std::shared_ptr<GrainView> openWith(std::vector<ScriptField> record, int food = 123, int foodMax = 900) {
        Scenario s = scenario();
        s.game.on(205, 6).send(205, 6, std::move(record));
        s.game.on(205, 7).send(205, 7, {true, ""});
        enter(std::move(s));
        push(200, 5, player(food, foodMax));
        open(1);
        return tab<GrainView>();
    }
    // Presses the slider's track where its knob stands at `v`.
    void slide(const GrainView& view, Trade trade, int v) {
        const auto skin = view.slider(trade)->skin();
        // One step of the slider is 2.8 pixels wide, so 50 is tapped at x = 140.5; the half pixel
        // keeps the tap off the step's edge.
        ui.tapAt(skin->localToGlobal(platform::Point{v * 2.8 + 0.5, 13}));
        pump();
    }
    [[nodiscard]] bool enabled(const GrainView& view, Trade trade) const { return view.button(trade)->enabled(); }
};

TEST_F(GrainViewTest, ARecordWritesItsLinesAndTheSlidersAtZeroLeaveEveryTradeDisabled) {
    const auto view = openWith(market(1.5, 250, 900));
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"205/6"}));
    EXPECT_EQ(text(*view, "s_currentGrainPrice"), "Current Grain Price: 1.5 (Rising)");
    EXPECT_EQ(text(*view, "s_dailyTransactionQuota"), "Daily Trade Quota: 250/900");
    for (Trade t : {GrainView::BUY, GrainView::SELL, GrainView::BLACK}) {
        EXPECT_EQ(view->amount(t), 0);
        EXPECT_FALSE(enabled(*view, t));
    }
}

TEST_F(GrainViewTest, SlidersSizeTheTradesInWholeHundredsAndTheButtonsSendThem) {
    const auto view = openWith(market(1.5, 250, 900));
    struct Case {
        Trade trade;
        int v;
        int amount;
        const char* field;
        const char* line;
    };
    // The quota leaves 900 - 250 = 650: half of it is 325, cut to 300, and the whole is cut to
    // 600. BLACK goes by the granary's room of 777 instead, cut to 700, and costs twice the price:
    // 700 x 3 = 2100. At 10 its share is 77, less than a hundred, so the amount is 0 and the
    // button is disabled.
    for (const Case c : {Case{GrainView::BUY, 50, 300, "s_buyInfo", "Spend 450 Gold to buy 300 Grain"},
                         Case{GrainView::BUY, 100, 600, "s_buyInfo", "Spend 900 Gold to buy 600 Grain"},
                         Case{GrainView::SELL, 50, 300, "s_sellInfo", "Sell 300 Grain for 450 Gold"},
                         Case{GrainView::BLACK, 100, 700, "s_blackInfo", "Spend 2100 Gold to buy 700 Grain"},
                         Case{GrainView::BLACK, 10, 0, "s_blackInfo", "Spend 0 Gold to buy 0 Grain"}}) {
        SCOPED_TRACE(std::to_string(c.trade) + " at " + std::to_string(c.v));
        slide(*view, c.trade, c.v);
        EXPECT_EQ(view->slider(c.trade)->value(), c.v);
        EXPECT_EQ(view->amount(c.trade), c.amount);
        EXPECT_EQ(text(*view, c.field), c.line);
        EXPECT_EQ(enabled(*view, c.trade), c.amount > 0);
    }
    // The last case left this slider at 10, where the trade is disabled. The other two still stand
    // at 100 and 50 from their own last cases.
    slide(*view, GrainView::BLACK, 100);
    clear();
    tap(*view->button(GrainView::BUY));
    tap(*view->button(GrainView::SELL));
    tap(*view->button(GrainView::BLACK));
    EXPECT_EQ(sent(205, 7), (Lines{Value::array({1, 600}).toString(), Value::array({2, 300}).toString(),
                                   Value::array({3, 700}).toString()}));
    // Each trade's reply brings a new record, drawn from the unchanged sliders.
    EXPECT_EQ(requests(), (Lines{"205/7", "205/6", "205/7", "205/6", "205/7", "205/6"}));
    EXPECT_EQ(view->amount(GrainView::BUY), 600);
}

TEST_F(GrainViewTest, AUsedOrOverdrawnQuotaAndAFullOrOverfullGranaryGiveNothingToTrade) {
    struct Case {
        int traded, food;
    };
    const auto view = openWith(market(1.25, 0, 900));
    // All sliders stand at full, so a zero below can come only from the limits.
    for (Trade t : {GrainView::BUY, GrainView::SELL, GrainView::BLACK}) slide(*view, t, 100);
    // The first case leaves 900 - 900 = 0 of both quota and room. The second gives 900 - 1000 =
    // -100 and 900 - 1200 = -300, which must end as 0 and not as a negative amount.
    for (const Case c : {Case{900, 900}, Case{1000, 1200}}) {
        SCOPED_TRACE(c.traded);
        push(200, 5, player(c.food, 900));
        push(205, 6, market(1.25, c.traded, 900));
        for (Trade t : {GrainView::BUY, GrainView::SELL, GrainView::BLACK}) {
            EXPECT_EQ(view->amount(t), 0);
            EXPECT_FALSE(enabled(*view, t));
        }
        EXPECT_EQ(text(*view, "s_buyInfo"), "Spend 0 Gold to buy 0 Grain");
    }
}

TEST_F(GrainViewTest, AFractionalPriceIsTruncatedAndASmallRemainderRoundsDownToAHundred) {
    const auto view = openWith(market(1.25, 600, 900));
    slide(*view, GrainView::BUY, 100);
    // The quota leaves 900 - 600 = 300, and 300 x 1.25 = 375.
    EXPECT_EQ(text(*view, "s_buyInfo"), "Spend 375 Gold to buy 300 Grain");
    // The slider is not touched: the new record alone resizes the trade, 900 - 750 = 150 cut to
    // 100. At 60 the same 150 gives 90, which is cut to nothing.
    push(205, 6, market(1.25, 750, 900));
    EXPECT_EQ(text(*view, "s_buyInfo"), "Spend 125 Gold to buy 100 Grain");
    slide(*view, GrainView::BUY, 60);
    EXPECT_EQ(view->amount(GrainView::BUY), 0);
    EXPECT_FALSE(enabled(*view, GrainView::BUY));
}

TEST_F(GrainViewTest, BeforeAnyRecordTheButtonsWaitAndASliderChangesNothing) {
    Scenario s = scenario();
    enter(std::move(s));  // 205/6 unanswered
    open(1);
    const auto view = tab<GrainView>();
    slide(*view, GrainView::BUY, 50);
    // An amount can stand above zero with no record, so the buttons and the line have to wait for
    // the record itself and not just for an amount.
    EXPECT_EQ(view->amount(GrainView::BUY), 100);
    EXPECT_EQ(text(*view, "s_buyInfo"), "");
    for (Trade t : {GrainView::BUY, GrainView::SELL, GrainView::BLACK}) EXPECT_FALSE(enabled(*view, t));
    clear();
    tap(*view->button(GrainView::BUY));
    EXPECT_EQ(requests(), Lines{});
}

}  // namespace
}  // namespace governtest
