/*
 * Checks the main quest tab from the 208/1 reply to the rows, the open panel and the actions on
 * them. A reply that carries a quest table rebuilds the list in sorted order, so the tests find
 * rows by their place after sorting and not by their place in the script. Accept (208/3), cancel
 * (208/4) and claim (208/5) are each followed by a new list request. For that reason a test
 * scripts the next list before it taps the button.
 */
#include "views/mission/MainTaskView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "utils/ObjectUtils.h"
#include "views/tip/SimpleAlertTip.h"

#include <gmock/gmock.h>
#include "views/mission/QuestTest.h"

using questtest::QuestTest;
using platform::Value;

namespace {

// The state decides the button on the row: 0 gives Accept, 1 gives Cancel and 2 gives Claim. Name,
// intro and objective are built from the number, so a text on screen tells which quest it belongs
// to.
Value quest(const char* number, int diff, int state, Value rewards = Value::array()) {
    return Value::array({number, std::string("Quest ") + number, diff, "intro " + std::string(number),
                         "objective " + std::string(number), state, rewards});
}

Value reward(const char* type, const char* name, const char* text, const char* rarity) {
    return Value::array({type, name, text, rarity});
}

// Counts the visible ones among star_0 to star_9, so the result lies between 0 and 10. The bar has
// to hold all ten, whatever the difficulty.
int starsShown(const platform::DisplayObject& panel) {
    const auto* bar = dynamic_cast<const platform::DisplayObjectContainer*>(
        dynamic_cast<const platform::DisplayObjectContainer&>(panel).getChildByName("starBarMc").get());
    int n = 0;
    for (int i = 0; i < 10; ++i) n += bar->getChildByName("star_" + std::to_string(i))->visible() ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(QuestTest, TheMainListIsSortedByStateThenDifficultyAndEveryReplyRebuildsIt) {
    // State sorts first, from 2 down to 0, and difficulty next, from high to low. So d and e (4)
    // come before b (1), and a is last in spite of its 5, because its state is 0.
    answer(208, 1, {true, "", Value::array({quest("a", 5, 0), quest("b", 1, 2), quest("c", 3, 1), quest("d", 4, 2),
                                            quest("e", 4, 2)})});
    enter();
    open(1);
    EXPECT_EQ(sent(208, 1).size(), 1u);
    ASSERT_NE(page<kestoria::MainTaskView>(), nullptr);
    // Equal in both keys, d and e keep the server's order.
    EXPECT_EQ(names(), (std::vector<std::string>{"Quest d", "Quest e", "Quest b", "Quest c", "Quest a"}));
    EXPECT_EQ(label(*row(0), "row/operateBtn"), "Claim");
    EXPECT_EQ(label(*row(3), "row/operateBtn"), "Cancel");
    EXPECT_EQ(label(*row(4), "row/operateBtn"), "Accept");
    EXPECT_FALSE(ui.get(*row(3), "row/InstantFinishBtn")->visible());
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*ui.get<platform::DisplayObjectContainer>(*row(3), "row/iconMc")->getChildAt(0)),
              "task.taskState_1");

    // A refused reply shows its text and is still read; one without the table leaves the list.
    const auto list = page<kestoria::MainTaskView>()->list();
    // A row is opened first so that the loss of the selection in the rebuild can be seen.
    openRow(1);
    EXPECT_EQ(list->selectedIndex(), 1);
    answer(208, 1, {false, "Quests are resting.", Value::array({quest("z", 1, 0)})});
    page<kestoria::MainTaskView>()->callData();
    pump();
    EXPECT_EQ(box(), "Quests are resting.");
    EXPECT_EQ(names(), (std::vector<std::string>{"Quest z"}));
    // -1 means that no row is selected. The old index 1 would have pointed past the single new
    // row.
    EXPECT_EQ(list->selectedIndex(), -1);
    // This reply ends before the quest table, and Quest z stays. The empty table further down is
    // different: it clears the list.
    answer(208, 1, {true, ""});
    tapTab(2);
    tapTab(1);
    // One request from opening the tab, one from callData() and one from coming back to the tab.
    EXPECT_EQ(sent(208, 1).size(), 3u);
    EXPECT_EQ(names(), (std::vector<std::string>{"Quest z"}));
    answer(208, 1, {true, "", Value::array()});
    page<kestoria::MainTaskView>()->callData();
    pump();
    EXPECT_EQ(rows(), 0);
}

