/*
 * Checks the smelting tab from the outside: each test opens it against a scripted server, taps its
 * controls or pushes packets, and compares the texts, button states and requests that result. A
 * 305/21 record fills the tab and makes it ask for the cooldown with 200/6; 305/22 brings the
 * partner rows, 305/23 sends a smelt and 305/18 reports its outcome. The partner window holds the
 * two slots, and closing it feeds them into the ore list and the rates. Where a test calls clear()
 * first, requests() and sent() report only what the following steps sent.
 */
#include "views/govern/SmeltingView.h"

#include "views/component/CDBar.h"
#include "views/component/RadioButton.h"
#include "views/govern/SmeltingTest.h"
#include "views/govern/SmeltingWorkFaceRender.h"
#include "views/govern/SmeltingWorkerRender.h"
#include "views/govern/WorkerSkillView.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/tip/SimpleTxtTip.h"

namespace governtest {
namespace {

using kestoria::SmeltingView;

class SmeltingViewTest : public SmeltingTest {};

// The ore list is cut at the smelting level, the limit included: at 5 it shows the ores of level 3
// and 5 and leaves out the one of level 8. Smelt is disabled after the record because no ore has
// been picked yet.
TEST_F(SmeltingViewTest, ARecordFillsTheTabListsTheOresUpToTheSmeltingLevelAndDisablesSmelt) {
    SmeltingRecord record;
    record.mayBuy = false;
    const auto view = openWith(record);
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"305/21", "305/22", "200/6"}));
    EXPECT_EQ(text(*view, "s_lv"), "Smelting Level: 5");
    EXPECT_EQ(text(*view, "s_suceess"), "Success Rate: 10%");
    EXPECT_EQ(text(*view, "s_crit"), "Critical Rate: 5%");
    EXPECT_EQ(text(*view, "s_localPrice"), "Local Price: 120 gold");
    EXPECT_EQ(text(*view, "s_chance"), "Chances: 2/5");
    EXPECT_EQ(view->worker()->label(), "3");
    // The record carries two faces, so index 1 is the last with a row and index 2 is empty.
    EXPECT_TRUE(view->face(1)->hasRow());
    EXPECT_FALSE(view->face(2)->hasRow());
    EXPECT_EQ(listedOres(*view), (std::vector<std::string>{"4101,0001", "4101,0002"}));
    EXPECT_EQ(panelText(*view, "s_rubyIs2"), "60");
    EXPECT_FALSE(view->buyButton()->enabled());
    EXPECT_FALSE(view->creatBtn()->enabled());

    // A picked ore enables smelt and a chosen mode holds until the next record, which resets it.
    pickOre(*view, 1);
    EXPECT_TRUE(view->creatBtn()->enabled());
    auto* panel = view->listInfoPannel();
    ui.tap(*panel->modeButton(2)->skin());
    EXPECT_EQ(panel->mode(), 2);
    record.mayBuy = true;
    // Level 8 lets the third ore in, and turning mayBuy on shows that the buy button follows a
    // later record as well as the first.
    record.level = 8;
    clear();
    push(305, 21, record.fields());
    EXPECT_EQ(requests(), (Lines{"200/6"}));
    EXPECT_EQ(panel->mode(), 0);
    EXPECT_TRUE(panel->modeButton(0)->select());
    EXPECT_TRUE(view->buyButton()->enabled());
    EXPECT_FALSE(view->creatBtn()->enabled());
    EXPECT_EQ(listedOres(*view).size(), 3u);
    // The rates stay as the pick drew them.
    EXPECT_EQ(panelText(*view, "s_success"), "Success Rate: 55%");
    EXPECT_EQ(view->groupPannel(), nullptr);

    // A window that replaces the governing one takes the tab down: it hears no more records.
    open(0);
    clear();
    push(305, 21, record.fields());
    push(305, 18, {true, 500, true, false, true, false, true, false, false});
    // A tab still listening would answer the record with a 200/6 request and the result with a
    // clip, so the absence of both shows that it is detached.
    EXPECT_EQ(sent(200, 6), Lines{});
    EXPECT_FALSE(view->playingEffect());
}

