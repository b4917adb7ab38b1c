/*
 * Tests the levy tab against a scripted server: the record fills the tab, and its arrival leads to
 * a request for the cooldowns, which set the levy button and the countdown bar. Opening or showing
 * the tab starts that chain, and so does a successful levy. Pushed cooldown messages redraw the
 * bar directly, even while another tab shows. The remaining tests follow the speed-up from its
 * question to its answer, and check which buttons disable themselves after a tap and what enables
 * them again.
 */
#include "views/govern/LevyView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "views/component/CDBar.h"
#include "views/govern/GovernTest.h"

namespace governtest {
namespace {

using kestoria::LevyView;

// A levy record: 3 of 10 levies used, the figures, loyalty, and an event when titled.
std::vector<ScriptField> levy(int loyalty, const std::string& eventTitle = "") {
    // The flag follows from the title, so a record without a title is one with no event waiting.
    const bool waiting = !eventTitle.empty();
    return {true, "", 3, 10, 0, "20 Rubies", 84, 12, 56, 4, 2, 3, loyalty, 2400, waiting, eventTitle,
            "Farmers ask for help.", "Help them", "Send them away", 15};
}

// A cooldown message: the levy's end `ms` from now, still available, still admitting a levy.
std::vector<ScriptField> cooldowns(double ms, bool available = true, bool isAdd = true) {
    // Only the levy's end moves with ms; the other clock cells are set to the present moment.
    const Value now = ScriptField::nowCell();
    return {true, "", now, true, available, ScriptField::now(ms), isAdd, now, true, 1, 2, now, true,
            Value::array({Value::array({true, 0.0, true}), Value::array({false, 0.0, false})}), "6001,0003", now,
            true};
}

class LevyViewTest : public GovernTest {
protected:
    // The levy tab opened against a server answering the record and the cooldowns as given.
    std::shared_ptr<LevyView> openWith(std::vector<ScriptField> record, std::vector<ScriptField> cd,
                                       Scenario s = scenario()) {
        // These rules join the scenario after the ones a test has already put in s. Earlier rules
        // are used first, so a test can script its own sequence of records ahead of this one.
        s.game.on(205, 1).send(205, 1, std::move(record));
        s.game.on(200, 6).send(200, 6, std::move(cd));
        enter(std::move(s));
        open(0);
        return tab<LevyView>();
    }
    [[nodiscard]] std::string inPanel(const std::shared_ptr<platform::DisplayObjectContainer>& panel,
                                      std::string_view name) const {
        return text(*panel->getChildByName(name));
    }
    [[nodiscard]] static std::string barMarkup(const LevyView& view) { return view.cdBar()->labelTxt()->htmlText(); }
    // The colour of the run that holds `time` in the bar's markup.
    [[nodiscard]] static std::string timeColour(const LevyView& view, const std::string& time) {
        const std::string markup = barMarkup(view);
        const std::size_t at = markup.find(time);
        // A time that is not found passes npos along and ends as an empty string, which matches no
        // expected colour. Otherwise the search runs back from the time to the nearest colour
        // attribute before it. The attribute's opening is 7 characters long, and so is a value
        // such as #66EEFF, hence both sevens below.
        const std::size_t colour = at == std::string::npos ? at : markup.rfind("COLOR=\"", at);
        return colour == std::string::npos ? "" : markup.substr(colour + 7, 7);
    }
    [[nodiscard]] static bool speedUpShown(const LevyView& view) {
        return view.cdBar()->processBtn()->skin()->visible();
    }
};

TEST_F(LevyViewTest, ARecordFillsTheTabByLoyaltyAndSwapsTheEventPanelThenAsksForTheCooldowns) {
    Scenario s = scenario();
    // This rule answers once and is then spent, so the second showing gets the record with loyalty
    // 100 and an event. The rule that openWith adds comes after both and is not reached.
    s.game.on(205, 1).times(1).send(205, 1, levy(99));
    s.game.on(205, 1).send(205, 1, levy(100, "Harvest plea"));
    const auto view = openWith(levy(99), cooldowns(0), std::move(s));
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"205/1", "200/6"}));
    EXPECT_EQ(text(*view, "s_levyQuota"), "Levies: 3/10");
    EXPECT_EQ(text(*view, "s_extraTax"), "20 Rubies");
    EXPECT_EQ(inPanel(view->infoPanel(), "s_loyalty"), "Loyalty: 99");
    EXPECT_EQ(inPanel(view->infoPanel(), "s_castleLv"), "Castle Level: 12");
    EXPECT_EQ(inPanel(view->infoPanel(), "s_goldLevyAmountValue"), "2400");
    EXPECT_EQ(inPanel(view->infoPanel(), "rubyTxt"), "Cost: 15 Rubies");
    EXPECT_EQ(inPanel(view->infoPanel(), "s_youHaveChance"), "You have a 10% chance to meet a levy event.");
    // Loyalty 99 can still be boosted; at 100, below, the button is disabled and its cost line is
    // emptied.
    EXPECT_TRUE(view->boostBtn()->enabled());
    EXPECT_TRUE(view->infoPanel()->visible());
    EXPECT_FALSE(view->eventPanel()->visible());

    // Shown again: the next record has full loyalty and a waiting event.
    showTab(1);
    showTab(0);
    EXPECT_EQ(tab<LevyView>(), view);
    EXPECT_FALSE(view->boostBtn()->enabled());
    EXPECT_EQ(inPanel(view->infoPanel(), "rubyTxt"), "");
    EXPECT_FALSE(view->infoPanel()->visible());
    EXPECT_TRUE(view->eventPanel()->visible());
    EXPECT_EQ(inPanel(view->eventPanel(), "s_title"), "Harvest plea");
    EXPECT_EQ(inPanel(view->eventPanel(), "s_des"), "Farmers ask for help.");
    EXPECT_EQ(view->eventBtn(1)->label(), "Help them");
    EXPECT_EQ(view->eventBtn(2)->label(), "Send them away");
}

