/*
 * Checks the maid window's info tab: what it draws from the state 303/1 and what its quick links
 * do when tapped. openWith() scripts the state, enters the game and opens the tab, and later
 * states arrive through push() without being asked for. The row helpers read the link list's
 * seats, which stay in the list when hidden, so rows are counted by visibility and not by number.
 * The tests cover the texts and colours, the requests of the claim and harvest links, the screens
 * the other links open, and the return to this tab after an unlock.
 */
#include "views/maid/MaidGameInfo.h"

#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/govern/GovernBaseView.h"
#include "views/maid/MaidAutoTask.h"
#include "views/maid/info/MaidTaskLinkItemRender.h"
#include "views/maid/MaidTest.h"
#include "views/store/StoreBaseView.h"

namespace maidtest {
namespace {

using kestoria::MaidGameInfo;
using kestoria::MaidTaskLinkItemRender;

// Opens the info tab on a given state and reads its link rows by their place in the list.
class MaidGameInfoTest : public MaidTest {
protected:
    // The info tab opened against a server answering 303/1 as given.
    std::shared_ptr<MaidGameInfo> openWith(std::vector<ScriptField> state, Scenario s = scenario()) {
        // Added after whatever the caller has scripted for 303/1, so a caller's answer limited by
        // times() is used up first and this one serves from then on.
        s.game.on(303, 1).send(303, 1, std::move(state));
        enter(std::move(s));
        open();
        return tab<MaidGameInfo>();
    }
    [[nodiscard]] static MaidTaskLinkItemRender& row(const MaidGameInfo& view, std::size_t i) {
        // The reference cast throws for a seat of another class, and at() for a missing one, so a
        // wrong row ends the test instead of being read.
        return dynamic_cast<MaidTaskLinkItemRender&>(*view.linkList()->seats().at(i));
    }
    [[nodiscard]] static std::size_t shownRows(const MaidGameInfo& view) {
        std::size_t shown = 0;
        for (const auto& seat : view.linkList()->seats()) shown += seat->skin()->visible() ? 1 : 0;
        return shown;
    }
    [[nodiscard]] std::string status(const MaidGameInfo& view, std::size_t i) const {
        return text(*row(view, i).skin()->getChildByName("txt_label"));
    }
    // The colour stands only in the markup; the plain text from status() does not show it.
    [[nodiscard]] static std::string statusMarkup(const MaidGameInfo& view, std::size_t i) {
        return std::dynamic_pointer_cast<platform::TextField>(row(view, i).skin()->getChildByName("txt_label"))->htmlText();
    }
};

TEST_F(MaidGameInfoTest, TheStateDrawsTheNameLinePortraitAndTheFiveLinksByTheirState) {
    const auto view = openWith(maid(3, Value(true), Value::array(), links(1, 0, 250, 0, 3)));
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"303/1"}));
    // Name and level are joined without a space, "Ann" and "Lv.3".
    EXPECT_EQ(text(*view->dis("nameTxt")), "AnnLv.3");
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*view->portrait()->icon()), "icon_4015_0001");

    struct Case {
        std::size_t row;
        const char* caption;
        const char* status;
        bool ready;
    };
    // The links are built as (1, 0, 250, 0, 3). The trade count is in hundredths, so 250 reads
    // x2.5, and the trade link stays disabled in spite of its bonus because its state is 0.
    for (const Case c : {Case{0, "Claim", "Salary ready to claim", true}, Case{1, "Harvest", "Nothing to harvest yet", false},
                         Case{2, "Trade", "Trade bonus: x2.5", false}, Case{3, "Dispatch", "Dispatch not available", false},
                         Case{4, "Smelting", "Smelting chances left: 3", true}}) {
        SCOPED_TRACE(c.caption);
        const auto& link = row(*view, c.row);
        EXPECT_TRUE(link.skin()->visible());
        EXPECT_EQ(link.button()->label(), c.caption);
        EXPECT_EQ(status(*view, c.row), c.status);
        EXPECT_NE(statusMarkup(*view, c.row).find(std::string(c.ready ? GREEN : RED)), std::string::npos);
        EXPECT_EQ(link.button()->enabled(), c.ready);
    }
    EXPECT_FALSE(row(*view, 5).skin()->visible());
}

TEST_F(MaidGameInfoTest, OnlyTheFirstFiveLinkRowsShowAndMissingOnesStayHidden) {
    const auto view = openWith(maid());
    struct Case {
        int rows;
        std::size_t shown;
    };
    // The counts fall and rise again on the same view, so rows left from a longer state must be
    // hidden and hidden ones shown again.
    for (const Case c : {Case{6, 5}, Case{3, 3}, Case{0, 0}, Case{5, 5}}) {
        SCOPED_TRACE(c.rows);
        Value rows = Value::array();
        for (int i = 0; i < c.rows; ++i) rows.push(Value::array({1, 7, "X"}));
        push(303, 1, maid(2, Value(true), Value::array(), rows));
        EXPECT_EQ(shownRows(*view), c.shown);
    }
}