// The order of the picks matters. The ore without a description goes first, while smelt is still
// disabled; picked after the other one it would leave the button enabled and the check would show
// nothing. The level text proves that the panel was filled all the same.
TEST_F(SmeltingViewTest, ThePickedOreFillsThePanelAndAnOreWithoutDescriptionLeavesSmeltAsItWas) {
    SmeltingRecord record;
    record.ores = Value::array({ore(1, 2, 50, 10, "Copper: soft."), ore(2, 2, 50, 10, "")});
    const auto view = openWith(record);
    pickOre(*view, 1);
    EXPECT_EQ(panelText(*view, "s_des"), "");
    EXPECT_EQ(panelText(*view, "s_lv"), "Level: 2");
    EXPECT_FALSE(view->creatBtn()->enabled());
    pickOre(*view, 0);
    EXPECT_EQ(panelText(*view, "s_des"), "Copper: soft.");
    EXPECT_EQ(panelText(*view, "s_cost"), "Cost: 10 gold");
    EXPECT_EQ(panelText(*view, "s_price"), "Price: 30 gold");
    EXPECT_TRUE(view->listInfoPannel()->_productIcon()->icon());
    EXPECT_TRUE(view->creatBtn()->enabled());
}

// The rates follow the smelter's and the partners' bonuses, multiplied left to right and cut.
TEST_F(SmeltingViewTest, TheRatesFollowTheSmelterAndTheChosenPartners) {
    SmeltingRecord record;
    // The second ore has base rates of 80 so that the bonuses can push both products past 100.
    // Bram and Cid carry equal bonuses but are two members, because one member cannot fill both
    // slots.
    record.ores = Value::array({ore(1, 1, 50, 10), ore(2, 1, 80, 80)});
    const auto view = openWith(record, Value::array({member("m1", "Ann", 1, 5, 0), member("m2", "Bram", 1, 10, 20),
                                                     member("m3", "Cid", 1, 10, 20)}));
    const auto rates = [&] { return panelText(*view, "s_success") + " | " + panelText(*view, "s_cirt"); };

    // F4 = 10 without partners, before the partner window was ever made and after it was
    // opened and closed: 1.1 x 50 = 55.
    pickOre(*view, 0);
    // The smelter's critical bonus of 5 gives 1.05 x 10 = 10.5, which is cut to 10 and so looks
    // the same as no bonus.
    EXPECT_EQ(rates(), "Success Rate: 55% | Critical Rate: 10%");
    tap(*view->partnerButton(0));
    tap(*view->teamListScreen().closeButton());
    pickOre(*view, 0);
    EXPECT_EQ(rates(), "Success Rate: 55% | Critical Rate: 10%");

    struct Case {
        const char* name;
        Value successBonus;
        Value criticalBonus;
        int slot0, slot1;  // member rows, -1 for none
        int oreCell;
        const char* shown;
    };
    // Only the success rate is capped; the critical rate in the third case is shown as 172. In the
    // first case Ann's critical bonus of 0 gives a factor of 1, so 1.05 x 10 = 10.5 is still cut
    // to 10.
    const Case cases[] = {
        // 1.1 x 1.05 x 50 = 57.75: cut to 57; the empty slot gives no factor.
        {"one partner", 10, 5, 0, -1, 0, "Success Rate: 57% | Critical Rate: 10%"},
        {"no bonus", 0, 0, -1, -1, 0, "Success Rate: 50% | Critical Rate: 10%"},
        // 1.2 x 1.1 x 1.1 x 80 = 116.16: capped at 100; critical 1.5 x 1.2 x 1.2 x 80 = 172.8.
        {"the cap", 20, 50, 1, 2, 1, "Success Rate: 100% | Critical Rate: 172%"},
        // A bonus that is no number counts 0.
        {"not a number", "ten", "", -1, -1, 0, "Success Rate: 50% | Critical Rate: 10%"},
    };
    // A record does not redraw the rates. Each case therefore pushes its bonuses first, fills the
    // slots next and picks the ore last, so that the pick draws the rates from all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.successBonus = c.successBonus;
        record.criticalBonus = c.criticalBonus;
        push(305, 21, record.fields());
        auto& window = view->teamListScreen();
        // The slots outlive a record, so both are blanked by hand. Otherwise Ann from the first
        // case would still count in the second, giving 1.05 x 50 = 52.5, shown as 52 instead of
        // 50.
        window.currSelecteData = Value::array({"", ""});
        // A slot of -1 skips choose() altogether, since choose() opens the window and presses OK
        // even when it has no row to select.
        if (c.slot0 >= 0) choose(*view, 0, c.slot0);
        if (c.slot1 >= 0) choose(*view, 1, c.slot1);
        pickOre(*view, c.oreCell);
        EXPECT_EQ(rates(), c.shown);
    }
}