TEST_F(LevyViewTest, TheCooldownSetsTheLevyButtonAndTheCountdownColour) {
    struct Case {
        bool available, isAdd, enabled;
        const char* colour;
    };
    const auto view = openWith(levy(50), cooldowns(0));
    // The button needs both flags, while the colour follows isAdd alone. So a levy that is not
    // available but still admitted is disabled yet keeps #66EEFF.
    for (const Case c : {Case{true, true, true, "#66EEFF"}, Case{true, false, false, "#FF9966"},
                         Case{false, true, false, "#66EEFF"}, Case{false, false, false, "#FF9966"}}) {
        SCOPED_TRACE(std::to_string(c.available) + " " + std::to_string(c.isAdd));
        push(200, 6, cooldowns(90 * 60 * 1000, c.available, c.isAdd));
        EXPECT_EQ(view->levyBtn()->enabled(), c.enabled);
        EXPECT_EQ(timeColour(*view, "01:30:00"), c.colour) << barMarkup(*view);
        EXPECT_TRUE(speedUpShown(*view));
    }
}

TEST_F(LevyViewTest, ACooldownUnderASecondShowsReadyAloneAndAHiddenTabIsStillRedrawn) {
    // 500 ms holds no whole second, so the bar counts 0 seconds left and has nothing to speed up.
    const auto view = openWith(levy(50), cooldowns(500));
    EXPECT_EQ(text(*view->cdBar()->labelTxt()), "Levy: ready");
    EXPECT_FALSE(speedUpShown(*view));
    EXPECT_EQ(view->cdBar()->secondsLeft(), 0);

    showTab(1);
    // The message arrives while the grain tab shows. The pointer in view still reaches the levy
    // tab, whose bar must read 65 seconds as 00:01:05.
    push(200, 6, cooldowns(65 * 1000));
    EXPECT_EQ(text(*view->cdBar()->labelTxt()), "Next levy in: 00:01:05");
}

