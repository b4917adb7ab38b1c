/*
 * Checks the daily quest tab: its header with the counts and the paid refresh, its sorted rows
 * with their buttons, and the panel of an open row. The fixture scripts the 208/2 list reply, and
 * the page reads a changed script only with its next request, which comes from returning to the
 * tab, from callData() or from an action. Actions send their own request first and the list
 * request after it. Their outcome is read from the message box, which has to time out before the
 * next message can be told from it.
 */
#include "views/mission/DailyTaskView.h"

#include "views/mission/QuestTest.h"
#include "views/tip/SimpleAlertTip.h"

#include <gmock/gmock.h>

using platform::Value;
using questtest::QuestTest;

namespace {

// The third field is the name the list shows; the second gets a different text, such as "nd1", so
// a mix-up of the two would fail. State 0 is available, 1 accepted and 2 finished.
Value daily(const char* id, int diff, int state, Value rewards = Value::array()) {
    return Value::array({id, std::string("n") + id, std::string("Daily ") + id, diff, "kept", "objective " + std::string(id),
                         state, "0/1", rewards});
}

// The type decides whether a reward counts as a book, as 1001,0011 does, and the rarity sets the
// colour of its name.
Value reward(const char* type, const char* name, const char* text, const char* rarity) {
    return Value::array({type, name, text, rarity});
}

// After the flag and text come the week's figure, 7, and today's 2 of 5. refresh offers the paid
// refresh in the header, and instant offers instant finish on accepted rows.
Value dailyReply(bool refresh, bool instant, Value rows) {
    return Value::array({true, "", 7, 2, 5, refresh, instant, rows});
}

class DailyTest : public QuestTest {
protected:
    void answerList(bool refresh, bool instant, Value rows) {
        const Value r = dailyReply(refresh, instant, rows);
        std::vector<testsupport::ScriptField> fields;
        // Splits the reply array into its top-level fields, because answer() takes them one by
        // one; the rows stay together as the last field.
        for (std::size_t i = 0; i < r.size(); ++i) fields.emplace_back(r[i]);
        answer(208, 2, std::move(fields));
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> header() const {
        return ui.get(*page<kestoria::DailyTaskView>(), "header");
    }
    void tapButton(const platform::DisplayObject& from, const std::string& path) {
        ui.tap(*ui.get(from, path));
        pump();
    }
    // Waits until the message box has gone by itself, so that a later box() reads a new message
    // and not this one.
    void closeBox() { advance(kestoria::SimpleAlertTip::DELAY_MS); }
};

}  // namespace

TEST_F(DailyTest, TheHeaderShowsTheWeekAndTodayAndTheFixedRefreshPriceOnlyWhileOffered) {
    answerList(false, false, Value::array({daily("d1", 1, 0)}));
    enter();
    open(2);
    EXPECT_EQ(sent(208, 2).size(), 1u);
    EXPECT_EQ(shown(*header(), "SweekTxt"), "Most Starts achieved this week:7 (Resets on Monday)");
    EXPECT_EQ(shown(*header(), "StodayTxt"), "Daily Quest Completed Today:2 / 5");
    EXPECT_FALSE(ui.get(*header(), "rubyTxt")->visible());
    EXPECT_FALSE(ui.get(*header(), "BtnRefresh")->visible());

    // Changes only the script. Leaving the tab and coming back makes the page ask again, and that
    // reply brings the price and the button.
    answerList(true, false, Value::array({daily("d1", 1, 0)}));
    tapTab(1);
    tapTab(2);
    EXPECT_EQ(shown(*header(), "rubyTxt"), "10Rubies");
    EXPECT_EQ(label(*header(), "BtnRefresh"), "Refresh");
    clear();
    tapButton(*header(), "BtnRefresh");
    // The refresh is sent first and the list after it, so the rows asked for are those that follow
    // the refresh.
    EXPECT_EQ(requests(), (Lines{"208/6", "208/2"}));
    EXPECT_EQ(box(), "Operation successful!");
}

TEST_F(DailyTest, InstantFinishIsOfferedForAnAcceptedQuestAndStaysDisabledUntilTheNextActionReply) {
    answerList(true, true, Value::array({daily("d1", 3, 1), daily("d2", 2, 0), daily("d3", 1, 2)}));
    enter();
    open(2);
    // Sorted: d3 (finished), d1 (accepted), d2 (available).
    EXPECT_EQ(names(), (std::vector<std::string>{"Daily d3", "Daily d1", "Daily d2"}));
    const auto visible = [this](int i) { return ui.get(*row(i), "row/InstantFinishBtn")->visible(); };
    // Only the accepted quest in the middle row has the button; the finished and the available one
    // hide it.
    EXPECT_EQ((std::vector<bool>{visible(0), visible(1), visible(2)}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(shown(*row(1), "row/starNumTxt"), "3");
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*ui.get<platform::DisplayObjectContainer>(*row(1), "row/iconMc")->getChildAt(0)),
              "task.starMc");

    script_.rules.emplace_front(208, 9);  // the completion goes unanswered
    answer(208, 2, {true, "", 7, 2, 5, true, true, Value::array({daily("d1", 3, 1), daily("d2", 2, 0), daily("d3", 1, 2)})});
    clear();
    tapButton(*row(1), "row/InstantFinishBtn");
    EXPECT_EQ(requests(), (Lines{"208/9", "208/2"}));
    EXPECT_EQ(sent(208, 9), (std::vector<std::string>{"d1,true"}));
    // The 208/2 reply redrew the row: still disabled, and a tap sends nothing.
    clear();
    ui.tap(*ui.get(*row(1), "row/InstantFinishBtn"));
    pump();
    EXPECT_EQ(requests(), (Lines{}));

    // A normal completion sends false; its reply enables instant finish again.
    answer(208, 9, {true, ""});
    tapButton(*row(0), "row/operateBtn");
    EXPECT_EQ(sent(208, 9), (std::vector<std::string>{"d1,true", "d3,false"}));
    EXPECT_EQ(box(), "Quest completed. Your rewards have been claimed.");
    closeBox();
    clear();
    // The button's lock is not tied to one quest: the reply to completing d3 has freed the button
    // on d1.
    tapButton(*row(1), "row/InstantFinishBtn");
    EXPECT_EQ(requests(), (Lines{"208/9", "208/2"}));

    // Without F6 the accepted quest offers no instant finish.
    answerList(true, false, Value::array({daily("d1", 3, 1)}));
    // Asks for the list again without leaving the tab, so the new script takes effect.
    page<kestoria::DailyTaskView>()->callData();
    pump();
    EXPECT_FALSE(ui.get(*row(0), "row/InstantFinishBtn")->visible());
}

TEST_F(DailyTest, DataErrorAfterAnAcceptShowsTheLimitTextButAfterACancelItself) {
    answerList(true, false, Value::array({daily("d1", 3, 1), daily("d2", 2, 0)}));
    // Accept (208/7) and cancel (208/8) get the same refusal text, so a difference in the box can
    // only come from the action. An accept turns "Data error." into the limit message, while a
    // cancel shows it as received.
    answer(208, 7, {false, "Data error."});
    answer(208, 8, {false, "Data error."});
    enter();
    open(2);
    // The accepted d1 sorts before the available d2, so row 1 accepts d2 and row 0 cancels d1.
    tapButton(*row(1), "row/operateBtn");
    EXPECT_EQ(sent(208, 7), (std::vector<std::string>{"d2"}));
    EXPECT_EQ(box(), "You cannot accept another daily quest now.");
    closeBox();
    tapButton(*row(0), "row/operateBtn");
    EXPECT_EQ(sent(208, 8), (std::vector<std::string>{"d1"}));
    EXPECT_EQ(box(), "Data error.");
}

TEST_F(DailyTest, APanelShowsASecondRowBookAndLosesItForAQuestWithout) {
    answerList(true, false,
               Value::array({daily("d1", 2, 0, Value::array({reward("1001,0001", "Gold", "500 Gold", "7004,0001"),
                                                             reward("1001,0011", "Field <Manual>", "1 Book", "7004,0002")}))}));
    enter();
    open(2);
    auto panel = openRow(0);
    // The first reward goes to TxtReward and a book in the second to dayTxt, each with its own
    // place in the panel.
    EXPECT_EQ(shown(*panel, "TxtReward"), "500 Gold");
    EXPECT_EQ(shown(*panel, "dayTxt"), " Field <Manual>");
    // shown() gives the text as a player reads it, with the brackets of the name intact. text()
    // keeps the markup, which is where the colour for rarity 7004,0002 can be found.
    EXPECT_THAT(text(*panel, "dayTxt"), testing::HasSubstr("COLOR=\"#00CCFF\""));
    EXPECT_EQ(shown(*panel, "questObjTxt"), "objective d1");
    EXPECT_NE(ui.get<platform::DisplayObjectContainer>(*panel, "rewardsBookSeat")->numChildren(), 0);

    // d5 has a second reward too, but it is merit and not a book, so the book's text and seat have
    // to end up empty.
    answerList(true, false,
               Value::array({daily("d5", 2, 0, Value::array({reward("1001,0001", "Gold", "50 Gold", "7004,0001"),
                                                             reward("1001,0004", "Merit", "9 Merit", "7004,0001")}))}));
    page<kestoria::DailyTaskView>()->callData();
    pump();
    // The row is opened and its panel fetched anew, so nothing is read from the panel of the list
    // before the reload.
    panel = openRow(0);
    EXPECT_EQ(shown(*panel, "TxtReward"), "50 Gold");
    EXPECT_EQ(shown(*panel, "dayTxt"), "");
    EXPECT_EQ(ui.get<platform::DisplayObjectContainer>(*panel, "rewardsBookSeat")->numChildren(), 0);
}