// Choosing Bram multiplies both rates without a second pick of the ore: 1.1 x 1.1 x 50 = 60.5 is
// cut to 60, and 1.05 x 1.05 x 10 = 11.025 is cut to 11.
TEST_F(SmeltingViewTest, ClosingThePartnerWindowRedrawsTheRatesOfThePickedOre) {
    SmeltingRecord record;
    record.ores = Value::array({ore(1, 1, 50, 10)});
    const auto view = openWith(record);
    pickOre(*view, 0);
    EXPECT_EQ(panelText(*view, "s_success"), "Success Rate: 55%");
    choose(*view, 0, 1);  // Bram: 10% success, 5% critical
    EXPECT_EQ(panelText(*view, "s_success"), "Success Rate: 60%");
    EXPECT_EQ(panelText(*view, "s_cirt"), "Critical Rate: 11%");
    // A new record changes no rate.
    record.successBonus = 0;
    push(305, 21, record.fields());
    // With the smelter's bonus at 0 a redraw would give 1.1 x 50 = 55, so the 60 shows that the
    // old text was left standing.
    EXPECT_EQ(panelText(*view, "s_success"), "Success Rate: 60%");
}

TEST_F(SmeltingViewTest, OkRefusesNoSelectionAndOneMemberInBothSlotsEvenAcrossAFetch) {
    const auto view = openWith();
    auto& window = view->teamListScreen();
    tap(*view->partnerButton(0));
    tap(*window.okButton());
    EXPECT_EQ(box(), "Please choose a partner first.");
    EXPECT_TRUE(windowShown(*view));
    waitOutBox();

    ui.tap(*window.list()->cellAt(0));
    pump();
    tap(*window.okButton());
    EXPECT_FALSE(windowShown(*view));
    EXPECT_EQ(view->partnerButton(0)->label(), "Ann\r Lv.4");

    // The list keeps its selection: OK for the other slot offers Ann again.
    tap(*view->partnerButton(1));
    EXPECT_EQ(window.index, 1);
    tap(*window.okButton());
    EXPECT_EQ(box(), "This partner is already in the other slot.");
    EXPECT_TRUE(windowShown(*view));
    // A refused OK leaves the slot it was meant for null, so the duplicate check has to come
    // before the member is stored.
    EXPECT_TRUE(window.currSelecteData[1].isNull());
    waitOutBox();

    // A fresh list has new rows; the same member is still refused.
    clear();
    // Leaving the tab and coming back fetches the partners again. The window is still open for
    // slot 1, so the taps below go straight to its list without another press of the partner
    // button.
    showTab(0);
    showTab(4);
    EXPECT_EQ(sent(305, 22).size(), 1u);
    ui.tap(*window.list()->cellAt(0));
    pump();
    tap(*window.okButton());
    EXPECT_EQ(box(), "This partner is already in the other slot.");
    EXPECT_TRUE(window.currSelecteData[1].isNull());
    waitOutBox();
    ui.tap(*window.list()->cellAt(1));
    pump();
    tap(*window.okButton());
    EXPECT_FALSE(windowShown(*view));
    EXPECT_EQ(view->partnerButton(1)->label(), "Bram\r Lv.8");
}

// Ores are listed up to the highest of the smelting level and the chosen partners' levels. Ann at
// 4 is below the smelting level 5 and adds nothing; Bram at 8 raises the limit to 8 and brings in
// the third ore.
TEST_F(SmeltingViewTest, ClosingKeepsTheSlotsAndAHighPartnerListsOresUpToItsLevelTillTheNextRecord) {
    const auto view = openWith({}, Value::array({member("m1", "<b>Ann</b>", 4), member("m2", "Bram", 8)}));
    choose(*view, 0, 0);
    EXPECT_EQ(view->partnerButton(0)->label(), "<b>Ann</b>\r Lv.4") << "a name shows as typed";
    EXPECT_EQ(listedOres(*view).size(), 2u);

    choose(*view, 1, 1);
    EXPECT_EQ(listedOres(*view), (std::vector<std::string>{"4101,0001", "4101,0002", "4101,0003"}));

    tap(*view->partnerButton(0));
    tap(*view->teamListScreen().closeButton());
    EXPECT_EQ(view->teamListScreen().currSelecteData[0][0].toString(), "m1");
    EXPECT_EQ(view->teamListScreen().currSelecteData[1][0].toString(), "m2");
    EXPECT_EQ(listedOres(*view).size(), 3u);

    // The record draws the list from the smelting level alone, so the limit drops back to 5 and
    // the ore of level 8 disappears.
    push(305, 21, SmeltingRecord{}.fields());
    EXPECT_EQ(listedOres(*view).size(), 2u);
}

