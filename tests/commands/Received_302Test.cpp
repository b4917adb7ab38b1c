#include "commands/Received_302.h"

#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "models/fight/FightGoldDataProxy.h"
#include "support/HandlerTest.h"
#include "support/ReplyTable.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ArmyVO;
using kestoria::FightAreaDataProxy;
using kestoria::FightGoldDataProxy;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::row;
using testsupport::table;
using testsupport::ValueText;

namespace {

using Lines = std::vector<std::string>;

std::string describe(const Value& v) { return ValueText::describe(v); }

// The side lists as "id:name:att/def" entries; "*" marks an entry whose inspiration waits to be
// shown, "d" a defender.
std::string sides(ModelLocator& m) {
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

// A waiting-room reply: start, the two names, the factions 0 and 2, the own levels, four
// effects, soldiers, the ruby button and the two side tables.
Value room(const Value& flag, const Value& attackers, const Value& defenders) {
    return Value::array({flag, "", 1700000000000.0, "North", "South", 0, 2, 3, 1, true, false, false, true, 120, 500,
                         true, attackers, defenders});
}

// The own war state: levels, effects, soldiers, defence, the two cooldowns, the mine stood on,
// two figures, the commands and the mines to move to and to attack.
Value ownState() {
    return Value::array({4, 2, true, false, true, false, 300, 500, 80, 1700000060000.0, 1700000030000.0, 12, 5, 9, 7,
                         table({row({1, 2}), row({4, 0})}), table({row({11}), row({13})}), table({row({14})})});
}

Value fight() {
    return Value::array({"Mara", 12, "Ulf", 9, table({row({0, 1, 300, 500}), row({0, 10, 200, 200})}),
                         table({row({1, "4008,0024", 0}), row({10, "4008,0026", 40})}), "4007,0008"});
}

class Received302Test : public StandInAppTest {
protected:
    Received302Test() { models().playerProxy().Nickname = "Mara"; }
};

class Received302HandlerTest : public testsupport::HandlerTest {
protected:
    Received302HandlerTest() { models().playerProxy().Nickname = "Mara"; }
};

}  // namespace

// request -> stored state -> event for every operation; the farm war's room reads as the region
// war's.
TEST_F(Received302Test, EveryOperationOverTheLink) {
    const Value none = Value::array();
    const Value ok = Value::array({true, ""});
    const Value attackers = table({row({"P1", "Mara", 2, 1}), row({7, "Ulf", "3", -1})});
    check({
        {"302/1 region war room", 302, 1, none, packet(302, 1, room(true, attackers, table({row({"P9", "Ina", 0, 4})}))),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().data()[1]); },
         R"(att P1:Mara:2/1 7:Ulf:3/-1 | def P9:Ina:0/4d "North")", {"EVENT_AREA_WAR_GET_DATA_SUCESSES"}, {}},
        {"302/2 a player joins", 302, 2, std::nullopt, packet(302, 2, Value::array({1, 0, "P2", "Oskar", 1, 0})),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().jionOrExitData()); },
         R"(att P1:Mara:2/1 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:0/4d [1, 0, "P2", "Oskar", 1, 0])",
         {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}, {}},
        {"302/3 own inspiration", 302, 3, Value::array({0}),
         packet(302, 3, Value::array({true, "", 6, 5, true, true, false, false})),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().sendInspireData()); },
         R"(att P1:Mara:6/5* 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:0/4d [6, 5, true, true, false, false])",
         {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}, {}},
        {"302/4 another player inspired", 302, 4, std::nullopt, packet(302, 4, Value::array({"P9", 3, "8", false})),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().getInspireData()); },
         R"(att P1:Mara:6/5* 7:Ulf:3/-1 P2:Oskar:1/0 | def P9:Ina:3/8*d ["P9", 3, "8", false])",
         {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}, {}},
        {"302/5 leave the room", 302, 5, none, packet(302, 5, ok), nullptr, "", {"EVENT_AREA_WAR_EXIT_SUCESSES"}, {}},
        {"302/6 farm war room", 302, 6, none, packet(302, 6, room(true, table({row({"F1", "Ulf", 0, 0})}), table({}))),
         &sides, "att F1:Ulf:0/0 | def", {"EVENT_AREA_WAR_GET_DATA_SUCESSES"}, {}},
        {"302/7 own inspiration, not in the lists", 302, 7, Value::array({1}),
         packet(302, 7, Value::array({true, "", 1, 1, false, false, false, false})), &sides, "att F1:Ulf:0/0 | def",
         {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}, {}},
        {"302/8 another player inspired", 302, 8, std::nullopt, packet(302, 8, Value::array({"F1", 2, 2, true})), &sides,
         "att F1:Ulf:2/2* | def", {"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"}, {}},
        {"302/9 leave the room", 302, 9, none, packet(302, 9, ok), nullptr, "", {"EVENT_AREA_WAR_EXIT_SUCESSES"}, {}},
        {"302/10 a player joins", 302, 10, std::nullopt, packet(302, 10, Value::array({1, 1, "F2", "Ina", 0, 3})), &sides,
         "att F1:Ulf:2/2* | def F2:Ina:0/3d", {"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"}, {}},
        {"302/11 enter the war", 302, 11, none, packet(302, 11, ok),
         [](ModelLocator& m) { return std::string(m.systerProxy().isGoldWar ? "war" : "no war"); }, "war",
         {"EVENT_GOLD_WAR_ENTERWAR"}, {}},
        {"302/12 leave the war", 302, 12, none, packet(302, 12, ok), nullptr, "", {"EVENT_GOLD_WAR_OUTWAR"}, {}},
        {"302/13 move", 302, 13, Value::array({1, 11}), packet(302, 13, ok), nullptr, "", {"EVENT_GOLD_WAR_MOVE_OR_ATT"}, {}},
        {"302/14 mine gold", 302, 14, none, packet(302, 14, Value::array({true, "", 250})),
         [](ModelLocator& m) { return m.fightGoldProxy().reseiveGold; }, "250", {"EVENT_GOLD_WAR_GET_GOLD"}, {}},
        {"302/21 command targets", 302, 21, Value::array({2}), packet(302, 21, Value::array({true, "", table({row({3}), row({8})})})),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().eventData); }, "[[3], [8]]", {"EVENT_GOLD_WAR_EVENT_DATA"}, {}},
        {"302/15 use a command", 302, 15, Value::array({2, 8}), packet(302, 15, ok), nullptr, "", {"EVENT_GOLD_WAR_USE_EVENT"}, {}},
        {"302/16 inspire", 302, 16, Value::array({1}), packet(302, 16, Value::array({true, "Inspired", 1})),
         [](ModelLocator& m) {
             return std::string(m.fightGoldProxy().inspireSucess ? "done " : "not ") + m.fightGoldProxy().inspireResult;
         },
         "done Inspired", {"EVENT_GOLD_WAR_INSPIRE"}, {}},
        {"302/17 a fight", 302, 17, std::nullopt, packet(302, 17, fight()),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().fightData); }, describe(fight()), {"EVENT_GOLD_WAR_WARDATA"}, {}},
        {"302/18 the war map", 302, 18, std::nullopt, packet(302, 18, Value::array({table({row({1, 0, false}), row({16, 3, true})})})),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().goldWarData); }, R"([[[1, 0, false], [16, 3, true]]])",
         {"EVENT_GOLD_WAR_GOLDWARDATA"}, {}},
        {"302/19 own war state", 302, 19, std::nullopt, packet(302, 19, ownState()),
         [](ModelLocator& m) { return describe(m.fightGoldProxy().warPersonData); }, describe(ownState()),
         {"EVENT_GOLD_WAR_WARPERSONDATA"}, {}},
        {"302/20 the war is over", 302, 20, std::nullopt, packet(302, 20, none), nullptr, "", {"EVENT_GOLD_WAR_WAROVER"}, {}},
    });
}

