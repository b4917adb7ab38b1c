#include "commands/Received_302.h"

#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "models/fight/FightGoldDataProxy.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kestoria::ArmyVO;
using kestoria::FightGoldDataProxy;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::GameScript;
using testsupport::ScriptPacket;
using testsupport::ValueText;

namespace {

using Lines = std::vector<std::string>;
using Stored = std::function<std::string(ModelLocator&)>;

std::string describe(const Value& v) { return ValueText::describe(v); }
Value row(std::initializer_list<Value> cells) { return Value::array(cells); }
Value table(std::initializer_list<Value> rows) { return Value::array(rows); }

// The side lists as "id:name:att/def" entries, "*" marking an entry whose inspiration waits.
std::string sides(const ModelLocator& m) {
    const auto list = [](const ArmyVO::List& side) {
        std::string text;
        for (const auto& a : side) {
            text += " " + a->Id + ":" + a->name + ":" + std::to_string(a->attInspire) + "/" +
                    std::to_string(a->defInspire) + (a->isInspire ? "*" : "") + (a->isAtt ? "" : "d");
        }
        return text;
    };
    return "att" + list(m.fightAreaProxy().attList()) + " | def" + list(m.fightAreaProxy().defList());
}

// A waiting-room reply: its start, names, factions, own levels, effects, soldiers and the two
// side tables.
Value room(const Value& flag, const Value& attackers, const Value& defenders) {
    return Value::array({flag, "", 1700000000000.0, "North", "South", 0, 2, 3, 1, true, false, false, true, 120, 500,
                         true, attackers, defenders});
}

Value ownState() {
    return Value::array({4, 2, true, false, true, false, 300, 500, 80, 1700000060000.0, 1700000030000.0, 12, 5, 9, 7,
                         table({row({1, 2}), row({4, 0})}), table({row({11}), row({13})}), table({row({14})})});
}

class Received302Test : public testsupport::StandInAppTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start(GameScript()));
        app.modelLocator().playerProxy().Nickname = "Mara";
    }

    // One operation: a request answered by `fields`, or a push of them when there is no request.
    struct Row {
        std::uint32_t op;
        Value request;  // null: a push
        Value fields;
        Stored stored;  // null: nothing is stored
        std::string wantStored;
        Lines want;
    };

    void run(const Row& r) {
        clear();
        if (r.request.isNull()) {
            std::vector<testsupport::ScriptField> push;
            for (std::size_t i = 0; i < r.fields.size(); ++i) push.emplace_back(r.fields[i]);
            ASSERT_TRUE(this->push(ScriptPacket(302, static_cast<std::uint16_t>(r.op), std::move(push)))) << r.op;
        } else {
            ASSERT_TRUE(ask(302, r.op, r.request, r.fields)) << "302/" << r.op;
        }
        EXPECT_EQ(timeline(), r.want) << "302/" << r.op;
        if (r.stored) {
            EXPECT_EQ(r.stored(app.modelLocator()), r.wantStored) << "302/" << r.op;
        }
    }
};

}  // namespace

