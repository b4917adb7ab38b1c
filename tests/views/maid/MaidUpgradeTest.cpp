/*
 * Checks the maid window's upgrade tab, from the offer 303/2 through the ruby question to the
 * upgrade 303/3 and the new state 303/1. The level decides what happens: below 4 the tab asks for
 * an offer and its cells can be pressed, at 4 it asks for nothing and presses have no effect. The
 * last test covers a tab opened before the level is known.
 */
#include "views/maid/MaidUpgrade.h"

#include "views/component/list/ListComponet.h"
#include "views/maid/MaidTest.h"

namespace maidtest {
namespace {

using kestoria::MaidUpgrade;

// An offer (303/2) of the named candidates at 200 rubies.
std::vector<ScriptField> offer(const std::vector<std::string>& names) {
    // Pictures count up from 2 in the order of the names, so Beth gets 4015,0002 and Cora
    // 4015,0003; an upgrade request is recognised by this id.
    Value rows = Value::array();
    int picture = 2;
    for (const std::string& name : names) rows.push(Value::array({name, "4015,000" + std::to_string(picture++), "x"}));
    return {true, "", rows, "Tasks run 10% faster.", "3 tasks", 200};
}

// Scripts a maid at a chosen level with three candidates, and presses or counts the cells of the
// offer.
class MaidUpgradeTest : public MaidTest {
protected:
    static Scenario withMaid(int level) {
        Scenario s = scenario();
        // The level is the same in each answer, even after an upgrade has gone through.
        s.game.on(303, 1).send(303, 1, maid(level));
        s.game.on(303, 2).send(303, 2, offer({"Beth", "Cora", "Dana"}));
        s.game.on(303, 3).send(303, 3, {true, ""});
        return s;
    }
    [[nodiscard]] static std::size_t shownCells(const MaidUpgrade& view) {
        std::size_t shown = 0;
        // Cells without a candidate keep their seat and are only hidden, so the number of seats
        // would say nothing.
        for (const auto& seat : view.cells()->seats()) shown += seat->skin()->visible() ? 1 : 0;
        return shown;
    }
    void press(const MaidUpgrade& view, std::size_t cell) { tap(*view.cells()->seats().at(cell)->skin()); }
};

TEST_F(MaidUpgradeTest, BelowTheTopTheOfferIsAskedAndAnUpgradeToLevelFourAsksForNothingMore) {
    enter(withMaid(3));
    open();
    clear();
    showTab(2);
    const auto view = tab<MaidUpgrade>();
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"303/2"}));
    EXPECT_EQ(text(*view->dis("titleTxt")), "Upgrade to Maid Level 4");
    EXPECT_EQ(text(*view->dis("txt_upgrade")), "Upgrade effect: Tasks run 10% faster.");
    EXPECT_EQ(text(*view->dis("activatedTxt")), "Activated: 3 tasks");
    EXPECT_EQ(shownCells(*view), 3u);
    EXPECT_EQ(text(*view->cells()->seats()[1]->skin()->getChildByName("txt_name")), "Cora");

    // No: nothing goes out and the pressed cell stays selected.
    press(*view, 0);
    EXPECT_EQ(alert(), "Are you sure you want to spend 200 Rubies to upgrade your maid?");
    answer(false);
    EXPECT_EQ(view->cells()->selectedIndex(), 0);
    EXPECT_EQ(requests(), (Lines{"303/2"}));

    clear();
    press(*view, 1);
    answer(true);
    EXPECT_EQ(sent(303, 3), (Lines{"4015,0003"}));
    EXPECT_EQ(requests(), (Lines{"303/3", "303/1"}));
    // The state answered after the upgrade still says 3, so the 4 comes from the upgrade itself
    // and must not be undone by that answer.
    EXPECT_EQ(view->level(), 4);

    // At the top the last offer stays, inert, and showing the tab asks for nothing.
    clear();
    press(*view, 2);
    EXPECT_EQ(alert(), std::nullopt);
    showTab(1);
    showTab(2);
    EXPECT_EQ(sent(303, 2), Lines{});
    EXPECT_EQ(shownCells(*view), 3u);
}

TEST_F(MaidUpgradeTest, AtTheTopLevelNothingIsAskedAndAShorterOfferHidesTheOtherCells) {
    enter(withMaid(4));
    open();
    clear();
    showTab(2);
    const auto view = tab<MaidUpgrade>();
    EXPECT_EQ(requests(), Lines{});
    EXPECT_EQ(shownCells(*view), 0u);

    // An offer pushed all the same shows its two candidates; at the top pressing does nothing.
    push(303, 2, offer({"Beth", "Cora"}));
    EXPECT_EQ(shownCells(*view), 2u);
    // The title names the next level, 3 + 1 for a maid at 3, but stops at 4 and does not go on to
    // 5.
    EXPECT_EQ(text(*view->dis("titleTxt")), "Upgrade to Maid Level 4");
    press(*view, 1);
    EXPECT_EQ(alert(), std::nullopt);
}

TEST_F(MaidUpgradeTest, ATabBuiltBeforeAnyMaidStateTakesItsLevelFromTheStateAtTheOffer) {
    Scenario s = scenario();
    // The delay leaves time for a state to arrive between the request and the offer. No answer to
    // 303/1 is scripted, so until that push the level is unknown.
    s.game.on(303, 2).wait(500).send(303, 2, offer({"Beth"}));
    s.game.on(303, 3).send(303, 3, {true, ""});
    enter(std::move(s));
    open(2);
    const auto view = tab<MaidUpgrade>();
    ASSERT_TRUE(view);
    EXPECT_EQ(requests(), (Lines{"303/2"}));
    EXPECT_EQ(view->level(), std::nullopt);
    push(303, 1, maid(3));
    // The offer lands now, and the level is taken from the state pushed in the meantime.
    advance(500);
    EXPECT_EQ(view->level(), 3);
    EXPECT_EQ(text(*view->dis("titleTxt")), "Upgrade to Maid Level 4");
    clear();
    press(*view, 0);
    answer(true);
    EXPECT_EQ(requests(), (Lines{"303/3", "303/1"}));
}

}  // namespace
}  // namespace maidtest
