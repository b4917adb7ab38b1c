/*
 * Checks what the 304 replies do to the models and which events and alerts follow. A table of
 * requests, reply packets and resulting state goes through check() for the successes, while single
 * replies handed in with deliver() are judged by the timeline. The failure test stores good data
 * first, since it has to show that refusals and short replies leave that data alone. Models are
 * compared as text throughout.
 */
#include "commands/Received_304.h"

#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/SystermProxy.h"
#include "platform/time/Scheduler.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>

using kestoria::ModelLocator;
using kestoria::SystermProxy;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

// Fourteen fields: the flag and the failure text lead, and the twelve from "Welcome back" on are
// what the proxy is expected to hold.
Value board() {
    return Value::array({true, "", "Welcome back", "1001,0002", 100, true, "1001,0002", 200, 0, "1001,0003",
                         "1001,0001", 50, 20, 10});
}

// The online reward as the app keeps it: minutes to its deadline on the app's clock, name,
// count and whether none follows.
std::string onlineReward(const SystermProxy& s) {
    // Dividing by 60000 turns milliseconds into minutes, so a deadline 330000 ms ahead reads 5.5.
    // The clock must not move between delivery and this call, or the minutes no longer match the
    // reply.
    return platform::numberToString((s.onlineRewardTime() - platform::getTimer()) / 60000) + " " + s.onlineRewardName +
           " " + platform::numberToString(s.onlineRewardNum) + (s.endTime ? " end" : "");
}

class Received304Test : public StandInAppTest {};
class Received304HandlerTest : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received304Test, EveryOperationOverTheLink) {
    check({
        {"304/1 notice board", 304, 1, Value::array(), packet(304, 1, board()),
         [](ModelLocator& m) { return describe(m.announcementProxy().announcementData.get()); },
         R"(["Welcome back", "1001,0002", 100, true, "1001,0002", 200, 0, "1001,0003", "1001,0001", 50, 20, 10])",
         {"EVENT_ANNOUNCEMENT_DATA_SUCESS"}, {}},
        {"304/2 claim the login reward", 304, 2, Value::array(), packet(304, 2, Value::array({true, "Claimed"})),
         [](ModelLocator& m) { return describe(m.announcementProxy().receive.get()); }, R"([true, "Claimed"])",
         {"EVENT_ANNOUNCEMENT_RECEIVE_LOGIN_REWORD"}, {}},
        {"304/3 buy the offer", 304, 3, Value::array({5}), packet(304, 3, Value::array({true, ""})),
         [](ModelLocator& m) { return describe(m.announcementProxy().buyFuli.get()); }, R"([true, ""])",
         {"EVENT_ANNOUNCEMENT_BUY_LOGIN_FULI"}, {}},
        // Unasked, in the reply layout.
        {"304/4 online reward", 304, 4, std::nullopt, packet(304, 4, Value::array({true, "", 5.5, "Chest", 2})),
         [](ModelLocator& m) { return onlineReward(m.systerProxy()); }, "5.5 Chest 2", {"EVENT_GET_ONLINE_REWARD_SUCESSES"},
         {}},
    });
}

TEST_F(Received304HandlerTest, AnOnlineRewardOfMinusOneMarksThatNoneFollows) {
    // Moves the clock off zero so that a deadline counted from now can be told from one counted
    // from zero: 10000 - 60000 = -50000. The expected text has two spaces in a row because the
    // name is empty.
    advance(10000);
    deliver(304, 4, Value::array({true, "", -1, "", 0}));
    EXPECT_EQ(onlineReward(models().systerProxy()), "-1  0 end");
    EXPECT_EQ(models().systerProxy().onlineRewardTime(), 10000 - 60000);
}

TEST_F(Received304HandlerTest, FailedOrShortRepliesKeepTheBoardAndTheReward) {
    deliver(304, 1, board());
    deliver(304, 4, Value::array({true, "", 5, "Chest", 2}));
    // Drops the events of the two successful replies, so the first row's timeline holds its own
    // entries alone.
    clear();
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {1, Value::array({false, "Board closed"}), {"alert: Board closed"}},
        {2, Value::array({false, "Already claimed"}), {"alert: Already claimed"}},
        {3, Value::array({false, "Sold out"}), {"alert: Sold out"}},
        {4, Value::array({false, "No reward"}), {"alert: No reward"}},
        // Minutes without a name and a count: no deadline is moved, and there is no text to show.
        {4, Value::array({true, "", 1}), {}},
        {5, Value::array({true, ""}), {}},
    };
    for (const auto& row : rows) {
        deliver(304, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "304/" << row.op;
        clear();
    }
    // Sixteen characters reach just past the comma after the greeting. Further down, receive is
    // still empty because no successful 304/2 came in this test, and the reward reads 5 minutes,
    // not the 1 of the short reply.
    EXPECT_EQ(ValueText::describe(models().announcementProxy().announcementData.get()).substr(0, 16),
              R"(["Welcome back",)");
    EXPECT_EQ(ValueText::describe(models().announcementProxy().receive.get()), "[]");
    EXPECT_EQ(onlineReward(models().systerProxy()), "5 Chest 2");
}
