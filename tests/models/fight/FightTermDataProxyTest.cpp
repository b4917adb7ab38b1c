/*
 * Feeds fight records to FightTermDataProxy and reads back the armies, their units, the actions,
 * the outcome and the reward. A record goes in as one array through setData, which parses it,
 * keeps it and signals listeners. How strictly a value is read depends on its place: seats and
 * troop numbers are converted, the outcome becomes text, and the reward counts only if it is text
 * already. The asset list is derived from the units of the parsed armies.
 */
#include "models/fight/FightTermDataProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ArmyVO;
using kestoria::FightTermDataProxy;
using platform::Value;

namespace {

// Counts the signals, so that a test can tell one update from none or several.
struct Listener : platform::Lifetime {
    int updates = 0;
    void onUpdate() { ++updates; }
};

// Seat and troop numbers are passed as Value, so a test can send them as numbers, texts or reals.
Value unit(const char* type, Value seat, Value curr, Value max) { return Value::array({type, seat, curr, max}); }

// The five positions are attackers, defenders, actions, outcome and reward. The rows mix forms on
// purpose: "bA" stands among the attackers without a leading capital "A", "a9" has no units
// column, and one unit has its seat and troops as text.
Value record() {
    return Value::array({
        Value::array({
            Value::array({"A1", "Mara", "4009,0003",
                          Value::array({unit("4002,0001", 1, 300, 500), unit("4002,0002", "5", "120", 200.0)})}),
            Value::array({"bA", "Oskar", "4009,0004", Value::array({unit("4002,0001", 9, 80, 80)})}),
        }),
        Value::array({
            Value::array({"D7", "Sand Riders", "4009,0020", Value::array({unit("4002,0001", 2, 90, 100)})}),
            Value::array({"a9", "Bandits", ""}),
        }),
        Value::array({
            Value::array({"A1", "", "4008,0021", 0}),
            Value::array({"D7", 3, "4008,0026", 45}),
        }),
        1,
        "Merit 120",
    });
}

}  // namespace

// A proxy that never got a record can be read: lists and texts are empty, and only the raw data is
// null.
TEST(FightTermDataProxy, StartsWithNoRecord) {
    const FightTermDataProxy proxy;
    EXPECT_TRUE(proxy.attArmyVOs().empty());
    EXPECT_TRUE(proxy.defArmyVOs().empty());
    EXPECT_TRUE(proxy.actions().empty());
    EXPECT_EQ(proxy.fightOveType(), "");
    EXPECT_EQ(proxy.reward(), "");
    EXPECT_TRUE(proxy.data().isNull());
}

TEST(FightTermDataProxy, ParsesTheRecordThenKeepsItAndSignals) {
    FightTermDataProxy proxy;
    Listener l;
    // Registered before setData, as the signal is sent during that call.
    proxy.addEventListener(FightTermDataProxy::UPDATA_SUCESS, &l, &Listener::onUpdate);
    const Value fields = record();
    proxy.setData(fields);
    EXPECT_EQ(l.updates, 1);
    EXPECT_TRUE(proxy.data() == fields);

    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(proxy.attArmyVOs().size(), 2u);
    const ArmyVO& mara = *proxy.attArmyVOs()[0];
    EXPECT_EQ(mara.Id, "A1");
    EXPECT_EQ(mara.name, "Mara");
    EXPECT_EQ(mara.faceId(), "4009,0003");
    EXPECT_TRUE(mara.isAtt);
    // Parsing gives an army no lane; it has none until something else sets one.
    EXPECT_FALSE(mara.sceneId.has_value());
    ASSERT_EQ(mara.units().size(), 2u);
    EXPECT_EQ(mara.units()[0]->type(), "4002,0001");
    EXPECT_EQ(mara.units()[0]->id(), 1);
    EXPECT_EQ(mara.units()[0]->currNum(), 300);
    EXPECT_EQ(mara.units()[0]->maxNum(), 500);
    // Seat and troops are converted: texts holding numbers and whole reals count.
    EXPECT_EQ(mara.units()[1]->id(), 5);
    EXPECT_EQ(mara.units()[1]->currNum(), 120);
    EXPECT_EQ(mara.units()[1]->maxNum(), 200);

    // The side follows the id's capital "A", whichever table the army came in.
    EXPECT_TRUE(proxy.attArmyVOs()[1]->isAtt);
    ASSERT_EQ(proxy.defArmyVOs().size(), 2u);
    EXPECT_FALSE(proxy.defArmyVOs()[0]->isAtt);
    // The id here is "a9".
    EXPECT_FALSE(proxy.defArmyVOs()[1]->isAtt);     // a lower-case a does not count
    EXPECT_TRUE(proxy.defArmyVOs()[1]->units().empty());  // a row of three columns has no units

    ASSERT_EQ(proxy.actions().size(), 2u);
    const auto& hit = *proxy.actions()[1];
    EXPECT_EQ(hit.armyId(), "D7");
    // The record holds the numbers 3 and 45 for this action; both are read as text.
    EXPECT_EQ(hit.unitId(), "3");
    EXPECT_EQ(hit.id(), "4008,0026");
    EXPECT_EQ(hit.action(), "45");
    // An action has a side of its own, which agrees with its army id: "D7" is no attacker, "A1" is
    // one.
    EXPECT_FALSE(hit.isAtt());
    EXPECT_TRUE(proxy.actions()[0]->isAtt());

    EXPECT_EQ(proxy.fightOveType(), "1");
    EXPECT_EQ(proxy.reward(), "Merit 120");
}

