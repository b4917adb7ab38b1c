/*
 * Checks the 202 handler reply by reply: what it stores, what it raises and what it sends next.
 * Packets go in through deliver, and their effects come out as one timeline in which events,
 * requests ("send"), message boxes ("box") and alerts ("alert") are strings in order. A large
 * table covers the plain successes, and the tests after it cover refusals, malformed replies and
 * the operations with rules of their own, such as the conquest map, the team lobby and the team
 * battle. Stored values are compared as text made by ValueText.
 */
#include "commands/Received_202.h"

#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/SystermProxy.h"
#include "models/fight/FightTermDataProxy.h"
#include "models/term/TermDataProxy.h"
#include "support/HandlerTest.h"
#include "support/OpenedConquest.h"
#include "support/ReplyTable.h"
#include "support/ValueText.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ModelLocator;
using platform::Value;
using testsupport::row;
using testsupport::table;
using testsupport::ValueText;

namespace {

using Lines = std::vector<std::string>;

std::string describe(const Value& v) { return ValueText::describe(v); }
// A missing id is shown as "none", so it cannot be taken for an id that was stored as an empty
// text.
std::string optional(const std::optional<std::string>& s) { return s ? *s : "none"; }

// A battle record from field 2 on: the two tables at fields 9 and 10.
Value battleRecord(const Value& flag, const Value& units, const Value& steps) {
    // The flag and both tables are parameters so that a test can spoil one of them and leave the
    // rest valid. The last field, "500", is field 17 and is stored at index 15, because the flag
    // and the server text are not kept.
    return Value::array({flag, "", 0, "Mara", 12, "Bandits", 10, "5001,0002", true, units, steps, "-30", "-120",
                         "4007,0009", "Victory", "First army", "6001,0001", "500"});
}

class Received202Test : public testsupport::HandlerTest {
protected:
    // GoogleTest builds the fixture anew for each test, so the texts are set before any reply is
    // delivered. The three entries are the box texts expected after 202/15, 202/33 and 202/34.
    Received202Test() {
        kestoria::Language::setXML(R"(<lan><item id="2012,23078">Joined the region war</item>)"
                                   R"(<item id="2012,23079">Harvested</item><item id="2012,23080">Occupied</item></lan>)");
    }
};

}  // namespace