TEST_F(SmeltingViewTest, TheTabLeavingTheDisplayWithThePartnerWindowOpenCountsAsClosingIt) {
    const auto view = openWith();
    choose(*view, 0, 1);  // Bram, level 8
    // The record cuts the list back to two ores while Bram stays in slot 0. The count of three
    // further down can then only come from the closing step, which takes his level 8 into account
    // again.
    push(305, 21, SmeltingRecord{}.fields());
    EXPECT_EQ(listedOres(*view).size(), 2u);
    tap(*view->partnerButton(1));
    showTab(0);
    EXPECT_EQ(listedOres(*view).size(), 3u);
    showTab(4);
    EXPECT_TRUE(windowShown(*view)) << "still open on the tab";
}

TEST_F(SmeltingViewTest, BeforeAnyRecordClosingThePartnerWindowLabelsTheSlotsAndListsNoOres) {
    // The scenario is built by hand because openWith() would answer 305/21. Closing the window has
    // to work with no record to take ores or bonuses from: the label is set, while the list and
    // the rates stay blank.
    Scenario s = scenario();
    s.game.on(305, 22).send(305, 22, members(Value::array({member("m2", "Bram", 8, 10, 5)})));
    enter(std::move(s));  // 305/21 unanswered
    open(4);
    const auto view = tab<SmeltingView>();
    choose(*view, 0, 0);
    EXPECT_EQ(view->partnerButton(0)->label(), "Bram\r Lv.8");
    EXPECT_TRUE(listedOres(*view).empty());
    EXPECT_EQ(panelText(*view, "s_success"), "");
}

TEST_F(SmeltingViewTest, SmeltSendsTheOreTheModeAndBothPartnerIdsThenClearsTheChoice) {
    Scenario s = scenario();
    s.game.on(305, 23).send(305, 23, {true, ""});
    const auto view = openWith({}, Value::array({member("m1", "Ann", 4), member("m2", "Bram", 8)}), std::move(s));
    choose(*view, 0, 0);
    choose(*view, 1, 1);
    pickOre(*view, 1);
    ui.tap(*view->listInfoPannel()->modeButton(2)->skin());
    clear();
    tap(*view->creatBtn());
    EXPECT_EQ(sent(305, 23), (Lines{Value::array({"4101,0002", 2, "m1", "m2"}).toString()}));
    // An accepted smelt fetches a fresh record, and that record asks for the cooldown, which gives
    // this chain of three. The same record leaves smelt disabled until another ore is picked.
    EXPECT_EQ(requests(), (Lines{"305/23", "305/21", "200/6"}));
    EXPECT_FALSE(view->creatBtn()->enabled());
    EXPECT_EQ(view->partnerButton(0)->label(), "Choose Partner");
    EXPECT_EQ(view->partnerButton(1)->label(), "Choose Partner");
    EXPECT_TRUE(view->listInfoPannel()->data().isNull());
    for (const char* field : {"s_des", "s_lv", "s_cost", "s_price", "s_success", "s_cirt"}) {
        EXPECT_EQ(panelText(*view, field), "") << field;
    }
    EXPECT_FALSE(view->listInfoPannel()->_productIcon()->icon());
    EXPECT_EQ(view->teamListScreen().currSelecteData[0].toString(), "");

    // Enabled again with no ore picked, a tap sends nothing.
    kestoria::AlertController::show("Another screen asks.", {}, kestoria::AlertController::OK |
                                                                   kestoria::AlertController::CANCEL);
    // OK on an alert that the tab did not raise enables smelt although the choice was just
    // cleared. The tap below is therefore stopped by the missing ore, not by a disabled button,
    // and it must not disable the button either.
    answer(true);
    EXPECT_TRUE(view->creatBtn()->enabled());
    clear();
    tap(*view->creatBtn());
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(view->creatBtn()->enabled());
}

