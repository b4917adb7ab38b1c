/*
 * Checks the tab for trading with partners by opening it against a scripted server, tapping its
 * buttons and pushing packets, then comparing texts, button states and requests. A 305/4 record
 * fills the tab and enables its buttons; 305/6 sends a trade and its reply starts the flight clip,
 * 305/5 refreshes the partners and 305/7 buys chances. The trade and refresh tests also see a
 * successful reply fetch a new 305/4 record, which sets the buttons again. The local fixture
 * supplies the scripted replies and steps the clock to a given frame of the clip.
 */
#include "views/govern/ZeppelinView.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "views/govern/GovernTest.h"
#include "views/govern/TargetParterRender.h"
#include "views/govern/VisitedMerchantRender.h"
#include "views/govern/ZeppelinAddView.h"

namespace governtest {
namespace {

using kestoria::ZeppelinAddView;
using kestoria::ZeppelinView;

// Ids, names and descriptions count from 1 while the tab's seats count from 0, so seat 1 holds
// "7001,2" and "Partner 2". A count of 0 gives an empty array.
Value partners(int count) {
    Value rows = Value::array();
    for (int i = 1; i <= count; ++i) {
        rows.push(Value::array({"7001," + std::to_string(i), "Partner " + std::to_string(i), 0,
                                "Trades silk, seat " + std::to_string(i)}));
    }
    return rows;
}

// A trade record: chances, whether more may be bought, and the partner rows.
std::vector<ScriptField> tradeRecord(Value chances, bool mayBuy, Value partnerRows) {
    // The 30 comes back as the price of a refresh, and the 2 and 5 as the counts in the buy
    // dialog's title. The two merchant rows carry an id and no name, which is why a merchant has a
    // row but a blank label.
    return {true, "", chances, "Storm over the sea", "Spice fair", "", mayBuy, 30, 2, 5, partnerRows,
            Value::array({Value::array({"7101,0001"}), Value::array({"7101,0002"})})};
}

class ZeppelinViewTest : public GovernTest {
protected:
    // No reply to 305/6 is scripted here, so a test using this can see the trade button stay
    // disabled while the trade is pending.
    std::shared_ptr<ZeppelinView> openWith(std::vector<ScriptField> record) {
        Scenario s = scenario();
        s.game.on(305, 4).send(305, 4, std::move(record));
        s.game.on(305, 5).send(305, 5, {true, ""});
        s.game.on(305, 7).send(305, 7, {true, ""});
        enter(std::move(s));
        open(2);
        return tab<ZeppelinView>();
    }
    // The cast gives null when the child is not a text field, and the callers dereference the
    // result unchecked, so the name has to belong to a text field of the clip.
    std::shared_ptr<platform::TextField> effectText(ZeppelinView& view, std::string_view name) {
        return std::dynamic_pointer_cast<platform::TextField>(view.effectZepplin()->getChildByName(name));
    }
    // Runs the clock until the clip reaches the frame or leaves the tab.
    void runTo(const ZeppelinView& view, int frame) {
        // At most 2000 steps of 5 ms are taken, ten seconds of clock time. A clip that never gets
        // to the frame therefore fails the check after the call instead of hanging the test.
        for (int i = 0; i < 2000 && view.playingEffect() && view.playingEffect()->currentFrame() < frame; ++i) advance(5);
    }
};

TEST_F(ZeppelinViewTest, ARecordFillsTheTabAndEnablesTradeOnlyWithChancesLeft) {
    const auto view = openWith(tradeRecord(3, true, partners(3)));
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"305/4"}));
    EXPECT_EQ(text(*view, "s_eventInfo1"), "Storm over the sea");
    EXPECT_EQ(text(*view, "s_refreshCost"), "30");
    EXPECT_EQ(view->partner(0)->label(), "Partner 1");
    EXPECT_EQ(view->merchant(0)->label(), "");
    EXPECT_TRUE(view->merchant(1)->hasRow());
    EXPECT_FALSE(view->merchant(2)->hasRow());
    struct Case {
        Value chances;
        bool tradable;
    };
    // Chances may arrive as text, so "2" counts as two. A fraction below one is shown as sent but
    // is not enough for a trade, so 0.5 leaves the button disabled just as 0 does.
    for (const Case& c : {Case{3, true}, Case{"2", true}, Case{0, false}, Case{0.5, false}}) {
        SCOPED_TRACE(c.chances.toString());
        push(305, 4, tradeRecord(c.chances, true, partners(3)));
        EXPECT_EQ(text(*view, "s_dailychance"), "Trade chances left today: " + kestoria::FieldReader::toText(c.chances));
        EXPECT_EQ(view->tradeButton()->enabled(), c.tradable);
        // Buying chances and refreshing stay open with none left.
        EXPECT_TRUE(view->refreshButton()->enabled());
        EXPECT_TRUE(view->getMoreButton()->enabled());
    }
}

