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

// Field 1 in the modal alert; nothing stored, raised or sent. Only the Boolean true succeeds,
// except for the worship data, which takes any true value.
TEST_F(Received205Test, FailuresShowTheServerTextAndChangeNothing) {
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    const Row rows[] = {
        {1, Value::array({false, "t1", 1, 2}), {"alert: t1"}},
        {2, Value::array({1, "No levy left"}), {"alert: No levy left"}},
        {3, Value::array({false, "t3"}), {"alert: t3"}},
        {4, Value::array({"true", "t4", 40}), {"alert: t4"}},
        {6, Value::array({false, "t6", 12}), {"alert: t6"}},
        {7, Value::array({false, "Quota used up"}), {"alert: Quota used up"}},
        {8, Value::array({false, "t8", 500, 0, 9000, 3}), {"alert: t8"}},
        {9, Value::array({false, "t9", "outcome"}), {"alert: t9"}},
        {21, Value::array({false, "t21", "7001,0001"}), {"alert: t21"}},
        {22, Value::array({false, "Already claimed"}), {"alert: Already claimed"}},
        {23, Value::array({false, "t23"}), {"alert: t23"}},
        {24, Value::array({0, "Closed today", Value::array()}), {"alert: Closed today"}},
        {24, Value::array({"", "t24"}), {"alert: t24"}},
        {25, Value::array({1, "Not enough gold", "won"}), {"alert: Not enough gold"}},
        // A reply with no flag at all fails without a text.
        {2, Value::array(), {}},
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

// The soldier figures are single fields, each read by its member's rule; the deadline also from
// a text holding a number.
TEST_F(Received205Test, SoldierDataFillsTheFourFigures) {
    deliver(205, 8, Value::array({true, "", 1200.0, 7, "86400000.5", 3}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_GET_SOLDEER_DATA"}));
    const auto& w = models().systerProxy();
    EXPECT_EQ(w.maxSoldiers, 1200);
    EXPECT_EQ(w.numSoldiersPre, 7);
    EXPECT_DOUBLE_EQ(w.CDSoldiers, 86400000.5);
    EXPECT_EQ(w.count_soldiers, 3);
}

// Replies the screens test themselves are stored and told whatever their flag says.
TEST_F(Received205Test, WholeRepliesAreKeptWhateverTheirFlag) {
    deliver(205, 11, Value::array({false, "No horse free"}));
    deliver(205, 5, Value::array({0, "Too many"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_COLLECTION_ACCREDITA_BACK", "EVENT_COLLECTION_SOLIDERS"}));
    EXPECT_EQ(describe(models().collectionProxy().accredBack), R"([false, "No horse free"])");
    EXPECT_EQ(describe(models().collectionProxy().collectionSoliders), R"([0, "Too many"])");
}

TEST_F(Received205Test, OperationsTheHandlerDoesNotListChangeNothing) {
    for (const std::uint32_t op : {0u, 26u, 30u, 999u}) deliver(205, op, Value::array({true, "text", 1, 2}));
    EXPECT_EQ(timeline(), Lines{});
}