TEST_F(MaidGameInfoTest, ADisabledLinkIsInertAndAClaimOrHarvestAsksForTheStateAgain) {
    Scenario s = scenario();
    // Answers the opening only, with the salary not ready. Later requests get the state given to
    // openWith(), where it is ready.
    s.game.on(303, 1).times(1).send(303, 1, maid(2, Value(true), Value::array(), links(0, 1)));
    s.game.on(209, 2).send(209, 2, {true, ""});
    s.game.on(202, 33).send(202, 33, {true, ""});
    const auto view = openWith(maid(2, Value(true), Value::array(), links(1, 1, 150, 0, 3, "F99")), std::move(s));
    ASSERT_FALSE(row(*view, 0).button()->enabled());
    clear();
    tap(*row(*view, 0).button());
    EXPECT_EQ(requests(), Lines{});

    // A state naming another farm came in since: the harvest sends the place id read at the tap.
    push(303, 1, maid(2, Value(true), Value::array(), links(0, 1, 150, 0, 3, "F40")));
    clear();
    tap(*row(*view, 1).button());
    EXPECT_EQ(typed(202, 33), (Lines{"[\"F40\"]"}));
    EXPECT_EQ(box(), "Harvest successful!");
    EXPECT_EQ(requests(), (Lines{"202/33", "303/1"}));

    // The refreshed state has the salary ready.
    ASSERT_TRUE(row(*view, 0).button()->enabled());
    clear();
    tap(*row(*view, 0).button());
    EXPECT_EQ(requests(), (Lines{"209/2", "303/1"}));
    EXPECT_EQ(typed(209, 2), (Lines{"[]"}));
}

// The three links that leave the window are tapped in turn; each must open the right screen on the
// right tab.
TEST_F(MaidGameInfoTest, TheJumpLinksReplaceTheWindowByTheirScreenAndTab) {
    Value ready = Value::array();
    // State 1 in each row enables them all, including the dispatch link, which a tap could not use
    // otherwise.
    for (int i = 0; i < 5; ++i) ready.push(Value::array({1, 100, ""}));
    openWith(maid(2, Value(true), Value::array(), ready));
    struct Case {
        std::size_t row;
        bool govern;
        int tab;
    };
    for (const Case c : {Case{2, true, 1}, Case{3, false, 3}, Case{4, true, 4}}) {
        SCOPED_TRACE(c.row);
        // The jump of the case before has replaced the maid window, so a new one is needed for
        // each link.
        open();
        const auto before = window();
        tap(*row(*tab<MaidGameInfo>(), c.row).button());
        const auto shown = app().viewController().levelThirdView();
        ASSERT_NE(shown, before);
        // A screen of the wrong class gives null from the cast and is caught by the assertion
        // below.
        const auto* screen = c.govern ? static_cast<kestoria::BaseScreenView*>(
                                            std::dynamic_pointer_cast<kestoria::GovernBaseView>(shown).get())
                                      : std::dynamic_pointer_cast<kestoria::StoreBaseView>(shown).get();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->tabBar()->selectedIndex(), c.tab);
    }
}

TEST_F(MaidGameInfoTest, AnUnlockPushBringsTheWindowBackToTheInfoTabWithTheNewTabStates) {
    const auto info = openWith(maid());
    showTab(1);
    ASSERT_TRUE(tab<kestoria::MaidAutoTask>());
    clear();
    // The push gives the whole set of unlocked features and does not add to the old one.
    // 3002,0703, unlocked at the login, is missing here, and that turns the third tab off.
    push(200, 7, {Value::array({Value::array({"3002,0700"}), Value::array({"3002,0701"}), Value::array({"3002,0702"})})});
    // The same view object comes back, and showing it asks for the state once more.
    EXPECT_EQ(tab<MaidGameInfo>(), info);
    EXPECT_EQ(window()->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(requests(), (Lines{"303/1"}));
    const auto& tabs = window()->tabBar()->tabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_TRUE(tabs[0]->enabled());
    EXPECT_TRUE(tabs[1]->enabled());
    EXPECT_FALSE(tabs[2]->enabled());

    // Already on the info tab: nothing more.
    clear();
    push(200, 7, {Value::array({Value::array({"3002,0700"}), Value::array({"3002,0701"})})});
    EXPECT_EQ(requests(), Lines{});
    // Without 3002,0702 the second tab is turned off as well, although nothing was requested.
    EXPECT_FALSE(window()->tabBar()->tabs()[1]->enabled());
}

}  // namespace
}  // namespace maidtest