// request -> stored state -> event for every operation; the farm war's rooms read as the region
// war's.
TEST_F(Received302Test, EveryOperationStoresThenRaises) {
    const Value none = Value::array();
    const Value attackers = table({row({"P1", "Mara", 2, 1}), row({7, "Ulf", "3", -1})});
    const Value defenders = table({row({"P9", "Ina", 0, 4})});
    const Row rows[] = {
        {1, none, room(true, attackers, defenders),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().data()[1]); },
         R"(att P1:Mara:2/1 7:Ulf:3/-1 | def P9:Ina:0/4d "North")", {"EVENT_AREA_WAR_GET_DATA_SUCESSES"}},
        {2, Value(), Value::array({1, 0, "P2", "Oskar", 1, 0}),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().jionOrExitData()); },
         R"(att P1:Mara:2/1 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:0/4d [1, 0, "P2", "Oskar", 1, 0])",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        {3, Value::array({0}), Value::array({true, "", 6, 5, true, true, false, false}),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().sendInspireData()); },
         R"(att P1:Mara:6/5* 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:0/4d [6, 5, true, true, false, false])",
         {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}},
        {4, Value(), Value::array({"P9", 3, "8", false}),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().getInspireData()); },
         R"(att P1:Mara:6/5* 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:3/8*d ["P9", 3, "8", false])",
         {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}},
        {5, none, Value::array({true, ""}), nullptr, "", {"EVENT_AREA_WAR_EXIT_SUCESSES"}},
        // The farm war: a new payload makes new side lists.
        {6, none, room(true, table({row({"F1", "Ulf", 0, 0})}), table({})), sides, "att F1:Ulf:0/0 | def",
         {"EVENT_AREA_WAR_GET_DATA_SUCESSES"}},
        {7, Value::array({1}), Value::array({true, "", 1, 1, false, false, false, false}), sides,
         "att F1:Ulf:0/0 | def", {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}},
        {8, Value(), Value::array({"F1", 2, 2, true}), sides, "att F1:Ulf:2/2* | def",
         {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}},
        {9, none, Value::array({true, ""}), nullptr, "", {"EVENT_AREA_WAR_EXIT_SUCESSES"}},
        {10, Value(), Value::array({1, 1, "F2", "Ina", 0, 3}), sides, "att F1:Ulf:2/2* | def F2:Ina:0/3d",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // The gold-mine war.
        {11, none, Value::array({true, ""}), [](ModelLocator& m) { return std::to_string(m.systerProxy().isGoldWar); },
         "1", {"EVENT_GOLD_WAR_ENTERWAR"}},
        {12, none, Value::array({true, ""}), nullptr, "", {"EVENT_GOLD_WAR_OUTWAR"}},
        {13, Value::array({1, 11}), Value::array({true, ""}), nullptr, "", {"EVENT_GOLD_WAR_MOVE_OR_ATT"}},
        {14, none, Value::array({true, "", 250}), [](ModelLocator& m) { return m.fightGoldProxy().reseiveGold; }, "250",
         {"EVENT_GOLD_WAR_GET_GOLD"}},
        {21, Value::array({2}), Value::array({true, "", table({row({3}), row({8})})}),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().eventData); }, "[[3], [8]]", {"EVENT_GOLD_WAR_EVENT_DATA"}},
        {15, Value::array({2, 8}), Value::array({true, ""}), nullptr, "", {"EVENT_GOLD_WAR_USE_EVENT"}},
        {16, Value::array({1}), Value::array({true, "Inspired", 1}),
         [](ModelLocator& m) {
             return std::to_string(m.fightGoldProxy().inspireSucess) + " " + m.fightGoldProxy().inspireResult;
         },
         "1 Inspired", {"EVENT_GOLD_WAR_INSPIRE"}},
        {17, Value(),
         Value::array({"Mara", 12, "Ulf", 9, table({row({0, 1, 300, 500}), row({0, 10, 200, 200})}),
                       table({row({1, "4008,0024", 0}), row({10, "4008,0026", 40})}), "4007,0008"}),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().fightData[6]); }, R"("4007,0008")",
         {"EVENT_GOLD_WAR_WARDATA"}},
        {18, Value(), Value::array({table({row({1, 0, false}), row({16, 3, true})})}),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().goldWarData); }, R"([[[1, 0, false], [16, 3, true]]])",
         {"EVENT_GOLD_WAR_GOLDWARDATA"}},
        {19, Value(), ownState(), [](ModelLocator& m) { return describe(m.fightGoldProxy().warPersonData[11]); }, "12",
         {"EVENT_GOLD_WAR_WARPERSONDATA"}},
        {20, Value(), Value::array(), nullptr, "", {"EVENT_GOLD_WAR_WAROVER"}},
    };
    for (const auto& r : rows) ASSERT_NO_FATAL_FAILURE(run(r));
}

// The field 1 of a failure in the modal alert, or in the self-closing box for the room payload
// and the command targets; nothing is stored and nothing raised. 302/11 is told apart below.
TEST_F(Received302Test, FailuresShowTheServerTextAndChangeNothing) {
    const Value refused = Value::array({false, "Refused", 9});
    for (std::uint32_t op : {1, 6, 21}) ASSERT_NO_FATAL_FAILURE(run({op, Value::array(), refused, nullptr, "", {"box: Refused"}}));
    // The flag is strict: the number 1 fails too.
    ASSERT_NO_FATAL_FAILURE(run({1, Value::array(), room(1, table({}), table({})), nullptr, "", {"box: "}}));
    for (std::uint32_t op : {3, 5, 7, 9, 12, 13, 14, 15, 16}) {
        ASSERT_NO_FATAL_FAILURE(run({op, Value::array(), refused, nullptr, "", {"alert: Refused"}}));
    }
    const auto& gold = app.modelLocator().fightGoldProxy();
    EXPECT_TRUE(app.modelLocator().fightAreaProxy().data().isNull());
    EXPECT_EQ(gold.reseiveGold, "");
    EXPECT_FALSE(gold.inspireSucess);
    EXPECT_EQ(gold.inspireResult, "");
    EXPECT_TRUE(gold.eventData.isNull());
}