TEST_F(ZeppelinViewTest, ButtonsWaitForTheFirstRecordAndPositionFourHidesGetMore) {
    Scenario s = scenario();
    enter(std::move(s));  // 305/4 unanswered
    open(2);
    const auto view = tab<ZeppelinView>();
    for (auto* b : {view->tradeButton(), view->refreshButton(), view->getMoreButton()}) EXPECT_FALSE(b->enabled());
    clear();
    tap(*view->tradeButton());
    EXPECT_EQ(requests(), Lines{});
    push(305, 4, tradeRecord(1, false, partners(3)));
    EXPECT_FALSE(view->getMoreButton()->skin()->visible());
    // The button is hidden, not removed, so a later record that allows buying has to bring it
    // back.
    push(305, 4, tradeRecord(1, true, partners(3)));
    EXPECT_TRUE(view->getMoreButton()->skin()->visible());
}

TEST_F(ZeppelinViewTest, PickingAPartnerMovesTheArrowAndAnEmptySeatChangesAndSendsNothing) {
    const auto view = openWith(tradeRecord(2, true, partners(2)));
    const auto arrow = view->dis("targetParterArrow");
    EXPECT_EQ(view->pickedSeat(), 0);
    EXPECT_EQ(arrow->x(), 96);
    EXPECT_EQ(text(*view, "s_targetParterDes"), "Trades silk, seat 1");
    ui.tap(*view->partner(1)->skin());
    pump();
    // The arrow stands at 96 for seat 0 and moves 170 for each further seat, so seat 1 puts it at
    // 266.
    EXPECT_EQ(arrow->x(), 96 + 170);
    EXPECT_EQ(text(*view, "s_targetParterDes"), "Trades silk, seat 2");
    // The third seat is empty but shown; picking it changes nothing.
    EXPECT_TRUE(view->partner(2)->skin()->visible());
    EXPECT_EQ(view->partner(2)->label(), "");
    ui.tap(*view->partner(2)->skin());
    pump();
    EXPECT_EQ(view->pickedSeat(), 1);
    EXPECT_EQ(arrow->x(), 96 + 170);
    // A new record keeps the pick.
    push(305, 4, tradeRecord(2, true, partners(3)));
    EXPECT_EQ(view->pickedSeat(), 1);
    clear();
    tap(*view->tradeButton());
    // The trade sends the id from the picked seat's row, here seat 1, and the button stays
    // disabled because no reply or record has arrived since.
    EXPECT_EQ(sent(305, 6), (Lines{Value::array({"7001,2"}).toString()}));
    EXPECT_FALSE(view->tradeButton()->enabled());
}

TEST_F(ZeppelinViewTest, ATradeWithNoPartnerRowSendsNothing) {
    const auto view = openWith(tradeRecord(2, true, Value::array()));
    clear();
    tap(*view->tradeButton());
    EXPECT_EQ(requests(), Lines{});
    // The missing row has to be noticed before the button is disabled. With nothing sent no record
    // would come back to enable it again.
    EXPECT_TRUE(view->tradeButton()->enabled());
}

