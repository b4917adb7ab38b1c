/*
 * Checks that a 306/1 ranking is stored whole, flag and text included, and announced with its
 * event, and that neither a refusal nor a 306/2 reply disturbs the stored rows.
 */
#include "commands/Received_306.h"

#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

Value ranking() {
    return Value::array(
        {true, "", Value::array({Value::array({"Alder", "Lions", 30, 1}), Value::array({"Birch", "-1", 28, 2})}), 2});
}

class Received306Test : public StandInAppTest {};
class Received306HandlerTest : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received306Test, EveryOperationOverTheLink) {
    check({
        {"306/1 ranking", 306, 1, Value::array({2, 5}), packet(306, 1, ranking()),
         [](ModelLocator& m) { return describe(m.announcementProxy().rankInfo.get()); }, describe(ranking()),
         {"EVENT_GET_RANKING_INFO_SUCCESS"}, {}},
    });
}

// The ranking window keeps its old rows.
TEST_F(Received306HandlerTest, AFailedRankingKeepsTheLastRows) {
    // Stores a ranking for the later replies to threaten; the clear() that follows removes its
    // event. The single alert expected at the end therefore also proves that 306/2 raised nothing.
    deliver(306, 1, ranking());
    clear();
    deliver(306, 1, Value::array({false, "Ranking is being counted"}));
    deliver(306, 2, Value::array({true, ""}));
    EXPECT_EQ(timeline(), (Lines{"alert: Ranking is being counted"}));
    EXPECT_EQ(ValueText::describe(models().announcementProxy().rankInfo.get()), ValueText::describe(ranking()));
}