// request -> stored field -> event, in order, for the operations that are rows of the table.
TEST_F(Received202Test, SimpleOperationsStoreThenRaiseThenSend) {
    // A row holds the operation, the reply, a reader for the stored field, the text it must give
    // and the full timeline. The reader is null where nothing stored is compared. Stored values
    // mostly start after the flag and the server text, but 202/40 keeps the whole reply. For the
    // attacks the order of the timeline is the point: the event comes first, so a listener can ask
    // for the record before 202/3 or 200/6 is sent. A fight id becomes text, 70.0 giving "70",
    // while a team id sent as the number 42 reads as empty.
    expectOperations(202, {
        {1, Value::array({true, "", table({row({"2003,0001", "North", 1})}), table({row({"F1", "Mill", "Ulf"})}), 1}),
         [](ModelLocator& m) {
             // The two tables are kept as they came, without being parsed into objects, so their
             // descriptions match the reply's fields 2 and 3.
             const auto& w = m.systerProxy();
             // The last field of the reply is the number 1 and must read as true here. This is
             // looser than the success flag in field 0, where a 1 counts as a refusal.
             return describe(w.worldMapCitysData) + describe(w.worldMapFoodsData) + (w.isGoldWar ? " war" : " peace");
         },
         R"([["2003,0001", "North", 1]][["F1", "Mill", "Ulf"]] war)", {"EVENT_WORLD_MAP_UPDATA"}},
        {2, Value::array({true, "", "4", 77, table({row({0, "Ina", "P9"})})}),
         [](ModelLocator& m) {
             // These fields are converted, not read strictly: the text "4" becomes the number 4
             // and the number 77 becomes the name "77". The page count of 202/3 in the next row
             // differs, as its text "2" gives 0.
             const auto& w = m.systerProxy();
             // The spaces keep the three values apart, so "4 77" cannot come from a single number.
             return std::to_string(w.areaToatalBlock) + " " + w.areaName + " " + describe(w.citys);
         },
         R"(4 77 [[0, "Ina", "P9"]])", {"EVENT_AREA_UPDATA"}},
        // The number of mine pages is a strict whole number: its text reads 0.
        {3, Value::array({true, "", table({row({0, "8001,0004", 30})}), "2"}),
         [](ModelLocator& m) { return describe(m.systerProxy().foods) + " " + std::to_string(m.systerProxy().currAreaMineNum); },
         R"([[0, "8001,0004", 30]] 0)", {"EVENT_FOOD_UPDATA"}},
        {36, Value::array({true, "", 6.0, table({row({1, "8002,0001"})})}),
         [](ModelLocator& m) { return std::to_string(m.systerProxy().areaMineNum) + " " + describe(m.systerProxy().mines); },
         R"(6 [[1, "8002,0001"]])", {"EVENT_GET_MINES_DATA_SUCESSES"}},
        {10, Value::array({true, "", "7001,0002", "Bandits", 10}), [](ModelLocator& m) { return describe(m.systerProxy().npc); },
         R"(["7001,0002", "Bandits", 10])", {"EVENT_NPC_UPDATA"}},
        {11, Value::array({true, "", table({row({"<b>Mara</b>", 12, 9001})})}),
         [](ModelLocator& m) { return describe(m.systerProxy().npc_fight_info); }, R"([["<b>Mara</b>", 12, 9001]])",
         {"EVENT_NPC_FIGHT_INFO_UPDATA"}},
        {12, Value::array({true, ""}), nullptr, "", {"EVENT_MIGRATE_SUCESS", "send 200/15"}},
        // (Between two events the recorder lists requests before notices.)
        {15, Value::array({true, ""}), nullptr, "", {"box: Joined the region war", "send 200/15"}},
        {16, Value::array({true, "", true, 0, false, true, "Lord", "", "2h"}),
         [](ModelLocator& m) { return describe(m.systerProxy().palyerCithInfo); },
         R"([true, 0, false, true, "Lord", "", "2h"])", {"EVENT_CITY_PALYER_INFO_UPDATA"}},
        {17, Value::array({true, ""}), nullptr, "", {"EVENT_DORP_FOOD_SUCESS", "send 202/3"}},
        {18, Value::array({true, ""}), nullptr, "", {"EVENT_DROP_MINE_SUCESSES"}},
        {21, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_JOIN_TERM"}},
        {24, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_EXIT"}},
        {25, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_DISBAND"}},
        {26, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_KICK"}},
        {27, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_CHANGE_POSITION"}},
        {28, Value::array({true, ""}), nullptr, "", {"EVENT_TERM_START_ATTACK"}},
        {31, Value::array({true, "", "Ruby Helm", "7004,0004"}),
         [](ModelLocator& m) { return describe(m.systerProxy().passMapReward); }, R"(["Ruby Helm", "7004,0004"])",
         {"EVENT_GET_PASS_MAP_REWARD"}},
        {32, Value::array({true, "", "Mill", 30, "Ulf", "1h", 1, 0, 1}),
         [](ModelLocator& m) { return describe(m.systerProxy().worldMapFoodItem); },
         R"(["Mill", 30, "Ulf", "1h", 1, 0, 1])", {"EVENT_GET_WORLD_FOOD_DATA"}},
        {33, Value::array({true, ""}), nullptr, "", {"box: Harvested", "EVENT_COLLECTION_DRAWSLARYBACK"}},
        {34, Value::array({true, ""}), nullptr, "", {"box: Occupied", "send 200/15"}},
        {35, Value::array({true, "not this", "Site given up"}), nullptr, "", {"alert: Site given up"}},
        {38, Value::array({true, ""}), nullptr, "", {"EVENT_AUTOBATTLE_START_SUCCESS"}},
        {39, Value::array({true, ""}), nullptr, "", {"EVENT_AUTOBATTLE_END_SUCCESS"}},
        {40, Value::array({true, "", 1, "Round 3|Won"}),
         [](ModelLocator& m) { return describe(m.announcementProxy().autoBattleInfo.get()); },
         R"([true, "", 1, "Round 3|Won"])", {"EVENT_GET_AUTOBATTLE_INFO_SUCCESS"}},
        // Attacks: the fight id as text, the event, then the state the attack changed.
        {5, Value::array({true, "", 12345}), [](ModelLocator& m) { return optional(m.systerProxy().fightId); }, "12345",
         {"EVENT_TAKE_FOOD_SUCESS", "send 202/3", "send 200/6"}},
        {6, Value::array({true, "", "F-6"}), [](ModelLocator& m) { return optional(m.systerProxy().fightId); }, "F-6",
         {"EVENT_TAKE_MINE_SUCESSES", "send 200/6"}},
        {7, Value::array({true, "", 70.0}), [](ModelLocator& m) { return optional(m.systerProxy().fightId); }, "70",
         {"EVENT_TAKE_NPC_SUCESSES", "send 200/6"}},
        {8, Value::array({true, "", "F-8"}), [](ModelLocator& m) { return optional(m.systerProxy().fightId); }, "F-8",
         {"EVENT_TAKE_PLAYER_SUCESSES", "send 200/6"}},
        {9, battleRecord(true, table({row({1, "Mara", 12, "4002,0001", 300, 300, "0"})}), table({row({1, "4004,0001", 10, 0})})),
         [](ModelLocator& m) { return describe(m.systerProxy().fightData[1]) + " " + describe(m.systerProxy().fightData[15]); },
         R"("Mara" "500")", {"EVENT_GET_FIGHT_DATA_SUCESSES"}},
        // A team id is a strict text.
        {23, Value::array({true, "", "T42"}), [](ModelLocator& m) { return m.termProxy().termId; }, "T42",
         {"EVENT_TERM_CRATE"}},
        {23, Value::array({true, "", 42}), [](ModelLocator& m) { return m.termProxy().termId; }, "", {"EVENT_TERM_CRATE"}},
    });
}

// Field 1 in the alert and nothing else, unless the operation says otherwise.
TEST_F(Received202Test, FailuresShowTheServerTextAsEachOperationSays) {
    // A known state is stored first. With it in place, the end of the test can tell a refused
    // 202/40 that was ignored from one that overwrote the state.
    models().announcementProxy().autoBattleInfo.set(Value::array({true, "", 0, "idle"}));
    // Left out are 10, 23 and 40, which react to a refusal in their own way and follow below; 22,
    // 29 and 30, whose first field is not a success flag; and 13, 14 and 37, which the handler
    // does not list.
    for (std::uint32_t op : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28,
                             31, 32, 33, 34, 35, 36, 38, 39}) {
        clear();
        // Field 2 is filled although the reply is a refusal. An attack that stored its id before
        // looking at the flag would leave "1" behind and fail the fightId check at the end.
        deliver(202, op, Value::array({false, "Refused", 1}));
        EXPECT_EQ(timeline(), Lines{"alert: Refused"}) << "202/" << op;
    }
    // A refused card is told after its text: the map counts the answers to its taps.
    clear();
    deliver(202, 10, Value::array({false, "Refused", 1}));
    // The order differs from 202/23 below: here the alert comes before the event, there the event
    // comes before the alert.
    EXPECT_EQ(timeline(), (Lines{"alert: Refused", "EVENT_NPC_UPDATA_ERROR"}));
    // The flag is read strictly: the number 1 fails too.
    clear();
    // On success this operation raises an event and sends 200/15; neither may happen when the flag
    // is the number 1.
    deliver(202, 12, Value::array({1, "Not now"}));
    EXPECT_EQ(timeline(), Lines{"alert: Not now"});

    // Creating a team: the lobby enables its buttons again before the text.
    clear();
    // The reply carries the team id "T1" as well, and termId must still be empty at the end, so a
    // refused creation leaves no team behind.
    deliver(202, 23, Value::array({false, "Level too low", "T1"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_DISABLE_BUTTON", "alert: Level too low"}));
    // The auto-battle state is dropped without a word.
    clear();
    deliver(202, 40, Value::array({false, "Busy", 0, "x"}));
    EXPECT_EQ(timeline(), Lines{});

    auto& world = models().systerProxy();
    // The checks from here on cover all the refusals above together, since the models are not
    // reset between them.
    EXPECT_FALSE(world.fightId.has_value());
    EXPECT_TRUE(world.fightData.isNull());
    EXPECT_TRUE(world.worldMapCitysData.isNull());
    EXPECT_TRUE(world.npc.isNull());
    EXPECT_EQ(models().termProxy().termId, "");
    // This is still the state stored at the start, not the "Busy" reply.
    EXPECT_EQ(describe(models().announcementProxy().autoBattleInfo.get()), R"([true, "", 0, "idle"])");
    EXPECT_EQ(testsupport::openedConquest(), nullptr);
}

// A reply without what the operation needs to act fails without a text; a push without it
// changes nothing. Operations the family does not list are ignored.
TEST_F(Received202Test, MalformedRepliesAndUnlistedOperationsChangeNothing) {
    struct Row {
        std::uint32_t op;
        Value fields;
        Lines want;
    };
    // Each of these replies reports success where it has a flag, so only the missing or mistyped
    // field can stop it. The attack lacks its fight id; the record has a text, a null or nothing
    // where its tables belong; 20 and 22 carry a text instead of a table; 29 has two tables but no
    // actions; and 4 has no map id. Creating a team without an id still raises
    // EVENT_DISABLE_BUTTON, but shows no alert. The last four operations are not listed and do
    // nothing.
    const Row rows[] = {
        {5, Value::array({true, ""}), {}},
        {9, battleRecord(true, "units", table({})), {}},
        {9, battleRecord(true, table({}), Value()), {}},
        {9, Value::array({true, ""}), {}},
        {20, Value::array({true, "", "teams"}), {}},
        {22, Value::array({true, "members"}), {}},
        {23, Value::array({true, ""}), {"EVENT_DISABLE_BUTTON"}},
        {29, Value::array({table({}), table({})}), {}},
        {4, Value::array({true, ""}), {}},
        {13, Value::array({true, ""}), {}},
        {14, Value::array({true, ""}), {}},
        {37, Value::array({true, ""}), {}},
        {99, Value::array({true, ""}), {}},
    };
    for (const auto& r : rows) {
        clear();
        deliver(202, r.op, r.fields);
        // The operation and its fields are added to a failure message, because several rows share
        // the same operation number.
        EXPECT_EQ(timeline(), r.want) << "202/" << r.op << " " << describe(r.fields);
    }
    // An empty timeline alone would not show that a bad reply was half stored, so the models are
    // checked too.
    EXPECT_FALSE(models().systerProxy().fightId.has_value());
    EXPECT_TRUE(models().systerProxy().fightData.isNull());
    EXPECT_TRUE(models().fightData().data().isNull());
    EXPECT_EQ(testsupport::openedConquest(), nullptr);
}

// The conquest map opens its screen with the map id and the nine values after it, the reply's
// own list cut in place; nothing is stored and no event is raised.
TEST_F(Received202Test, ConquestMapOpensTheMapScreen) {
    // The tables are built separately because they are nested whole in the reply and must come out
    // of the screen unchanged, rows and order included.
    const Value nextMaps = table({row({"5002,0004", "Hills", true})});
    const Value npcs = table({row({"7001,0002", "Bandits", 2}), row({"7001,0003", "Wolves", 1})});
    // Field 2 is the map id and becomes the screen's id. The nine values are fields 3 to 11, from
    // "Valley" to "Mara".
    deliver(202, 4, Value::array({true, "", "5002,0003", "Valley", 40, "5002,0002", "Plains", nextMaps, npcs, true,
                                  "4009,0003", "Mara"}));
    EXPECT_EQ(timeline(), Lines{});
    const auto opened = testsupport::openedConquest();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->id(), "5002,0003");
    EXPECT_EQ(describe(testsupport::conquestValues(*opened)),
              R"(["Valley", 40, "5002,0002", "Plains", [["5002,0004", "Hills", true]], )"
              R"([["7001,0002", "Bandits", 2], ["7001,0003", "Wolves", 1]], true, "4009,0003", "Mara"])");

    // A map id sent as a number opens the map of its digits; an empty previous map is passed on.
    deliver(202, 4, Value::array({true, "", 5002, "Start", 0, "", ""}));
    // This reply ends after the previous map's name, so only four of the nine values are present,
    // and the screen still opens. Only the map id is needed for that.
    const auto next = testsupport::openedConquest();
    ASSERT_NE(next, nullptr);
    // A second reply opens another screen object instead of refilling the first one.
    EXPECT_NE(next, opened);
    EXPECT_EQ(next->id(), "5002");
    EXPECT_EQ(next->name(), "Start");
    // A percentage of 0 is a real value sent by the server, so it must not keep the map from
    // opening.
    EXPECT_EQ(next->percent(), 0);
    EXPECT_EQ(next->previousId(), "");
    EXPECT_EQ(next->previousName(), "");
    // The reply's table of NPCs goes to the screen only; the card that 202/10 stores in npc stays
    // untouched.
    EXPECT_TRUE(models().systerProxy().npc.isNull());
}

TEST_F(Received202Test, GivingUpAFarmSiteAnswersWithAServerTextEitherWay) {
    // Success takes its text from field 2 and refusal from field 1, so each reply carries an
    // "Ignored" text in the place that must not be read.
    deliver(202, 35, Value::array({true, "Ignored", "The site is free again"}));
    deliver(202, 35, Value::array({false, "You hold no site", "Ignored"}));
    deliver(202, 35, Value::array({true, "Short"}));  // no text to show
    // Three replies give two alerts: the third succeeds but has no field 2, and its field 1 is not
    // used in its place.
    EXPECT_EQ(timeline(), (Lines{"alert: The site is free again", "alert: You hold no site"}));
}

// The lobby's group record keeps its identity across replies while each team list is new.
TEST_F(Received202Test, TeamLobbyRepliesFillTheLobby) {
    const kestoria::TermDataProxy& lobby = models().termProxy();
    // The address is taken before the first reply, so the comparison below shows that the record
    // was refilled and not replaced.
    const kestoria::NPCGroupInfoVO& group = lobby.npcInfo();
    deliver(202, 19, Value::array({true, "", "7001,0003", "Iron Legion", "2~4", 120, 6, 3, "Helm", "7004,0004", 15, 30, "1"}));
    EXPECT_EQ(group.name(), "Iron Legion");
    EXPECT_EQ(group.goupLimit(), "1");
    // The last field changes from the text "1" to the number 2. Its empty result shows that the
    // old "1" is not kept when the new value has the wrong type.
    deliver(202, 19, Value::array({true, "", "7001,0004", "Sand Riders", "3~5", 90, 4, 2, "", "", 0, 25, 2}));
    EXPECT_EQ(&lobby.npcInfo(), &group);
    EXPECT_EQ(group.name(), "Sand Riders");
    EXPECT_EQ(group.goupLimit(), "");  // a number is no text

    deliver(202, 20, Value::array({true, "", table({row({"T1", "Mara", -1, "Wolves", 10, 1, 4})})}));
    // Copying the list keeps the first reply's entry at hand after the lobby has moved on to T2.
    const auto earlier = lobby.terms();
    deliver(202, 20, Value::array({true, "", table({row({"T2", "Ina", "2", "", 5, 2, 4})})}));
    ASSERT_EQ(lobby.terms().size(), 1u);
    EXPECT_EQ(lobby.terms()[0]->id(), "T2");
    EXPECT_EQ(lobby.terms()[0]->nation(), 0);  // the text of a digit is no whole number
    // The old entry still reads -1, so the second reply built a new entry and did not write into
    // this one. It also shows that a negative nation is a valid whole number.
    EXPECT_EQ(earlier[0]->nation(), -1);
    EXPECT_EQ(earlier[0]->group(), "Wolves");

    // There is no server text in this push: the creator flag is field 0 and the member table field
    // 1.
    deliver(202, 22, Value::array({true, table({row({101, "Mara", 40, false}), row({102, "Ina", 12, true})})}));
    EXPECT_TRUE(lobby.isTermCreater());
    ASSERT_EQ(lobby.termMembers().size(), 2u);
    EXPECT_EQ(lobby.termMembers()[1]->name(), "Ina");
    // The number 1 is not true, so the player is no longer the creator, yet the members are still
    // replaced, two giving way to one. The flag describes the player and does not report a
    // failure.
    deliver(202, 22, Value::array({1, table({row({101, "Mara", 40, false})})}));
    EXPECT_FALSE(lobby.isTermCreater());
    EXPECT_EQ(lobby.termMembers().size(), 1u);
    // Six deliveries give six events, so a field of the wrong type or a creator flag that is not
    // true does not hold an event back.
    EXPECT_EQ(timeline(), (Lines{"EVENT_TERM_GET_NPC_GROUP_INFO", "EVENT_TERM_GET_NPC_GROUP_INFO",
                                 "EVENT_TERM_GET_NPC_GROUP_LIST", "EVENT_TERM_GET_NPC_GROUP_LIST",
                                 "EVENT_TERM_GET_TERM_INFO", "EVENT_TERM_GET_TERM_INFO"}));
}

TEST_F(Received202Test, TeamBattlePushIsParsedThenAnnounced) {
    // The defender's row ends before its unit table, and the army is still taken over with its
    // name. The outcome is sent as the number 1 and must be stored as text.
    deliver(202, 29, Value::array({table({row({"A1", "Mara", "4009,0003", table({row({"4002,0001", 1, 300, 500})})})}),
                                   table({row({"D1", "Bandits", "4009,0020"})}),
                                   table({row({"A1", "0", "4008,0021", "0"})}), 1, "Merit 120"}));
    EXPECT_EQ(timeline(), Lines{"EVENT_TERM_FIGHT_DATA"});
    // The event is raised after parsing, so a screen that reacts to it can read the armies and
    // actions at once.
    const auto& record = models().fightData();
    ASSERT_EQ(record.attArmyVOs().size(), 1u);
    // The row is type, seat 1, 300 and 500; the maximum comes from the last column, not from the
    // 300 before it.
    EXPECT_EQ(record.attArmyVOs()[0]->units()[0]->maxNum(), 500);
    EXPECT_EQ(record.defArmyVOs()[0]->name, "Bandits");
    EXPECT_EQ(record.actions().size(), 1u);
    EXPECT_EQ(record.fightOveType(), "1");
    EXPECT_EQ(record.reward(), "Merit 120");

    // Out of the team: a push with nothing to read.
    clear();
    // The operation reads no flag, so an empty list of fields is enough to raise its event, where
    // a reply such as 202/24 needs a true first.
    deliver(202, 30, Value::array());
    EXPECT_EQ(timeline(), Lines{"EVENT_TERM_OUT"});
}