TEST_F(QuestTest, AnOpenMainQuestShowsItsStarsTextsAndFirstRewardWithABookEscapedInItsColour) {
    // The three states fix the order: a (2) is row 0, b (1) is row 1 and c (0) is row 2.
    answer(208, 1, {true, "",
                    Value::array({quest("a", 0, 2, Value::array({reward("1001,0011", "<Lore> & Co", "1 Book", "7004,0003"),
                                                                 reward("1001,0001", "Gold", "9 Gold", "7004,0001")})),
                                  quest("b", 12, 1, Value::array({reward("1001,0001", "Gold", "500 Gold", "7004,0001")})),
                                  quest("c", 3, 0)})});
    enter();
    open(1);
    // From the bottom up, so that an open row never pushes the next one out of the list's box.
    auto panel = openRow(2);  // no reward rows
    EXPECT_EQ(shown(*panel, "TxtReward"), "");
    EXPECT_EQ(ui.get<platform::DisplayObjectContainer>(*panel, "rewardsSeat")->numChildren(), 0);

    panel = openRow(1);
    // A difficulty of 12 fills the ten stars and goes no further; the 0 of quest a below shows
    // none.
    EXPECT_EQ(starsShown(*panel), 10);
    EXPECT_EQ(shown(*panel, "TxtReward"), "500 Gold");
    // Opening row 1 has closed row 2, whose short form is visible again. An open row hides its
    // short form, as row 0 shows at the end.
    EXPECT_TRUE(row(2)->getChildByName("row")->visible());

    panel = openRow(0);
    EXPECT_EQ(starsShown(*panel), 0);
    EXPECT_EQ(shown(*panel, "questIntroTxt"), "intro a");
    EXPECT_EQ(shown(*panel, "questObjTxt"), "objective a");
    EXPECT_EQ(shown(*panel, "SrewardsTxt"), "Rewards");
    EXPECT_THAT(text(*panel, "TxtReward"), testing::HasSubstr("COLOR=\"#00FF66\""));
    // The name is escaped inside the markup, so its brackets and ampersand come out as plain
    // characters. Only the first reward fills this text; the 9 Gold of the second do not appear in
    // it.
    EXPECT_EQ(shown(*panel, "TxtReward"), "<Lore> & Co");
    EXPECT_NE(ui.get<platform::DisplayObjectContainer>(*panel, "rewardsSeat")->numChildren(), 0);
    EXPECT_FALSE(row(0)->getChildByName("row")->visible());
}

// A refresh replaces the rows where the player had scrolled to: an action on a lower quest keeps
// the list's place, and a shorter list holds it within its new end.
TEST_F(QuestTest, ARefreshKeepsTheListsPlace) {
    // Builds at most ten quests, as many as there are numbers. They share state and difficulty, so
    // sorting leaves them in this order and row 8 is quest i.
    const auto quests = [](int count) {
        static const char* numbers[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        Value list = Value::array();
        for (int i = 0; i < count; ++i) list.push(quest(numbers[i], 1, 0));
        return list;
    };
    answer(208, 1, {true, "", quests(10)});
    answer(208, 3, {true, ""});
    enter();
    open(1);
    const auto list = page<kestoria::MainTaskView>()->list();
    // Far more than the list can scroll, so it comes to rest at its maximum position.
    ui.wheel(*list, -100);
    pump();
    const double bottom = list->maxVerticalScrollPosition();
    // Without an overflow both positions would be 0, and the comparisons below would prove
    // nothing.
    ASSERT_GT(bottom, 0);
    ASSERT_EQ(list->verticalScrollPosition(), bottom);
    clear();
    ui.tap(*ui.get(*row(8), "row/operateBtn"));
    pump();
    EXPECT_EQ(requests(), (Lines{"208/3", "208/1"}));
    EXPECT_EQ(list->verticalScrollPosition(), bottom) << "the same place after the action";

    answer(208, 1, {true, "", quests(7)});
    page<kestoria::MainTaskView>()->callData();
    pump();
    EXPECT_EQ(rows(), 7);
    // Seven rows still overflow the box, but by less than ten. The old position would lie beyond
    // the new end, so the list has to stop at the new maximum.
    EXPECT_GT(list->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}

TEST_F(QuestTest, AMainActionSendsItsRequestThenTheListAndAClaimShowsOneMessage) {
    answer(208, 1, {true, "", Value::array({quest("a", 1, 2), quest("b", 2, 2), quest("c", 3, 1), quest("d", 1, 0)})});
    enter();
    open(1);
    clear();
    // Cancel on the accepted quest, from the short row: 208/4 then 208/1, and the row opens.
    answer(208, 1, {true, "", Value::array({quest("c", 3, 0)})});
    // Sorted, the rows are b, a, c, d: the claimable ones by difficulty, then the accepted c in
    // row 2.
    ui.tap(*ui.get(*row(2), "row/operateBtn"));
    pump();
    EXPECT_EQ(requests(), (Lines{"208/4", "208/1"}));
    EXPECT_EQ(sent(208, 4), (std::vector<std::string>{"c"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Quest c"}));
    EXPECT_EQ(label(*row(0), "row/operateBtn"), "Accept");
    // A successful cancel shows no message, unlike a claim.
    EXPECT_EQ(box(), std::nullopt);

    // A claim from the open panel: one message, however many rows heard the reply.
    answer(208, 1, {true, "", Value::array({quest("a", 1, 2), quest("b", 2, 2), quest("d", 1, 0)})});
    page<kestoria::MainTaskView>()->callData();
    pump();
    // Row 1: the head-up display's marquee lies over the first row's buttons.
    const auto panel = openRow(1);
    clear();
    ui.tap(*ui.get(*panel, "operateBtn"));
    pump();
    EXPECT_EQ(requests(), (Lines{"208/5", "208/1"}));
    // The claim's event is raised before the data event of the list that was asked for after it.
    EXPECT_EQ(timeline(), (Lines{"EVENT_TASK_MAIN_CLAIM", "EVENT_TASK_MAIN_DATA"}));
    EXPECT_EQ(box(), "Quest completed. Your rewards have been claimed.");

    // A refused accept shows the server's text.
    advance(kestoria::SimpleAlertTip::DELAY_MS);
    answer(208, 3, {false, "Data error."});
    clear();
    // Row 2 is now d, the available quest behind the claimable b and a.
    ui.tap(*ui.get(*row(2), "row/operateBtn"));
    pump();
    EXPECT_EQ(requests(), (Lines{"208/3", "208/1"}));
    EXPECT_EQ(box(), "Data error.");
}