TEST_F(SmeltingViewTest, ASmeltWithThePartnerWindowNeverMadeSendsEmptyIdsAndMakesIt) {
    const auto view = openWith();
    pickOre(*view, 0);
    // This asks hasTeamListScreen() because teamListScreen() would make the window on demand and
    // spoil the precondition.
    EXPECT_FALSE(view->hasTeamListScreen());
    clear();
    tap(*view->creatBtn());
    EXPECT_EQ(sent(305, 23), (Lines{Value::array({"4101,0001", 0, "", ""}).toString()}));
    // The smelt stays unanswered here, so no new record follows. The 305/22 request comes with the
    // making of the window, which fetches the partners although the window is not put on display.
    EXPECT_EQ(requests(), (Lines{"305/23", "305/22"}));
    EXPECT_TRUE(view->hasTeamListScreen());
    EXPECT_FALSE(windowShown(*view));
}

TEST_F(SmeltingViewTest, ARefusedSmeltTellsRedrawsFromTheKeptRecordAndEnablesSmeltWithTheChoiceCleared) {
    Scenario s = scenario();
    s.game.on(305, 23).send(305, 23, {false, "Not enough rubies."});
    const auto view = openWith({}, Value::array({member("m1", "Ann", 4)}), std::move(s));
    choose(*view, 0, 0);
    pickOre(*view, 0);
    clear();
    tap(*view->creatBtn());
    EXPECT_EQ(box(), "Not enough rubies.");
    // No 305/21 goes out: the tab redraws from the record it already holds, and that redraw asks
    // for the cooldown. Unlike after an accepted smelt, the button ends up enabled even though the
    // ore and the partner are gone.
    EXPECT_EQ(requests(), (Lines{"305/23", "200/6"}));
    EXPECT_TRUE(view->creatBtn()->enabled());
    EXPECT_TRUE(view->listInfoPannel()->data().isNull());
    EXPECT_EQ(view->partnerButton(0)->label(), "Choose Partner");
}

TEST_F(SmeltingViewTest, TheResultPlaysItsLinesAtTheirFramesAndEndsWithAFreshRecord) {
    Scenario s = scenario();
    s.game.on(305, 23).send(305, 23, {true, ""});
    const auto view = openWith({}, Value::array({member("m1", "Ann", 4)}), std::move(s));
    pickOre(*view, 0);
    tap(*view->creatBtn());
    clear();
    push(305, 18, {true, 500, true, false, true, false, true, false, false});
    EXPECT_TRUE(view->creatBtn()->enabled());
    const auto clip = view->playingEffect();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_EQ(clip->y(), 0);
    struct Line {
        int frame;
        const char* field;
        const char* shown;
    };
    // Each text is checked twice, blank one frame before its own and filled on it. The entries
    // have to stand in rising frame order because runTo() only moves the clock forward.
    for (const Line& l : {Line{SmeltingView::EXPERIENCE_FRAME, "evtGainTxt1", "Extra experience gained!"},
                          Line{SmeltingView::COOLDOWN_FRAME, "evtGainTxt2", "Smelting cooldown cleared!\r"},
                          Line{SmeltingView::SALE_FRAME, "evtGainTxt3", "Sold at a higher price!\r"},
                          Line{SmeltingView::GAIN_FRAME, "gainTxt", "Gained: 500"}}) {
        SCOPED_TRACE(l.field);
        runTo(*view, l.frame - 1);
        EXPECT_EQ(effectText(*view, l.field), "");
        runTo(*view, l.frame);
        EXPECT_EQ(effectText(*view, l.field), l.shown);
    }
    EXPECT_EQ(requests(), Lines{});
    // The clip cannot reach a frame past its last one, so this runs on until the clip leaves the
    // tab. The fresh record is requested at that point and not when the result arrives, as the
    // empty request list above shows.
    runTo(*view, clip->totalFrames() + 1);
    EXPECT_FALSE(view->playingEffect());
    EXPECT_EQ(requests(), (Lines{"305/21", "200/6"}));
    EXPECT_EQ(ui.textOf(*kestoria::SimpleTxtTip::getInstance().field()), "Smelting complete!");
    EXPECT_TRUE(kestoria::SimpleTxtTip::getInstance().board()->stage());
    EXPECT_FALSE(view->creatBtn()->enabled());
    EXPECT_EQ(view->partnerButton(0)->label(), "Choose Partner");

    // The other lines, and a new result while the clip plays starts it again.
    push(305, 18, {true, 0, false, true, true, true, false, true, true});
    // Running past the gain frame fills the texts first, so the second result has to restart a
    // clip whose lines are already showing.
    runTo(*view, SmeltingView::GAIN_FRAME + 3);
    push(305, 18, {true, 0, false, true, true, true, false, true, true});
    EXPECT_EQ(view->playingEffect(), clip);
    EXPECT_LT(clip->currentFrame(), SmeltingView::COOLDOWN_FRAME);
    runTo(*view, SmeltingView::GAIN_FRAME);
    EXPECT_EQ(effectText(*view, "evtGainTxt1"), "");
    EXPECT_EQ(effectText(*view, "evtGainTxt2"), "Smelting cooldown reduced!\rSmelting cooldown cleared!\rCritical Rate: ");
    EXPECT_EQ(effectText(*view, "evtGainTxt3"), "Sold at double the price!");
    // The second field of the result is the amount: 500 was shown as a number above, while 0 gets
    // a sentence of its own.
    EXPECT_EQ(effectText(*view, "gainTxt"), "Nothing was gained.");
}

