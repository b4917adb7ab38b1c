/*
 * Drives the ranking window against a scripted server and checks its requests, column headers,
 * rows and own-place line. open() logs in, sets the player's faction, opens the window and keeps
 * both the window and its inner view for the helpers to read. Replies arrive either as the
 * scripted answer to a 306/1 request or unasked through push(), and the view shows both alike. A
 * request carries scope and category, each counted from 1, while the tab indexes count from 0.
 */
#include "views/rank/RankView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/controls/TabButton.h"
#include "support/AppFixture.h"
#include "support/IdlePing.h"
#include "support/LoginScenario.h"
#include "support/ScriptPacket.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ExpansionList.h"
#include "views/rank/RankBaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ScriptField;
using testsupport::ScriptPacket;

namespace {

// A ranking reply of `count` rows ("P1", guild "G1", figure 10 x n, place n) and the own place.
std::vector<ScriptField> ranking(int count, ScriptField own = 0) {
    // Row 3, for example, is "P3", "G3", 30, 3, so a test can tell from a cell's text which row
    // and column it came from.
    Value rows = Value::array();
    for (int n = 1; n <= count; ++n) {
        rows.push(Value::array({"P" + std::to_string(n), "G" + std::to_string(n), 10 * n, n}));
    }
    return {true, "", rows, own};
}

// The player's status in a faction (0 to 2) or in none (-1).
std::vector<ScriptField> player(int country) {
    // The country is the nineteenth field, right after the five flags; the other values are fixed
    // filler for these tests.
    return {"Alder", 12, 350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20, false, false, false,
            false, false, country, "6001,0003", 1, "1", 3, 2, 10, "Welcome.", "Oakshield"};
}

// Keeps shared pointers to the window and view, so both objects outlive their removal from the
// screen and can still be examined then.
class RankViewTest : public testsupport::AppFixture {
protected:
    // The city, the player in `country`, then the ranking opened against a server that answers
    // every ranking request with `reply`.
    void open(int country, std::vector<ScriptField> reply) {
        // The order matters: the ranking rule must be in the script before the app starts, and the
        // player's faction must arrive before the window is built. Clearing just before
        // showRankView() leaves the window's own first request on record.
        testsupport::Scenario s = testsupport::LoginScenario::entered();
        s.game.on(306, 1).send(306, 1, std::move(reply));
        enter(std::move(s));
        game().push(ScriptPacket(200, 5, player(country)));
        pump();
        clear();
        app().viewController().showRankView();
        pump();
        window_ = std::dynamic_pointer_cast<kestoria::RankBaseView>(app().viewController().levelThirdView());
        // A failed assertion here leaves open() but not the calling test, and view_ then stays
        // null.
        ASSERT_NE(window_, nullptr);
        view_ = window_->rankView();
    }
    // Sends a ranking nobody asked for, which replaces the table without a tab change.
    void push(std::vector<ScriptField> reply) {
        game().push(ScriptPacket(306, 1, std::move(reply)));
        pump();
    }
    void tapTab(const std::shared_ptr<kestoria::ExTabBar>& bar, int i) {
        ui.tap(*bar->tabs()[static_cast<std::size_t>(i)]);
        pump();
    }
    [[nodiscard]] std::string header(const char* name) const { return ui.textOf(*view_->dis(name)); }
    [[nodiscard]] std::vector<std::string> headers() const {
        return {header("playerName"), header("guildName"), header("playerLv"), header("playerRank")};
    }
    // The cells of row i as shown.
    [[nodiscard]] std::vector<std::string> row(int i) const {
        const auto cell = view_->table()->cellAt(i);
        std::vector<std::string> out;
        for (const char* name : {"row/nameTxt", "row/guildTxt", "row/lvTxt", "row/rankTxt"}) out.push_back(ui.textOf(*ui.get(*cell, name)));
        return out;
    }
    [[nodiscard]] std::string ownPlace() const { return ui.textOf(*view_->ownPlace()); }

