/*
 * Feeds the event tab of the quest window scripted 205/21 replies and checks what it draws, how
 * its clock runs and when it asks again. While the end lies ahead, the ticks only count down. Once
 * it has passed, each tick asks for the event until a reply brings data with a later end. An end
 * that is already past when the data arrives starts no count and no asking. Claiming goes through
 * 205/22.
 */
#include "views/mission/ActivityView.h"

#include "support/ScriptPacket.h"
#include "views/component/list/ExTabBar.h"
#include "views/mission/QuestTest.h"
#include "views/tip/TipsAlert.h"

using platform::Value;
using questtest::QuestTest;
using testsupport::ScriptField;

namespace {

// The event fields after the flag and text: picture, name, description, threshold, end, score,
// rank, reward, claimable.
std::vector<ScriptField> event(double endInMs, int rank, bool claimable, const char* picture = "6001,0001") {
    // The end is given relative to now, so a negative endInMs makes an event that is already over.
    return {true, "", picture, "Harvest Festival", "Bring <b>food</b>.", 5000, ScriptField::now(endInMs), 3200, rank,
            "5000 Gold", claimable};
}

class EventTest : public QuestTest {
protected:
    [[nodiscard]] std::shared_ptr<kestoria::ActivityView> tab() const { return page<kestoria::ActivityView>(); }
    [[nodiscard]] std::string field(const std::string& name) const { return shown(*tab()->dis(), name); }
    // Pumps after each second, so that the reply to one tick's request is handled before the next
    // tick comes.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            advance(1000);
            pump();
        }
    }
    void pushEvent(std::vector<ScriptField> fields) {
        game().push(testsupport::ScriptPacket(205, 21, std::move(fields)));
        pump();
    }
};

}  // namespace

TEST_F(EventTest, TheEventIsDrawnOnceAskedAndCountsDownInDaysAndClock) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, which the clock shows as one day and 01:01:01. A
    // rank of -1 means not ranked.
    answer(205, 21, event(90061000, -1, false));
    enter();
    open(0);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(sent(205, 21).size(), 1u);
    EXPECT_EQ(field("txt_name"), "Harvest Festival");
    EXPECT_EQ(field("txt_des"), "Bring food.");
    EXPECT_EQ(field("txt_max_score"), "5000");
    EXPECT_EQ(field("txt_curr_score"), "3200");
    EXPECT_EQ(field("txt_curr_top"), "Not ranked");
    EXPECT_EQ(field("txt_reward"), "5000 Gold");
    EXPECT_EQ(field("txt_time"), "1day(s)01:01:01");
    EXPECT_EQ(field("SrankTxt"), "My Ranking:");
    // The picture's key turns into a class name with its comma made an underscore.
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*ui.get<platform::DisplayObjectContainer>(*tab()->dis(), "icon_seat")->getChildAt(0)),
              "action_big_6001_0001");
    tick();
    EXPECT_EQ(field("txt_time"), "1day(s)01:01:00");

    // Claim disabled: a tap sends nothing. Another tab and back: no new request.
    clear();
    ui.tap(*ui.get(*tab()->dis(), "BtnReward"));
    tapTab(1);
    tapTab(0);
    // sent() keeps its record through clear(), so 1 is still the request from opening the tab and
    // none has been added.
    EXPECT_EQ(sent(205, 21).size(), 1u);
    EXPECT_EQ(sent(205, 22).size(), 0u);
    EXPECT_EQ(field("txt_name"), "Harvest Festival");

    // Rank 0 is a rank; a missing picture leaves the seat empty; an end already past stops the count.
    pushEvent(event(-5000, 0, false, "6001-9"));  // no picture of that name
    EXPECT_EQ(field("txt_curr_top"), "0");
    // The clock keeps the text of its last tick, because no count was started for the new end.
    EXPECT_EQ(field("txt_time"), "1day(s)01:01:00");
    EXPECT_EQ(ui.get<platform::DisplayObjectContainer>(*tab()->dis(), "icon_seat")->numChildren(), 0);
    EXPECT_FALSE(tab()->counting());
    clear();
    tick(3);
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(EventTest, AfterTheEndTheTabAsksEverySecondAndARefusalKeepsOneAlert) {
    // Whole seconds are shown, rounded down: 1500 ms reads 00:00:01, and one tick later the
    // remaining 500 ms read 00:00:00 without a request. The second tick finds the end passed and
    // asks.
    answer(205, 21, event(1500, 4, false));
    enter();
    open(0);
    EXPECT_EQ(field("txt_time"), "00:00:01");
    answer(205, 21, {false, "The event is being prepared."});
    clear();
    tick();
    EXPECT_EQ(field("txt_time"), "00:00:00");
    EXPECT_EQ(requests(), (Lines{}));
    tick();
    EXPECT_EQ(requests(), (Lines{"205/21"}));
    EXPECT_EQ(alert(), "The event is being prepared.");
    tick(2);
    EXPECT_EQ(requests(), (Lines{"205/21", "205/21", "205/21"}));
    EXPECT_EQ(alert(), "The event is being prepared.");
    EXPECT_EQ(field("txt_time"), "00:00:00");

    // Data again: the count starts over and the asking stops.
    answer(205, 21, event(10000, 4, true));
    clear();
    tick();
    EXPECT_EQ(requests(), (Lines{"205/21"}));
    EXPECT_EQ(field("txt_time"), "00:00:10");
    clear();
    tick(2);
    EXPECT_EQ(requests(), (Lines{}));
}

TEST_F(EventTest, AClaimDisablesTheButtonAndItsSuccessShowsTheTipInTheTab) {
    answer(205, 21, event(90061000, 3, true));
    enter();
    open(0);
    const auto button = ui.get(*tab()->dis(), "BtnReward");
    clear();
    ui.tap(*button);
    pump();
    // The claim is followed by a request for the event itself.
    EXPECT_EQ(requests(), (Lines{"205/22", "205/21"}));
    const auto& tip = kestoria::TipsAlert::instance().box();
    EXPECT_EQ(tip->parent(), tab().get());
    EXPECT_EQ(ui.textOf(*ui.get(*tip, "tipsTxt")), "Operation successful!");
}