TEST_F(SmeltingViewTest, AFailedResultTellsAndPlaysNothing) {
    const auto view = openWith();
    // The packet ends after its first field, so a failed result has to be handled without reading
    // an amount or any flags behind it.
    push(305, 18, {false});
    EXPECT_EQ(box(), "Smelting failed.");
    EXPECT_FALSE(view->playingEffect());
    EXPECT_FALSE(view->creatBtn()->enabled());
}

TEST_F(SmeltingViewTest, BuyingAChanceAsksFirstAndYesSendsIt) {
    Scenario s = scenario();
    s.game.on(305, 19).send(305, 19, {true, ""});
    const auto view = openWith({}, Value::array(), std::move(s));
    clear();
    tap(*view->buyButton());
    EXPECT_EQ(alert(), "Are you sure you want to spend 20 Rubies to buy a smelting chance?");
    answer(false);
    EXPECT_EQ(requests(), Lines{});
    // Cancel must leave smelt disabled, whereas OK on the same alert would enable it.
    EXPECT_FALSE(view->creatBtn()->enabled());
    tap(*view->buyButton());
    answer(true);
    EXPECT_EQ(requests(), (Lines{"305/19", "305/21", "200/6"}));
    EXPECT_EQ(box(), "You bought a smelting chance!");
}

TEST_F(SmeltingViewTest, TheCooldownBarIsPricedForTheTimeLeftAndOkSendsTheSmeltingSpeedUp) {
    Scenario s = scenario();
    s.game.on(200, 8).send(200, 8, {true, ""});
    const auto view = openWith({}, Value::array(), std::move(s));
    const auto bar = view->cdBar();
    // openWith() answers 200/6 with a cooldown ending now, so the bar starts with no text and no
    // button.
    EXPECT_EQ(ui.textOf(*bar->labelTxt()), "");
    EXPECT_FALSE(bar->processBtn()->skin()->visible());

    struct Case {
        double seconds;
        int price;
    };
    // The price is one ruby per started block of 300 seconds, with an exact multiple counting as
    // the next block: 299 / 300 gives 0 + 1 = 1, 300 gives 1 + 1 = 2, and 3600 gives 12 + 1 = 13.
    for (const Case c : {Case{299, 1}, Case{300, 2}, Case{3600, 13}}) {
        SCOPED_TRACE(c.seconds);
        // The extra 500 ms keep the whole seconds left from dropping by one while the tap is
        // handled; without them 300 could already be priced as 299.
        push(200, 6, smeltingCooldown(c.seconds * 1000 + 500));
        ui.tap(*bar->processBtn()->skin());
        pump();
        EXPECT_EQ(alert(), "Are you sure you want to spend " + std::to_string(c.price) +
                               " Rubies to finish this cooldown now?");
        answer(false);
    }
    EXPECT_EQ(ui.textOf(*bar->labelTxt()), "Smelting cooldown: 01:00:00");
    // With the last argument false the cooldown no longer admits work, and the label changes its
    // colour to show it.
    push(200, 6, smeltingCooldown(3600 * 1000 + 500, false));
    EXPECT_NE(bar->labelTxt()->htmlText().find("#FF9966"), std::string::npos);

    clear();
    ui.tap(*bar->processBtn()->skin());
    pump();
    answer(true);
    EXPECT_EQ(sent(200, 8), (Lines{Value::array({8, 0}).toString()}));
    // The command id is not part of the body compared above, so the packets are searched for it.
    // That comparison also guarantees that the loop finds its one match.
    for (const auto& p : packets()) {
        if (p.is(200, 8)) {
            EXPECT_EQ(p.commandId, 4u);
        }
    }
    // OK of any two-button alert enables smelt.
    EXPECT_TRUE(view->creatBtn()->enabled());
}