    std::shared_ptr<kestoria::RankBaseView> window_;
    std::shared_ptr<kestoria::RankView> view_;
};

// Tab index 2 on the upper bar is category 3, hence "1,3". The third header follows the category,
// and the second scope can change all of the first three.
TEST_F(RankViewTest, TheWindowAsksForTheFirstTableAndAChangedTabPairAsksForItsOwnWithItsHeaders) {
    open(1, ranking(3, 0));
    EXPECT_EQ(sent(306, 1), (Lines{"1,1"}));
    EXPECT_EQ(headers(), (std::vector<std::string>{"Player", "Guild", "Level", "Rank"}));
    EXPECT_EQ(row(0), (std::vector<std::string>{"P1", "G1", "10", "1"}));
    EXPECT_EQ(ownPlace(), "You are not ranked yet.");
    EXPECT_EQ(view_->upperBar()->tabs()[2]->label(), "Prestige");

    clear();
    tapTab(view_->upperBar(), 2);
    EXPECT_EQ(sent(306, 1), (Lines{"1,3"}));
    EXPECT_EQ(headers(), (std::vector<std::string>{"Player", "Guild", "Prestige", "Rank"}));
    // The tab already chosen asks nothing.
    clear();
    // Requests of any kind are checked here, not just 306/1, so the repeated tap must cause no
    // traffic at all.
    tapTab(view_->upperBar(), 2);
    EXPECT_EQ(requests(), (Lines{}));

    // In a faction the second scope can be chosen; the category stays.
    tapTab(view_->sideBar(), 1);
    tapTab(view_->upperBar(), 5);
    // Nothing was cleared between the two taps, so both requests are listed: the scope change
    // keeps category 3, then index 5 asks for category 6.
    EXPECT_EQ(sent(306, 1), (Lines{"2,3", "2,6"}));
    EXPECT_EQ(headers(), (std::vector<std::string>{"Hero", "Owner", "Power", "Rank"}));
}

// Every label of both bars fits its tab on one line (the tab's box less its padding on both
// sides).
TEST_F(RankViewTest, EveryTabLabelFitsItsTab) {
    open(1, ranking(3, 0));
    for (const auto& bar : {view_->sideBar(), view_->upperBar()}) {
        for (const auto& tab : bar->tabs()) {
            const auto& field = *tab->labelField();
            EXPECT_EQ(field.numLines(), 1) << tab->label();
            // The field's x is the left padding and is demanded on the right too: in a tab 80 wide
            // with x at 5, the text must end by 75.
            EXPECT_LE(field.x() + field.textWidth(), tab->width() - field.x()) << tab->label();
        }
    }
}

// The disabled tab must ignore the tap completely: no request goes out and the first scope stays
// selected.
TEST_F(RankViewTest, APlayerWithoutAFactionCannotChooseTheSecondScope) {
    open(-1, ranking(3));
    EXPECT_FALSE(view_->sideBar()->tabs()[1]->enabled());
    EXPECT_TRUE(view_->sideBar()->tabs()[0]->enabled());
    clear();
    tapTab(view_->sideBar(), 1);
    EXPECT_EQ(requests(), (Lines{}));
    EXPECT_EQ(view_->sideBar()->selectedIndex(), 0);
}

TEST_F(RankViewTest, RowsKeepTheServersOrderWithFactionsNamedAndThePlaceCutAndTheTableSizedByItsRows) {
    open(1, ranking(9, 7));
    // A row is 35 high, so nine rows give 315.
    EXPECT_EQ(view_->table()->height(), 315);
    EXPECT_EQ(ownPlace(), "My Ranking: 7");
    push(ranking(12, 2));
    // Twelve rows would need 420, but the height stops at 350, which is ten rows; the length still
    // counts all twelve.
    EXPECT_EQ(view_->table()->height(), 350);
    EXPECT_EQ(view_->table()->length(), 12);
    EXPECT_EQ(row(0)[0], "P1");
    EXPECT_EQ(ownPlace(), "My Ranking: 2");

    // Mixed input on purpose: place 12.9 is cut to 12 and stands first although larger than the
    // rest, so nothing is sorted. The guild values "0" to "2" become faction names, "-1" becomes
    // dashes, and 3 or a plain name is shown as sent. The markup in the first name appears as
    // literal text.
    const Value rows = Value::array({
        Value::array({"<b>Zed</b>", "0", "31", 12.9}),   Value::array({"Ann", "1", 30, 2}),
        Value::array({"Bo", "2", 29, 3}),                  Value::array({"Cy", "-1", 28, 4}),
        Value::array({"Di", 3, 27, 5}),                    Value::array({"Ed", "Oak & Ash", 26, 6}),
    });
    push({true, "", rows, 0});
    EXPECT_EQ(view_->table()->height(), 6 * 35);
    const std::vector<std::vector<std::string>> shown = {
        {"<b>Zed</b>", "Verdant Kingdom", "31", "12"}, {"Ann", "Violet Empire", "30", "2"},
        {"Bo", "Rose Republic", "29", "3"},            {"Cy", "---", "28", "4"},
        {"Di", "3", "27", "5"},                        {"Ed", "Oak & Ash", "26", "6"},
    };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(i), shown[static_cast<std::size_t>(i)]) << i;

