#include "commands/Received_205.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"
#include "support/HandlerTest.h"
#include "support/ValueText.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::Value;
using testsupport::ValueText;

namespace {

std::string describe(const Value& v) { return ValueText::describe(v); }

class Received205Test : public testsupport::HandlerTest {
protected:
    Received205Test() {
        kestoria::Language::setXML(R"(<lan><item id="2012,23046">You collected {0} free soldiers!</item></lan>)");
    }
};

}  // namespace

// The operations that do more than store and announce, each in its own order: the levy and the
// extra tax ask again before they show the server's text, the levy event shows its outcome
// first, the claim asks for the event data before it is told.
TEST_F(Received205Test, SuccessesConfirmAskAndRaiseInTheirOwnOrder) {
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {2, Value::array({true, "Levied 500 silver"}), {"send 205/1", "box: Levied 500 silver"}},
        {3, Value::array({true, "Tax raised"}), {"send 205/1", "box: Tax raised"}},
        {9, Value::array({true, "ignored", "The farmers cheer"}), {"box: The farmers cheer", "send 205/1"}},
        {4, Value::array({true, "", 40}), {"box: You collected 40 free soldiers!", "EVENT_GET_SOLDIER_CHANGE"}},
        {7, Value::array({true, "Sold"}), {"send 205/6"}},
        {22, Value::array({true, ""}), {"send 205/21", "EVENT_GET_ACTION_REWARD_SUCESS"}},
        {23, Value::array({true, ""}), {"send 205/1"}},
    };
    for (const auto& row : rows) {
        clear();
        deliver(205, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "205/" << row.op;
    }
    // The follow-ups ask with no fields and arm the watchdog.
    for (const auto& sent : server.sent()) EXPECT_EQ(sent.Fields.size(), 0u);
    EXPECT_TRUE(watchdogRunning());
}

// The soldier counts take only whole numbers in the 32-bit range; the cooldown end is converted.
TEST_F(Received205Test, SoldierDataReadsItsCountsStrictly) {
    const auto& w = models().systerProxy();
    deliver(205, 8, Value::array({true, "", 300, 4, "5000", 2}));
    EXPECT_EQ((std::vector<int>{w.maxSoldiers, w.numSoldiersPre, w.count_soldiers}), (std::vector<int>{300, 4, 2}));
    deliver(205, 8, Value::array({true, "", "300", 4.5, 5000, 3000000000.0}));
    EXPECT_EQ((std::vector<int>{w.maxSoldiers, w.numSoldiersPre, w.count_soldiers}), (std::vector<int>{0, 0, 0}));
    EXPECT_DOUBLE_EQ(w.CDSoldiers, 5000);
}

// Only the Boolean true succeeds, except for the worship data, which takes any true value; a
// failure shows field 1 in the modal alert and stores, raises and sends nothing.
TEST_F(Received205Test, FlagsOtherThanTrueFailAndChangeNothing) {
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {1, Value::array({1, "t1", 1, 2}), {"alert: t1"}},
        {2, Value::array({1, "No levy left"}), {"alert: No levy left"}},
        {3, Value::array({"true", "t3"}), {"alert: t3"}},
        {4, Value::array({"true", "t4", 40}), {"alert: t4"}},
        {6, Value::array({1, "t6", 12}), {"alert: t6"}},
        {7, Value::array({1, "Quota used up"}), {"alert: Quota used up"}},
        {8, Value::array({1, "t8", 500, 0, 9000, 3}), {"alert: t8"}},
        {9, Value::array({1, "t9", "outcome"}), {"alert: t9"}},
        {21, Value::array({1, "t21", "7001,0001"}), {"alert: t21"}},
        {22, Value::array({1, "Already claimed"}), {"alert: Already claimed"}},
        {23, Value::array({"yes", "t23"}), {"alert: t23"}},
        {24, Value::array({0, "Closed today", Value::array()}), {"alert: Closed today"}},
        {24, Value::array({"", "t24"}), {"alert: t24"}},
        {24, Value::array({Value(), "t24 null"}), {"alert: t24 null"}},
        {25, Value::array({1, "Not enough gold", "won"}), {"alert: Not enough gold"}},
        // A reply with no flag at all fails without a text.
        {2, Value::array(), {}},
        {24, Value::array(), {}},
    };
    for (const auto& row : rows) {
        clear();
        deliver(205, row.op, row.fields);
        EXPECT_EQ(timeline(), row.want) << "205/" << row.op << " " << describe(row.fields);
    }
    const auto& c = models().collectionProxy();
    const auto& w = models().systerProxy();
    EXPECT_EQ(c.upCollectiondataInfo.size(), 0u);
    EXPECT_EQ(c.providenUpdata.size(), 0u);
    EXPECT_EQ(w.maxSoldiers, 0);
    EXPECT_TRUE(std::isnan(w.CDSoldiers));
    EXPECT_TRUE(w.actionInfo.isNull());
    EXPECT_TRUE(w.worshipData.isNull());
    EXPECT_TRUE(w.worshipSuccessData.isNull());
}

TEST_F(Received205Test, WorshipDataTakesAnyTrueFlag) {
    for (const Value& flag : {Value(1), Value("yes"), Value(true)}) {
        clear();
        const Value reply = Value::array({flag, "", Value::array({Value::array({1, true, "", 300, "Luck"})}), 900});
        deliver(205, 24, reply);
        EXPECT_EQ(timeline(), (Lines{"EVENT_GET_WORSHIP_SUCESS"})) << describe(flag);
        EXPECT_TRUE(Value::deepEquals(models().systerProxy().worshipData, reply)) << describe(flag);
    }
}

TEST_F(Received205Test, OperationsTheHandlerDoesNotListChangeNothing) {
    for (const std::uint32_t op : {0u, 26u, 30u, 999u}) deliver(205, op, Value::array({true, "text", 1, 2}));
    EXPECT_EQ(timeline(), Lines{});
}
