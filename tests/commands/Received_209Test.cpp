#include "commands/Received_209.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <string>

using kestoria::Language;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

constexpr const char* LANGUAGE = R"(<lan><item id="2012,25086">Investment successful!</item></lan>)";

// Rank data at the top rank: no next rank, no hero; the contribution figures are the last two.
Value rankData() {
    return Value::array({true, "", "Marshal", 9000, 300, false, "", 0, "", "", "", 0, 0, 0, 0, "", 0, "", 50, 20});
}

Value options() {
    return Value::array({Value::array({1, 100, 500}), Value::array({2, 200, 900}), Value::array({3, 300, 1500})});
}

std::string fightId(ModelLocator& m) { return m.systerProxy().fightId.value_or("<none>"); }

class Received209Test : public StandInAppTest {
protected:
    // Runs before the test body, so the text is in place when the first reply asks for it.
    Received209Test() { Language::setXML(LANGUAGE); }
};

class Received209HandlerTest : public testsupport::HandlerTest {
protected:
    Received209HandlerTest() { Language::setXML(LANGUAGE); }
};

}  // namespace

TEST_F(Received209Test, EveryOperationOverTheLink) {
    // In the investment row the box and the 202/1 request sit in separate lists, so this table
    // does not check which came first. The vassal probe reads belongData[3][0][1], the fourth
    // field, its first row and second column, which shows that the whole reply is kept with flag
    // and text in front.
    check({
        {"209/1 rank data", 209, 1, Value::array(), packet(209, 1, rankData()),
         [](ModelLocator& m) { return describe(m.collectionProxy().upgradeInfo); }, describe(rankData()),
         {"EVENT_COLLECTION_UPGRADEUPDATE"}, {}},
        {"209/2 draw the salary", 209, 2, Value::array(), packet(209, 2, Value::array({true, "+300"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().drawSalary); }, R"([true, "+300"])",
         {"EVENT_COLLECTION_DRAWSLARYBACK"}, {}},
        // Stored whatever it says: the rank window shows the text.
        {"209/3 contribute", 209, 3, Value::array(), packet(209, 3, Value::array({false, "Not enough credit"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().contributeJg); }, R"([false, "Not enough credit"])",
         {"EVENT_COLLECTION_CONTRIBUTEBACK"}, {}},
        {"209/4 investment options", 209, 4, Value::array({"A3"}), packet(209, 4, Value::array({true, "", options()})),
         [](ModelLocator& m) { return describe(m.systerProxy().investData); }, describe(options()),
         {"EVENT_GET_INVEST_DATA"}, {}},
        {"209/5 invest", 209, 5, Value::array({"A3", 2}), packet(209, 5, Value::array({true, ""})), nullptr, "",
         {"box: Investment successful!"}, {"202/1"}},
        // Any true flag succeeds here; the fight id is kept as text.
        {"209/6 enslaving attack", 209, 6, Value::array({"C7"}), packet(209, 6, Value::array({1, "", 777})), &fightId,
         "777", {"EVENT_TAKE_PLAYER_SUCESSES"}, {}},
        {"209/7 vassals", 209, 7, Value::array(),
         packet(209, 7, Value::array({true, "", 1,
                                      Value::array({Value::array({"v1", "Birch", "8001,0002", 12, "Captain", "Oaks",
                                                                  "A3", 4500.0, -1.0})})})),
         [](ModelLocator& m) { return describe(m.collectionProxy().belongData[3][0][1]); }, R"("Birch")",
         {"EVENT_COLLECTION_BELONG_DATA"}, {}},
        {"209/8 release a vassal", 209, 8, Value::array({"v1"}), packet(209, 8, Value::array({false, "Not yours"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().belongDrop); }, R"([false, "Not yours"])",
         {"EVENT_COLLECTION_BELONG_DROP_HERO"}, {}},
    });
}

// The world map is asked for before the box confirms; a failure only shows the server's text.
TEST_F(Received209HandlerTest, AnInvestmentAsksForTheWorldMapBeforeItConfirms) {
    deliver(209, 5, Value::array({true, ""}));
    // Here sends and boxes share one timeline, so the list also fixes their order.
    EXPECT_EQ(timeline(), (Lines{"send 202/1", "box: Investment successful!"}));
    EXPECT_TRUE(watchdogRunning());
    clear();
    // After a refusal the map is not asked for again: the alert stands alone.
    deliver(209, 5, Value::array({false, "Not enough silver"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Not enough silver"}));
}

TEST_F(Received209HandlerTest, TheAttackReadsItsFlagLooselyAndShowsFailuresInTheBox) {
    struct Row {
        Value fields;
        std::string wantFightId;
        Lines want;
    };
    // The rows build on each other. The second stores 12, the number as text, and the rows after
    // it expect that same 12 because none of them may change it. An empty failure text still opens
    // a box, shown as "box: ".
    const Row rows[] = {
        {Value::array({true, "", "F1"}), "F1", {"EVENT_TAKE_PLAYER_SUCESSES"}},
        {Value::array({"yes", "", 12}), "12", {"EVENT_TAKE_PLAYER_SUCESSES"}},
        {Value::array({0, "Protected by a truce"}), "12", {"box: Protected by a truce"}},
        {Value::array({"", "City is yours"}), "12", {"box: City is yours"}},
        {Value::array({false, ""}), "12", {"box: "}},
        // A success without the fight id has nothing to show and nothing to play back.
        {Value::array({true, "Attacked"}), "12", {}},
    };
    for (const auto& row : rows) {
        // Clears the timeline only; the fight id in the model carries over from row to row.
        clear();
        deliver(209, 6, row.fields);
        EXPECT_EQ(timeline(), row.want) << ValueText::describe(row.fields);
        EXPECT_EQ(fightId(models()), row.wantFightId) << ValueText::describe(row.fields);
    }
}

TEST_F(Received209HandlerTest, TheStrictOperationsKeepTheirDataOnFailure) {
    // Good replies come first, so the checks at the end can tell data that was kept from data that
    // was never set.
    deliver(209, 2, Value::array({true, "drawn"}));
    deliver(209, 4, Value::array({true, "", options()}));
    clear();
    // The number 1 is a failure here, although the attack accepts it as true: operation 2 wants a
    // real Boolean. Its text goes to a box, while operation 4 uses an alert.
    deliver(209, 2, Value::array({1, "Already drawn today"}));
    deliver(209, 4, Value::array({false, "Region closed"}));
    // A true flag with a string in place of the table adds no line to the timeline and must leave
    // the earlier options in place.
    deliver(209, 4, Value::array({true, "", "no table"}));
    EXPECT_EQ(timeline(), (Lines{"box: Already drawn today", "alert: Region closed"}));
    EXPECT_EQ(ValueText::describe(models().collectionProxy().drawSalary), R"([true, "drawn"])");
    EXPECT_EQ(ValueText::describe(models().systerProxy().investData), ValueText::describe(options()));
}