// Out-of-range mines, seats and command kinds are skipped by the readers, and an owner out of
// range reads as none, while the lists stay whole as they arrived.
TEST_F(Received302Test, ReadersSkipServerIndexesOutOfRange) {
    push(packet(302, 18, Value::array({table({row({0, 1, true}), row({1, 3, false}), row({37, 4, true}),
                                               row({38, 0, false}), row({"16", "2", 1})})})));
    push(packet(302, 17, Value::array({"Mara", 12, "Ulf", 9,
                                       table({row({0, 0, 1, 1}), row({0, 18, 200, 300}), row({0, 19, 1, 1})}),
                                       table({row({18, "4008,0026", 40}), row({-1, "4008,0024", 0})}), "4007,0007"})));
    Value state = ownState();
    state.set(11, 38);
    state.set(15, table({row({0, 1}), row({4, 2}), row({5, 1})}));
    state.set(16, table({row({2}), row({40})}));
    state.set(17, table({row({"37"}), row({1.5})}));
    push(packet(302, 19, state));
    script([] {
        testsupport::GameScript s;
        s.on(302, 21).send(302, 21, {true, "", table({row({0}), row({5}), row({"37"}), row({99})})});
        return s;
    }());
    ask(302, 21, Value::array({1}));

    using P = FightGoldDataProxy;
    const auto& gold = models().fightGoldProxy();
    EXPECT_EQ(gold.goldWarData[0].size(), 5u);
    EXPECT_EQ(gold.mines(), (std::vector<P::Mine>{{1, 3, false}, {37, std::nullopt, true}, {16, 2, true}}));
    EXPECT_EQ(gold.fightUnits(), (std::vector<P::Unit>{{18, 200, 300}}));
    EXPECT_EQ(gold.fightSteps(), (std::vector<P::Step>{{18, "4008,0026", 40}}));
    EXPECT_FALSE(gold.standingMine().has_value());
    EXPECT_EQ(gold.warCommands(), (std::vector<P::Command>{{4, 2}}));
    EXPECT_EQ(gold.moveMines(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(gold.attackMines(), (std::vector<std::int32_t>{37}));
    EXPECT_EQ(gold.eventMines(), (std::vector<std::int32_t>{5, 37}));
    EXPECT_EQ(describe(gold.warPersonData[15]), "[[0, 1], [4, 2], [5, 1]]");
}

// Field 1 of a failure in the modal alert, or in the self-closing box for the room payloads and
// the command targets; nothing is stored and nothing raised.
TEST_F(Received302HandlerTest, FailuresShowTheServerTextAndChangeNothing) {
    const Value refused = Value::array({false, "Refused", 9});
    std::vector<Operation> cases;
    for (std::uint32_t op : {1, 6, 21}) cases.push_back({op, refused, nullptr, "", {"box: Refused"}});
    for (std::uint32_t op : {3, 5, 7, 9, 12, 13, 14, 15, 16}) cases.push_back({op, refused, nullptr, "", {"alert: Refused"}});
    // The flag is strict: the number 1 fails too.
    cases.push_back({1, room(1, table({}), table({})), nullptr, "", {"box: "}});
    cases.push_back({16, Value::array({1, "Not yet", 1}), nullptr, "", {"alert: Not yet"}});
    expectOperations(302, cases);
    const auto& gold = models().fightGoldProxy();
    EXPECT_TRUE(models().fightAreaProxy().data().isNull());
    EXPECT_EQ(gold.reseiveGold, "");
    EXPECT_FALSE(gold.inspireSucess);
    EXPECT_EQ(gold.inspireResult, "");
    EXPECT_TRUE(gold.eventData.isNull());
}

// Joins and leaves change the side lists in place: a side "0" as text is the attacking side, a
// leave takes out the entry of its id and then the entry of its name, and a push for nobody in
// the lists is still kept and announced.
TEST_F(Received302HandlerTest, JoinsLeavesAndInspirationsChangeTheSideListsInPlace) {
    EXPECT_TRUE(models().fightAreaProxy().attList().empty());
    EXPECT_TRUE(models().fightAreaProxy().defList().empty());
    deliver(302, 1, room(true, table({row({"P1", "Mara", 1, 1}), row({"P2", "Ulf", 0, 0}), row({"P3", "Ina", 0, 0})}),
                         table({row({"12", "Oskar", 0, 0})})));
    const auto mara = models().fightAreaProxy().attList()[0];
    const Lines moved{"EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES"};
    const Lines inspired{"EVENT_AREA_WAR_GET_INSPIRE_SUCESSES"};
    expectOperations(302, {
        {2, Value::array({"1", "0", "P4", "Tove", 2, 2}), &sides,
         "att P1:Mara:1/1 P2:Ulf:0/0 P3:Ina:0/0 P4:Tove:2/2 | def 12:Oskar:0/0d", moved},
        // The id matches nobody, the name matches Ulf.
        {2, Value::array({0, 0, "P9", "Ulf"}), &sides, "att P1:Mara:1/1 P3:Ina:0/0 P4:Tove:2/2 | def 12:Oskar:0/0d", moved},
        // The id matches Ina, the name matches Tove: both go.
        {2, Value::array({2, 0, "P3", "Tove"}), &sides, "att P1:Mara:1/1 | def 12:Oskar:0/0d", moved},
        // An id sent as a number matches the text of its digits.
        {10, Value::array({0, 1, 12, ""}), &sides, "att P1:Mara:1/1 | def", moved},
        {2, Value::array({0, 1, "P7", "Nobody"}),
         [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().jionOrExitData()); },
         R"(att P1:Mara:1/1 | def [0, 1, "P7", "Nobody"])", moved},
        // A join without levels has none; a second join of the same id makes a second entry.
        {2, Value::array({1, 0, "P1", "Mara"}), &sides, "att P1:Mara:1/1 P1:Mara:-1/-1 | def", moved},
        // The side flag 1 is not the Boolean true: the defending list is searched, in vain.
        {4, Value::array({"P1", 9, 9, 1}), &sides, "att P1:Mara:1/1 P1:Mara:-1/-1 | def", inspired},
        {8, Value::array({"P1", 9, "8.7", true}), &sides, "att P1:Mara:9/8* P1:Mara:-1/-1 | def", inspired},
        // A push that names only the player has no side flag: the defending list is searched.
        {4, Value::array({"P1"}), &sides, "att P1:Mara:9/8* P1:Mara:-1/-1 | def", inspired},
        // A success without data only says so, in the box.
        {3, Value::array({true, "Not enough merit"}), &sides, "att P1:Mara:9/8* P1:Mara:-1/-1 | def",
         {"box: Not enough merit"}},
    });
    EXPECT_EQ(models().fightAreaProxy().attList()[0], mara);
}

// The own inspiration finds the player by nickname, among the attackers first, then the
// defenders; a nickname in neither list changes nothing.
TEST_F(Received302HandlerTest, OwnInspirationMarksThePlayersEntry) {
    deliver(302, 6, room(true, table({row({"P2", "Ulf", 0, 0})}), table({row({"P1", "Mara", 0, 0})})));
    expectOperations(302, {{7, Value::array({true, "", "4", 3.9, false, true, false, false}), &sides,
                            "att P2:Ulf:0/0 | def P1:Mara:4/3*d", {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}}});
    models().playerProxy().Nickname = "Tove";
    expectOperations(302, {{7, Value::array({true, "", 8, 8}),
                            [](ModelLocator& m) { return sides(m) + " " + describe(m.fightAreaProxy().sendInspireData()); },
                            "att P2:Ulf:0/0 | def P1:Mara:4/3*d [8, 8]", {"EVENT_AREA_WAR_INSPIRE_SUCESSES"}}});
}

// The factions of a region war are read within their range; a farm war has texts there.
TEST_F(Received302HandlerTest, RoomFactionsAreReadWithinTheirRange) {
    deliver(302, 1, room(true, table({}), table({})));
    EXPECT_EQ(models().fightAreaProxy().nation(FightAreaDataProxy::ATT_NATION), 0);
    EXPECT_EQ(models().fightAreaProxy().nation(FightAreaDataProxy::DEF_NATION), 2);
    Value farm = room(true, table({}), table({}));
    farm.set(5, "Farmers");
    farm.set(6, 3);
    deliver(302, 6, farm);
    EXPECT_FALSE(models().fightAreaProxy().nation(FightAreaDataProxy::ATT_NATION).has_value());
    EXPECT_FALSE(models().fightAreaProxy().nation(FightAreaDataProxy::DEF_NATION).has_value());
}

// Entering the gold-mine war stores its flag converted, shows the alert by the strict reading
// and raises its event in every case, after the alert.
TEST_F(Received302HandlerTest, EnteringTheGoldWarReadsItsFlagTwoWays) {
    const auto isGoldWar = [](ModelLocator& m) { return std::string(m.systerProxy().isGoldWar ? "war" : "no war"); };
    expectOperations(302, {
        {11, Value::array({1, "Only members"}), isGoldWar, "war", {"alert: Only members", "EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array({false, "Closed"}), isGoldWar, "no war", {"alert: Closed", "EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array({true, "Welcome"}), isGoldWar, "war", {"EVENT_GOLD_WAR_ENTERWAR"}},
        {11, Value::array({""}), isGoldWar, "no war", {"EVENT_GOLD_WAR_ENTERWAR"}},
    });
}

// A reply or push without what the operation needs to act changes nothing: no text, no event.
// Operations the family does not list are ignored. A short mining success still tells the
// screen, which enables its dig button again on the event.
TEST_F(Received302HandlerTest, MalformedRepliesAndPushesChangeNothing) {
    expectOperations(302, {
        {14, Value::array({true, ""}), [](ModelLocator& m) { return "[" + m.fightGoldProxy().reseiveGold + "]"; }, "[]",
         {"EVENT_GOLD_WAR_GET_GOLD"}},
        {1, Value::array({true, "", 1700000000000.0, "North"}), nullptr, "", {}},
        {6, room(true, table({}), "defenders"), nullptr, "", {}},
        {21, Value::array({true, "", 3}), nullptr, "", {}},
        {2, Value::array({1, 0, "P1"}), nullptr, "", {}},
        {4, Value::array(), nullptr, "", {}},
        {17, Value::array({"Mara", 12, "Ulf", 9, "units", table({})}), nullptr, "", {}},
        {18, Value::array({"map"}), nullptr, "", {}},
        {19, Value::array({4, 2}), nullptr, "", {}},
        {22, Value::array({true, ""}), nullptr, "", {}},
        {99, Value::array({true, ""}), nullptr, "", {}},
    });
    const auto& m = models();
    EXPECT_TRUE(m.fightAreaProxy().data().isNull());
    EXPECT_TRUE(m.fightAreaProxy().jionOrExitData().isNull());
    EXPECT_TRUE(m.fightAreaProxy().getInspireData().isNull());
    EXPECT_TRUE(m.fightGoldProxy().fightData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().goldWarData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().warPersonData.isNull());
    EXPECT_TRUE(m.fightGoldProxy().eventData.isNull());
}