TEST_F(ZeppelinViewTest, ATradeResultPlaysTheFlightFillingTheGainAtItsFrameAndRemovingItAtTheEnd) {
    Scenario s = scenario();
    s.game.on(305, 4).send(305, 4, tradeRecord(2, true, partners(3)));
    s.game.on(305, 6).send(305, 6, {true, "", 120, true, 40});
    enter(std::move(s));
    open(2);
    const auto view = tab<ZeppelinView>();
    clear();
    tap(*view->tradeButton());
    EXPECT_EQ(requests(), (Lines{"305/6", "305/4"}));
    EXPECT_TRUE(view->tradeButton()->enabled());
    const auto clip = view->playingEffect();
    ASSERT_TRUE(clip);
    runTo(*view, ZeppelinView::GAIN_FRAME - 1);
    EXPECT_EQ(effectText(*view, "gainTxt")->text(), "");
    runTo(*view, ZeppelinView::GAIN_FRAME);
    EXPECT_EQ(effectText(*view, "gainTxt")->text(), "Gained: 120");
    EXPECT_EQ(effectText(*view, "evtGainTxt")->text(), "Event bonus: 40");
    // Long enough to read: the gain stays three seconds before the clip ends.
    advance(3000);
    ASSERT_EQ(view->playingEffect(), clip);
    EXPECT_EQ(effectText(*view, "gainTxt")->text(), "Gained: 120");
    runTo(*view, clip->totalFrames() + 1);
    EXPECT_FALSE(view->playingEffect());

    // A result without an event, arriving while the clip plays, starts the same clip again.
    tap(*view->tradeButton());
    // Four frames past the gain the old text is already showing, so the next result must both
    // rewind the clip and replace that text.
    runTo(*view, ZeppelinView::GAIN_FRAME + 4);
    // The bonus is still 40 but its flag is false, and the event text stays blank: the flag
    // decides, not the amount.
    push(305, 6, {true, "", 75, false, 40});
    EXPECT_EQ(view->playingEffect(), clip);
    EXPECT_LT(clip->currentFrame(), ZeppelinView::GAIN_FRAME);
    runTo(*view, ZeppelinView::GAIN_FRAME);
    EXPECT_EQ(effectText(*view, "gainTxt")->text(), "Gained: 75");
    EXPECT_EQ(effectText(*view, "evtGainTxt")->text(), "");
}

TEST_F(ZeppelinViewTest, RefreshAsksFirstAndOkSendsItWhileCancelSendsNothing) {
    // The record has no chances left, which must not keep the player from refreshing.
    const auto view = openWith(tradeRecord(0, true, partners(3)));
    clear();
    tap(*view->refreshButton());
    EXPECT_EQ(ui.textOf(*kestoria::AlertController::Instance()->messageField()),
              "Are you sure you want to spend 30 Rubies to refresh the partners?");
    answer(false);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(view->refreshButton()->enabled());
    tap(*view->refreshButton());
    answer(true);
    EXPECT_EQ(requests(), (Lines{"305/5", "305/4"}));
    EXPECT_TRUE(view->refreshButton()->enabled());  // the record that followed
}

TEST_F(ZeppelinViewTest, TheBuyDialogTotalsTwoDigitsKeepsItsEntryAndSendsTheCount) {
    const auto view = openWith(tradeRecord(0, true, partners(3)));
    tap(*view->getMoreButton());
    ZeppelinAddView& dialog = view->addView();
    ASSERT_EQ(dialog.parent(), view.get());
    EXPECT_EQ(dialog.x(), 20);
    EXPECT_EQ(dialog.y(), 88);
    EXPECT_EQ(text(dialog, "s_title"), "Buy Trade Chances (2/5)");
    platform::TextField& input = *dialog.input();
    // The field is emptied first so that the typed keys alone make up the entry.
    input.setText("");
    ui.tap(input);
    // Letters are dropped and the entry stops at two digits: 2 and 5 are kept, a and x are
    // ignored, and the 7 no longer fits. At 10 rubies a chance, 25 gives a total of 250.
    ui.typeKeys("2a5x7");
    EXPECT_EQ(input.text(), "25");
    EXPECT_EQ(text(dialog, "s_totalPrice"), "Total: 250 Rubies");
    clear();
    tap(*dialog.okButton());
    EXPECT_EQ(sent(305, 7), (Lines{Value::array({25}).toString()}));
    EXPECT_EQ(dialog.parent(), nullptr);
    // Opened again it keeps the entry; an emptied entry sends 0.
    tap(*view->getMoreButton());
    EXPECT_EQ(input.text(), "25");
    ui.tap(input);
    // End puts the caret behind the 5, so that two presses of Backspace remove both digits.
    ui.pressKey(testsupport::UiDriver::Key::End);
    ui.pressKey(testsupport::UiDriver::Key::Backspace);
    ui.pressKey(testsupport::UiDriver::Key::Backspace);
    EXPECT_EQ(input.text(), "");
    EXPECT_EQ(text(dialog, "s_totalPrice"), "Total: 0 Rubies");
    clear();
    tap(*dialog.okButton());
    EXPECT_EQ(sent(305, 7), (Lines{Value::array({0}).toString()}));
    // Cancel has to take the dialog off the tab just as OK does.
    tap(*view->getMoreButton());
    tap(*dialog.cancelButton());
    EXPECT_EQ(dialog.parent(), nullptr);
}

}  // namespace
}  // namespace governtest