    // An empty table has no height; the own place is still drawn.
    push({true, "", Value::array(), 4});
    EXPECT_EQ(view_->table()->height(), 0);
    EXPECT_EQ(ownPlace(), "My Ranking: 4");
}

// The headers change with the tap while the rows wait for a successful reply, so after a refusal
// the old rows stand under the new headers.
TEST_F(RankViewTest, ARefusalKeepsThePreviousRowsUnderTheNewCategorysHeaders) {
    open(1, ranking(4, 1));
    // setScript() swaps the whole script, so the accepting 306/1 rule from open() goes with it.
    // The ping answers are added before the new script takes over.
    testsupport::GameScript refusing = testsupport::LoginScenario::entered().game;
    refusing.on(306, 1).send(306, 1, {false, "The ranking is being counted."});
    testsupport::IdlePing::answerIn(refusing);
    game().setScript(std::move(refusing));
    tapTab(view_->upperBar(), 6);
    EXPECT_EQ(alert(), "The ranking is being counted.");
    EXPECT_EQ(headers(), (std::vector<std::string>{"Player", "Guild", "Chapter", "Rank"}));
    EXPECT_EQ(view_->table()->length(), 4);
    EXPECT_EQ(row(3), (std::vector<std::string>{"P4", "G4", "40", "4"}));
}

// Closing drops the view's display and table although the test still holds the view itself. A
// reply arriving after that finds no table and must do no harm.
TEST_F(RankViewTest, TheTableGoesWhenTheWindowLeavesTheScreenAndAReplacementDestroysItSafely) {
    open(1, ranking(2));
    ui.tap(*window_->dis("close_btn"));
    pump();
    EXPECT_EQ(window_->parent(), nullptr);
    EXPECT_EQ(view_->dis(), nullptr);
    EXPECT_EQ(view_->table(), nullptr);
    push(ranking(5));
    app().viewController().showRankView();
    pump();
    // The new window is a new table, asking for its first page.
    const auto again = std::dynamic_pointer_cast<kestoria::RankBaseView>(app().viewController().levelThirdView());
    ASSERT_NE(again, nullptr);
    // view_ is still alive, so its address cannot have been reused and a different pointer proves
    // a new view.
    EXPECT_NE(again->rankView(), view_);
    // Two rows come from the scripted answer to the new window's request; the five pushed while no
    // window was open are not carried over.
    EXPECT_EQ(again->rankView()->table()->length(), 2);
}

}  // namespace