TEST_F(LevyViewTest, TheSpeedUpIsPricedAtTheTapAndOkSendsItBeforeTheLevyRecord) {
    Scenario s = scenario();
    s.game.on(200, 8).send(200, 8, {true, ""});
    const auto view = openWith(levy(50), cooldowns(60 * 60 * 1000), std::move(s));
    // Twenty of the sixty minutes pass first, so the price in the question must come from the 40
    // minutes left at the tap and not from the cooldown as it arrived.
    advance(20 * 60 * 1000);
    ASSERT_EQ(view->cdBar()->secondsLeft(), 40 * 60);
    clear();
    ui.tap(*view->cdBar()->processBtn()->skin());
    pump();
    EXPECT_EQ(alert(), "Are you sure you want to spend 7 Rubies to finish this cooldown now?");
    EXPECT_FALSE(speedUpShown(*view));
    answer(true);
    // This loop also passes when no such packet went out; the check on the sent lines at the end
    // proves that exactly one did.
    for (const auto& p : packets()) {
        if (p.is(200, 8)) {
            EXPECT_EQ(p.commandId, 3u);
        }
    }
    const Lines asked = requests();
    // Ends the test here if the list is too short, since the lines below index into it.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], "200/8");
    EXPECT_EQ(asked[1], "205/1");
    EXPECT_EQ(sent(200, 8), (Lines{Value::array({1, 0}).toString()}));
}

TEST_F(LevyViewTest, CancelOrARefusedSpeedUpBringsTheButtonBack) {
    Scenario s = scenario();
    s.game.on(200, 8).send(200, 8, {false, "Not enough rubies"});
    const auto view = openWith(levy(50), cooldowns(60 * 60 * 1000), std::move(s));
    ui.tap(*view->cdBar()->processBtn()->skin());
    pump();
    // The tap has hidden the speed-up button, so both ways out, a cancel here and a refusal below,
    // must show it again or the player could not try a second time.
    answer(false);
    EXPECT_TRUE(speedUpShown(*view));
    clear();
    ui.tap(*view->cdBar()->processBtn()->skin());
    pump();
    answer(true);
    EXPECT_EQ(alert(), "Not enough rubies");
    EXPECT_TRUE(speedUpShown(*view));
}

TEST_F(LevyViewTest, TheActionsDisableThemselvesUntilTheNextRecordAndTheAnswersSendEachTap) {
    Scenario s = scenario();
    s.game.on(205, 2).send(205, 2, {true, ""});
    s.game.on(205, 3).send(205, 3, {false, "Refused"});
    const auto view = openWith(levy(50, "Plea"), cooldowns(0), std::move(s));
    clear();
    // Refused: the alert tells, and the button stays disabled.
    tap(*view->extraTaxBtn());
    EXPECT_EQ(alert(), "Refused");
    dismiss();
    // A refusal asks for no new record, and it is the record that enables the button again. The
    // second tap therefore sends nothing and the log keeps its single 205/3.
    EXPECT_FALSE(view->extraTaxBtn()->enabled());
    tap(*view->extraTaxBtn());
    EXPECT_EQ(requests(), (Lines{"205/3"}));

    // An empty success text: no box, and the new record enables them again.
    clear();
    tap(*view->levyBtn());
    // The success asks for the record, and the record in turn for the cooldowns, so both buttons
    // are ready again by the end of the tap.
    EXPECT_EQ(requests(), (Lines{"205/2", "205/1", "200/6"}));
    EXPECT_TRUE(view->extraTaxBtn()->enabled());
    EXPECT_TRUE(view->levyBtn()->enabled());

    clear();
    // The answer buttons do not disable themselves: tapping the first one twice sends 1 twice,
    // then the second sends 2.
    tap(*view->eventBtn(1));
    tap(*view->eventBtn(1));
    tap(*view->eventBtn(2));
    const auto one = Value::array({1}).toString();
    EXPECT_EQ(sent(205, 9), (Lines{one, one, Value::array({2}).toString()}));
}

}  // namespace
}  // namespace governtest