// Joins and leaves change the side lists in place: a side "0" as text is the attacking side, a
// leave takes out the entry of its id and then the entry of its name, and a push for nobody in
// the lists is still kept and announced.
TEST_F(Received302Test, JoinsLeavesAndInspirationsChangeTheSideListsInPlace) {
    EXPECT_TRUE(app.modelLocator().fightAreaProxy().attList().empty());
    EXPECT_TRUE(app.modelLocator().fightAreaProxy().defList().empty());
    ASSERT_TRUE(ask(302, 1, Value::array(),
                    room(true, table({row({"P1", "Mara", 1, 1}), row({"P2", "Ulf", 0, 0}), row({"P3", "Ina", 0, 0})}),
                         table({row({12, "Oskar", 0, 0})}))));
    const auto mara = app.modelLocator().fightAreaProxy().attList()[0];
    const Row rows[] = {
        {2, Value(), Value::array({"1", "0", "P4", "Tove", 2, 2}), sides,
         "att P1:Mara:1/1 P2:Ulf:0/0 P3:Ina:0/0 P4:Tove:2/2 | def 12:Oskar:0/0d", {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // The id matches nobody, the name matches Ulf.
        {2, Value(), Value::array({0, 0, "P9", "Ulf"}), sides, "att P1:Mara:1/1 P3:Ina:0/0 P4:Tove:2/2 | def 12:Oskar:0/0d",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // The id matches Ina, the name matches Tove: both go.
        {2, Value(), Value::array({2, 0, "P3", "Tove"}), sides, "att P1:Mara:1/1 | def 12:Oskar:0/0d",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // An id sent as text matches the number; the name is not needed then.
        {2, Value(), Value::array({0, 1, 12, ""}), sides, "att P1:Mara:1/1 | def", {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        {2, Value(), Value::array({0, 1, "P7", "Nobody"}),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().jionOrExitData()); },
         R"(att P1:Mara:1/1 | def [0, 1, "P7", "Nobody"])", {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // A join without levels has none; a second join of the same id makes a second entry.
        {2, Value(), Value::array({1, 0, "P1", "Mara"}), sides, "att P1:Mara:1/1 P1:Mara:-1/-1 | def",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}},
        // The side flag 1 is not the Boolean true: the defending list is searched, in vain.
        {4, Value(), Value::array({"P1", 9, 9, 1}), sides, "att P1:Mara:1/1 P1:Mara:-1/-1 | def",
         {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}},
        {4, Value(), Value::array({"P1", 9, "8.7", true}), sides, "att P1:Mara:9/8* P1:Mara:-1/-1 | def",
         {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}},
        // A success without data only says so.
        {3, Value::array({1}), Value::array({true, "Not enough merit"}), sides, "att P1:Mara:9/8* P1:Mara:-1/-1 | def",
         {"box: Not enough merit"}},
    };
    for (const auto& r : rows) ASSERT_NO_FATAL_FAILURE(run(r));
    EXPECT_EQ(app.modelLocator().fightAreaProxy().attList()[0], mara);
}

// The own inspiration finds the player by nickname, among the attackers first.
TEST_F(Received302Test, OwnInspirationMarksThePlayersEntry) {
    ASSERT_TRUE(ask(302, 6, Value::array(), room(true, table({row({"P2", "Ulf", 0, 0})}), table({row({"P1", "Mara", 0, 0})}))));
    ASSERT_NO_FATAL_FAILURE(run({7, Value::array({0}), Value::array({true, "", "4", 3.9, false, true, false, false}), sides,
                                 "att P2:Ulf:0/0 | def P1:Mara:4/3*d", {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}}));
    app.modelLocator().playerProxy().Nickname = "Tove";
    ASSERT_NO_FATAL_FAILURE(run({7, Value::array({0}), Value::array({true, "", 8, 8}),
                                 [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().sendInspireData()); },
                                 "att P2:Ulf:0/0 | def P1:Mara:4/3*d [8, 8]", {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}}));
}

// Entering the gold-mine war stores its flag converted, shows the alert by the strict reading
// and raises its event in every case, after the alert.
TEST_F(Received302Test, EnteringTheGoldWarReadsItsFlagTwoWays) {
    const auto isGoldWar = [](ModelLocator& m) { return std::string(m.systerProxy().isGoldWar ? "war" : "no war"); };
    const Row rows[] = {
        {11, Value::array(), Value::array({1, "Only members"}), isGoldWar, "war", {"alert: Only members", "EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array(), Value::array({false, "Closed"}), isGoldWar, "no war", {"alert: Closed", "EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array(), Value::array({true, "Welcome"}), isGoldWar, "war", {"EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array(), Value::array({""}), isGoldWar, "no war", {"EVENT_GOLD_WAR_ENTERWAR"}},
    };
    for (const auto& r : rows) ASSERT_NO_FATAL_FAILURE(run(r));
}

// A reply or push without what the operation needs to act changes nothing: no text, no event.
TEST_F(Received302Test, MalformedRepliesAndPushesChangeNothing) {
    const Row rows[] = {
        {1, Value::array(), Value::array({true, "", 1700000000000.0, "North"}), nullptr, "", {}},
        {6, Value::array(), room(true, table({}), "defenders"), nullptr, "", {}},
        {14, Value::array(), Value::array({true, ""}), nullptr, "", {}},
        {21, Value::array({1}), Value::array({true, "", 3}), nullptr, "", {}},
        {2, Value(), Value::array({1, 0, "P1"}), nullptr, "", {}},
        {4, Value(), Value::array({"P1", 2}), nullptr, "", {}},
        {17, Value(), Value::array({"Mara", 12, "Ulf", 9, "units", table({})}), nullptr, "", {}},
        {18, Value(), Value::array({"map"}), nullptr, "", {}},
        {19, Value(), Value::array({4, 2}), nullptr, "", {}},
        {99, Value(), Value::array({true, ""}), nullptr, "", {}},
    };
    for (const auto& r : rows) ASSERT_NO_FATAL_FAILURE(run(r));
    const auto& m = app.modelLocator();
    EXPECT_TRUE(m.fightAreaProxy().data().isNull());
    EXPECT_TRUE(m.fightAreaProxy().jionOrExitData().isNull());
    EXPECT_TRUE(m.fightAreaProxy().getInspireData().isNull());
    EXPECT_TRUE(m.fightGoldProxy().fightData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().goldWarData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().warPersonData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().eventData.isNull());
}

// Out-of-range mines, owners, seats and command kinds are skipped by the readers; the lists
// stay whole as they arrived.
TEST_F(Received302Test, ReadersSkipServerIndexesOutOfRange) {
    ASSERT_TRUE(push(ScriptPacket(302, 18, {table({row({0, 1, true}), row({1, 3, false}), row({37, 4, true}),
                                                   row({38, 0, false}), row({"16", "2", 1})})})));
    ASSERT_TRUE(push(ScriptPacket(302, 17, {"Mara", 12, "Ulf", 9,
                                            table({row({0, 0, 1, 1}), row({0, 18, 200, 300}), row({0, 19, 1, 1})}),
                                            table({row({18, "4008,0026", 40}), row({-1, "4008,0024", 0})}), "4007,0007"})));
    Value state = ownState();
    state.set(11, 38);
    state.set(15, table({row({0, 1}), row({4, 2}), row({5, 1})}));
    state.set(16, table({row({2}), row({40})}));
    state.set(17, table({row({"37"}), row({1.5})}));
    std::vector<testsupport::ScriptField> fields;
    for (std::size_t i = 0; i < state.size(); ++i) fields.emplace_back(state[i]);
    ASSERT_TRUE(push(ScriptPacket(302, 19, std::move(fields))));
    ASSERT_TRUE(ask(302, 21, Value::array({1}), Value::array({true, "", table({row({0}), row({5}), row({"37"}), row({99})})})));

    using P = FightGoldDataProxy;
    const auto& gold = app.modelLocator().fightGoldProxy();
    EXPECT_EQ(gold.goldWarData[0].size(), 5u);
    EXPECT_EQ(gold.mines(), (std::vector<P::Mine>{{1, 3, false}, {16, 2, true}}));
    EXPECT_EQ(gold.fightUnits(), (std::vector<P::Unit>{{18, 200, 300}}));
    EXPECT_EQ(gold.fightSteps(), (std::vector<P::Step>{{18, "4008,0026", 40}}));
    EXPECT_FALSE(gold.standingMine().has_value());
    EXPECT_EQ(gold.warCommands(), (std::vector<P::Command>{{4, 2}}));
    EXPECT_EQ(gold.moveMines(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(gold.attackMines(), (std::vector<std::int32_t>{37}));
    EXPECT_EQ(gold.eventMines(), (std::vector<std::int32_t>{5, 37}));
    EXPECT_EQ(describe(gold.warPersonData[15]), "[[0, 1], [4, 2], [5, 1]]");

    // The factions of a region war; a farm war has texts there.
    ASSERT_TRUE(ask(302, 1, Value::array(), room(true, table({}), table({}))));
    EXPECT_EQ(app.modelLocator().fightAreaProxy().nation(kestoria::FightAreaDataProxy::ATT_NATION), 0);
    EXPECT_EQ(app.modelLocator().fightAreaProxy().nation(kestoria::FightAreaDataProxy::DEF_NATION), 2);
    Value farm = room(true, table({}), table({}));
    farm.set(5, "Farmers");
    farm.set(6, 3);
    ASSERT_TRUE(ask(302, 6, Value::array(), farm));
    EXPECT_FALSE(app.modelLocator().fightAreaProxy().nation(kestoria::FightAreaDataProxy::ATT_NATION).has_value());
    EXPECT_FALSE(app.modelLocator().fightAreaProxy().nation(kestoria::FightAreaDataProxy::DEF_NATION).has_value());
}