TEST(FightTermDataProxy, ReadsTheOutcomeAsTextAndTheRewardStrictly) {
    struct Case {
        Value outcome, reward;
        std::string fightOveType, rewardText;
    };
    // The number 2 and the text "1" both work as outcomes, and null gives empty text. For the
    // reward, 120, true and null all read as empty, since none of them is text.
    const Case cases[] = {
        {Value(2), Value("x"), "2", "x"},
        {Value(3), Value(120), "3", ""},
        {Value("1"), Value(), "1", ""},
        {Value(), Value(true), "", ""},
    };
    for (const auto& c : cases) {
        // A new proxy for each case, so that no outcome or reward is left over from the one
        // before.
        FightTermDataProxy proxy;
        proxy.setData(Value::array({Value::array(), Value::array(), Value::array(), c.outcome, c.reward}));
        EXPECT_EQ(proxy.fightOveType(), c.fightOveType) << c.outcome.toString();
        EXPECT_EQ(proxy.reward(), c.rewardText) << c.reward.toString();
        EXPECT_TRUE(proxy.actions().empty());
    }
}

// Units are indexed by seat in a group of nine: a row for a seat outside it is left out.
TEST(FightTermDataProxy, LeavesOutUnitsOutsideTheNineSeats) {
    FightTermDataProxy proxy;
    proxy.setData(Value::array({
        Value::array({Value::array({"A1", "Mara", "", Value::array({
                                                            unit("4002,0001", 0, 1, 1), unit("4002,0002", 10, 1, 1),
                                                            unit("4002,0003", "x", 1, 1), unit("4002,0004", 9, 1, 1),
                                                            unit("4002,0005", -3, 1, 1),
                                                        })})}),
        Value::array(), Value::array(), 1, ""}));
    const auto& units = proxy.attArmyVOs()[0]->units();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->type(), "4002,0004");
}

TEST(FightTermDataProxy, EachRecordReplacesTheListsWithNewOnes) {
    FightTermDataProxy proxy;
    proxy.setData(record());
    // A copy, not a reference: it must still show the first record's armies after the next
    // setData.
    const ArmyVO::List kept = proxy.attArmyVOs();
    proxy.setData(Value::array({Value::array({Value::array({"A5", "Ina", ""})}), Value::array(), Value::array(), 2, ""}));
    // One army now, not three: the new record does not add to the old lists.
    ASSERT_EQ(proxy.attArmyVOs().size(), 1u);
    EXPECT_EQ(proxy.attArmyVOs()[0]->name, "Ina");
    EXPECT_TRUE(proxy.defArmyVOs().empty());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->name, "Mara");
}

// Among the attackers type 4002,0001 occurs twice, with Mara and with Oskar, and is listed once.
// The defenders' D7 has it too and lists it again, which gives three entries. In the path the
// comma of the type becomes an underscore, while the label keeps it.
TEST(FightTermDataProxy, AssetListNamesEachUnitTypeOncePerSide) {
    FightTermDataProxy proxy;
    proxy.setData(record());
    using Asset = FightTermDataProxy::Asset;
    const std::string ext(FightTermDataProxy::ASSET_EXTENSION);
    EXPECT_EQ(proxy.assetList(), (std::vector<Asset>{
                                     {"ui/armys/army_4002_0001" + ext, "Unit 4002,0001"},
                                     {"ui/armys/army_4002_0002" + ext, "Unit 4002,0002"},
                                     {"ui/armys/army_4002_0001" + ext, "Unit 4002,0001"},
                                 }));
    // Without a record there are no units, and so nothing to load.
    EXPECT_TRUE(FightTermDataProxy().assetList().empty());
}