TEST_F(SmeltingViewTest, TheSkillWindowAsksBeforeAChangeAndYesClearsTheChoiceBeforeTheReply) {
    Scenario s = scenario();
    // The first rule answers a single request with true for a changed skill; later requests fall
    // through to the second rule, which answers false. The cases below have to keep that order.
    s.game.on(305, 24).times(1).send(305, 24, {true, "", true});
    s.game.on(305, 24).send(305, 24, {true, "", false});
    const auto view = openWith({}, Value::array({member("m1", "Ann", 4)}), std::move(s));
    ui.tap(*view->worker()->skin());
    pump();
    auto& skills = view->smeltSkillScreen();
    ASSERT_EQ(skills.parent(), view.get());
    EXPECT_EQ(skills.x(), 60);
    EXPECT_EQ(skills.y(), 40);
    EXPECT_EQ(text(skills, "currentLv_txt"), "3");
    EXPECT_EQ(text(skills, "nextLv_txt"), "4");
    EXPECT_EQ(text(skills, "success_txt"), "10");
    EXPECT_EQ(text(skills, "reset_num_txt"), "50 Rubies");
    // Three skills are in the record, so the seat at index 2 is the last one visible and the seat
    // at index 3 is hidden.
    const auto skill = [&](int i) { return skills.skillList()->seats()[static_cast<std::size_t>(i)]->skin(); };
    EXPECT_TRUE(skill(2)->visible());
    EXPECT_FALSE(skill(3)->visible());

    tap(*skills.closeButton());
    // A partner and an ore are chosen so that there is something to lose: a cancelled change must
    // keep both, a confirmed one must clear both.
    choose(*view, 0, 0);
    pickOre(*view, 0);
    ui.tap(*view->worker()->skin());
    pump();
    clear();
    ui.tap(*skill(1));
    pump();
    EXPECT_EQ(alert(), "Are you sure you want to spend 50 Rubies to change the skill to [Keen Eye]?");
    answer(false);
    EXPECT_EQ(requests(), Lines{});
    EXPECT_TRUE(view->listInfoPannel()->data().isArray());
    EXPECT_EQ(view->partnerButton(0)->label(), "Ann\r Lv.4");

    struct Case {
        const char* told;
    };
    for (const Case c : {Case{"Skill changed successfully!"}, Case{"The skill did not change."}}) {
        SCOPED_TRACE(c.told);
        clear();
        ui.tap(*skill(1));
        pump();
        answer(true);
        EXPECT_EQ(sent(305, 24), (Lines{Value::array({"6101,0002"}).toString()}));
        EXPECT_EQ(box(), c.told);
        // The record is fetched again whether or not the skill changed.
        EXPECT_EQ(requests(), (Lines{"305/24", "305/21", "200/6"}));
        EXPECT_TRUE(view->listInfoPannel()->data().isNull());
        EXPECT_EQ(view->partnerButton(0)->label(), "Choose Partner");
    }

    // Redrawn by each record, shown or not.
    tap(*skills.closeButton());
    EXPECT_FALSE(skills.parent());
    EXPECT_EQ(text(skills, "success_txt"), "10");
    SmeltingRecord record;
    // The value differs from the 10 drawn earlier, so the text can only read 30 if the closed
    // window was redrawn by this record.
    record.successBonus = 30;
    push(305, 21, record.fields());
    EXPECT_EQ(text(skills, "success_txt"), "30");
}

}  // namespace
}  // namespace governtest
