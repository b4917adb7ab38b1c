#include "commands/Received_202.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/fight/ActionControlLer.h"
#include "models/fight/FightTermDataProxy.h"
#include "models/term/TermDataProxy.h"
#include "support/OpenedConquest.h"
#include "support/ReplyTable.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ActionControlLer;
using kestoria::ArmyVO;
using kestoria::GameApp;
using kestoria::GameDefine;
using platform::Value;
using testsupport::GameScript;
using testsupport::row;
using testsupport::ScriptPacket;
using testsupport::table;
using testsupport::ValueText;

namespace {

// What an attacking screen does: it asks for the battle record as soon as its attack succeeds,
// and notes when the record has arrived.
struct AttackScreen : platform::Lifetime {
    // Both listeners are in place once the object is built, so the screen has to be created before
    // the attack is asked for.
    AttackScreen() {
        GameApp::Instance()->addEventListener(GameDefine::EVENT_TAKE_FOOD_SUCESS, this, &AttackScreen::onTaken);
        GameApp::Instance()->addEventListener(GameDefine::EVENT_GET_FIGHT_DATA_SUCESSES, this, &AttackScreen::onRecord);
    }
    void onTaken() {
        // The handler must store the fight id before it raises the event, because this listener
        // reads the id from the model while the event is still running.
        const auto& fightId = kestoria::ModelLocator::Instance().systerProxy().fightId;
        // The request leaves from inside the event, ahead of whatever the handler sends after
        // raising it. Without a stored id an empty text goes out.
        GameApp::Instance()->commandController().SendCommand(202, 9, Value::array({fightId.value_or("")}));
    }
    void onRecord() { recordArrived = true; }
    bool recordArrived = false;
};

// The lanes of a record as the team-battle screen builds them: "armyId:code" entries per lane.
std::vector<std::string> lanesOf(const kestoria::FightTermDataProxy& record) {
    // The sorter takes one list of armies, so the defenders are appended to a copy of the
    // attackers and the record's own lists keep their length.
    ArmyVO::List armies = record.attArmyVOs();
    armies.insert(armies.end(), record.defArmyVOs().begin(), record.defArmyVOs().end());
    ActionControlLer sorter;
    sorter.init(record.actions(), armies);
    std::vector<std::string> lanes;
    for (std::size_t lane = 0; lane < sorter.actionList().size(); ++lane) {
        std::string text;
        // The same index is used for both lists, which relies on the sorter keeping one list of
        // armies for each lane of actions.
        for (const auto& a : sorter.sceneArmyList()[lane]) text += a->Id + " ";
        text += "|";
        // The first five characters, such as "4008,", are cut off, so "4008,0021" is shown as
        // "0021". A code shorter than five characters would make substr throw.
        for (const auto& a : sorter.actionList()[lane]) text += " " + a->armyId() + ":" + a->id().substr(5);
        lanes.push_back(text);
    }
    return lanes;
}

// Two seats of the same unit type. The second column is the seat and the fourth the maximum, so
// the rows stand for seat 1 with a maximum of 500 and seat 2 with a maximum of 200.
Value unitTable(const char* type) { return table({row({type, 1, 300, 500}), row({type, 2, 120, 200})}); }

// Two attackers and two defenders on two lanes; the defender D2 changes from lane 0 to lane 1.
ScriptPacket teamBattle() {
    // The fields are attackers, defenders, actions, the outcome and the reward. In the actions,
    // 4008,0021 puts an army on the lane in its last column: A1 and D2 on lane 0, A2 and D1 on
    // lane 1. The 4008,0028 row with "0:1" moves D2 from lane 0 to lane 1, so its place matters:
    // what D2 does before it belongs to lane 0, and the 4008,0024 after it to lane 1.
    return ScriptPacket(202, 29,
                        {
                            table({row({"A1", "Mara", "4009,0003", unitTable("4002,0001")}),
                                   row({"A2", "Oskar", "4009,0004", unitTable("4002,0002")})}),
                            table({row({"D1", "Bandits", "4009,0020", unitTable("4002,0001")}),
                                   row({"D2", "Wolves", "4009,0021", unitTable("4002,0003")})}),
                            table({
                                row({"A1", "0", "4008,0021", "0"}),
                                row({"D2", "0", "4008,0021", "0"}),
                                row({"A2", "0", "4008,0021", "1"}),
                                row({"D1", "0", "4008,0021", "1"}),
                                row({"A1", "0", "4008,0024", ""}),
                                row({"D2", "3", "4008,0026", "120"}),
                                row({"A1", "0", "4008,0023", ""}),
                                row({"D2", "0", "4008,0022", "Wolves hold"}),
                                row({"D2", "0", "4008,0028", "0:1"}),
                                row({"D2", "0", "4008,0024", ""}),
                            }),
                            2,
                            "Merit 80",
                        });
}

class Received202StandInTest : public testsupport::StandInAppTest {};

}  // namespace

// The farm attack: the screen's request for the record leaves before the handler's follow-ups,
// and a fight id that came as a number goes back as its text.
TEST_F(Received202StandInTest, FarmAttackAsksForTheRecordBeforeTheFollowUps) {
    GameScript script;
    // The fight id is sent as the number 12345 on purpose, so that the request for the record
    // shows whether it was turned into text.
    script.on(202, 5).send(202, 5, {true, "", 12345});
    script.on(202, 9).send(202, 9, {true, "", 0, "Mara", 12, "Ulf", 9, "5001,0002", true,
                                    table({row({1, "Mara", 12, "4002,0001", 300, 300, "0"})}),
                                    table({row({1, "4004,0001", 10, 0})}), "-30", "-120", "4007,0009", "Won"});
    script.on(202, 3).send(202, 3, {true, "", table({row({0, "8001,0004", 30, "Mara", 12, 0})}), 1});
    script.on(200, 6).send(200, 6, {true, ""});
    this->script(std::move(script));
    AttackScreen screen;

    // One request sets off the whole chain: its reply raises the event, the screen asks for 202/9,
    // and the handler then sends 202/3 and 200/6.
    ask(202, 5, Value::array({"8001,0004"}));
    ASSERT_EQ(requests().size(), 4u);
    // The record must have arrived before the model is read below; otherwise fightData would not
    // hold the fields being compared.
    ASSERT_TRUE(screen.recordArrived);
    EXPECT_EQ(requests(), (Lines{"202/5", "202/9", "202/3", "200/6"}));
    const Value asked = server.last(202, 9)->fields;
    // The screen sends back what the model holds, so the quotes show that the id was stored as
    // text.
    EXPECT_EQ(ValueText::describe(asked), R"(["12345"])");

    ASSERT_EQ(handled(202, 3), 1u);
    const auto& world = kestoria::ModelLocator::Instance().systerProxy();
    // The stored record starts at field 2 of the reply, so an index here is the reply's field less
    // two: "Mara" is field 3 and sits at 1, and "4007,0009" is field 13 and sits at 11.
    EXPECT_EQ(world.fightData[1].asString(), "Mara");
    EXPECT_EQ(world.fightData[11].asString(), "4007,0009");
    EXPECT_EQ(world.foods.size(), 1u);
    // Four replies give three events, because the 200/6 reply raises none.
    EXPECT_EQ(timeline(), (Lines{"EVENT_TAKE_FOOD_SUCESS", "EVENT_GET_FIGHT_DATA_SUCESSES", "EVENT_FOOD_UPDATA"}));
}

TEST_F(Received202StandInTest, ConquestMapCallsTheMapScreenWithItsNineValuesAndRaisesNothing) {
    GameScript script;
    // After the flag and the text comes the map id in field 2, then nine values in fields 3 to 11.
    // Those nine are what the screen must receive, in this order.
    script.on(202, 4).send(202, 4,
                           {true, "", "5002,0003", "Valley", 40, "5002,0002", "Plains",
                            table({row({"5002,0004", "Hills", true}), row({"5002,0005", "Marsh", false})}),
                            table({row({"7001,0002", "Bandits", 2})}), true, "4009,0003", "Mara"});
    this->script(std::move(script));

    ask(202, 4, Value::array({""}));
    ASSERT_EQ(handled(202, 4), 1u);
    // The result is visible only in the opened screen, so that is what the rest of the test
    // examines.
    EXPECT_EQ(timeline(), Lines{});
    const auto opened = testsupport::openedConquest();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->id(), "5002,0003");
    EXPECT_EQ(ValueText::describe(testsupport::conquestValues(*opened)),
              R"(["Valley", 40, "5002,0002", "Plains", [["5002,0004", "Hills", true], ["5002,0005", "Marsh", false]], )"
              R"([["7001,0002", "Bandits", 2]], true, "4009,0003", "Mara"])");
}

// The lobby reads strictly; its group record stays the same object while every team list is new.
TEST_F(Received202StandInTest, TeamLobbyReadsStrictlyAndKeepsItsGroupRecord) {
    GameScript script;
    // The rule limited to one answer stands before the unlimited one, so the first request gets
    // Iron Legion and the next one Sand Riders. The two 202/20 rules work the same way.
    script.on(202, 19).times(1).send(202, 19, {true, "", "7001,0003", "Iron Legion", "2~4", 120, 6, 3, "Helm",
                                               "7004,0004", 15, 30, "1"});
    // Two fields change their type against the first reply: the rank comes as the text "90"
    // instead of a number, and the last field as the number 2 instead of a text.
    script.on(202, 19).send(202, 19, {true, "", "7001,0004", "Sand Riders", "3~5", "90", 4, 2, "", "", 0, 25, 2});
    script.on(202, 20).times(1).send(202, 20, {true, "", table({row({"T1", "Mara", -1, "Wolves", 10, 1, 4})})});
    script.on(202, 20).send(202, 20, {true, "", table({row({"T2", "Ina", "2", "", 5, 2, 4})})});
    this->script(std::move(script));
    const kestoria::TermDataProxy& lobby = kestoria::ModelLocator::Instance().termProxy();
    // The reference is taken before any reply arrives and kept to the end, so it shows later
    // replies only if the record is refilled in place.
    const kestoria::NPCGroupInfoVO& group = lobby.npcInfo();

    app.commandController().SendCommand(202, 19, Value::array({"7001,0003"}));
    app.commandController().SendCommand(202, 20, Value::array({"7001,0003"}));
    // Both requests are sent without waiting, so the replies have to be worked off before the
    // lobby is read.
    settle();
    ASSERT_EQ(handled(202, 20), 1u);
    EXPECT_EQ(group.name(), "Iron Legion");
    EXPECT_EQ(group.baseRank(), 120);
    // This copy holds on to the first list's entries, so they can still be examined after the
    // second reply has replaced the list.
    const kestoria::TermDataProxy::Terms earlier = lobby.terms();
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(earlier[0]->nation(), -1);

    app.commandController().SendCommand(202, 19, Value::array({"7001,0004"}));
    app.commandController().SendCommand(202, 20, Value::array({"7001,0004"}));
    settle();
    ASSERT_EQ(handled(202, 20), 2u);
    EXPECT_EQ(&lobby.npcInfo(), &group);
    EXPECT_EQ(group.name(), "Sand Riders");
    // The earlier 120 is gone as well: a field of the wrong type is reset, not left at its last
    // value.
    EXPECT_EQ(group.baseRank(), 0);      // a text is no whole number
    EXPECT_EQ(group.goupLimit(), "");    // a number is no text
    ASSERT_EQ(lobby.terms().size(), 1u);
    EXPECT_EQ(lobby.terms()[0]->id(), "T2");
    EXPECT_EQ(lobby.terms()[0]->nation(), 0);  // the text of a digit is no whole number
    // A new entry was made for T2 instead of the old one being refilled, which is why code still
    // holding the earlier list goes on reading Mara.
    EXPECT_NE(lobby.terms()[0], earlier[0]);
    EXPECT_EQ(earlier[0]->name(), "Mara");

    // This packet has no server text: field 0 is the creator flag and field 1 the table of
    // members. A flag that is not true therefore does not stop the members from being read.
    ASSERT_TRUE(push(ScriptPacket(202, 22, {1, table({row({102.5, "Ina", 12, true}), row({103, "Ulf", 9, false})})})));
    EXPECT_FALSE(lobby.isTermCreater());  // the number 1 is not the Boolean true
    ASSERT_EQ(lobby.termMembers().size(), 2u);
    EXPECT_EQ(lobby.termMembers()[0]->id(), 0);  // a real with a fraction is no whole number
    EXPECT_EQ(lobby.termMembers()[1]->id(), 103);
    EXPECT_EQ(timeline(), (Lines{"EVENT_TERM_GET_NPC_GROUP_INFO", "EVENT_TERM_GET_NPC_GROUP_LIST",
                                 "EVENT_TERM_GET_NPC_GROUP_INFO", "EVENT_TERM_GET_NPC_GROUP_LIST",
                                 "EVENT_TERM_GET_TERM_INFO"}));
}

TEST_F(Received202StandInTest, OutOfTheTeamWithNoFieldsStillRaisesItsEvent) {
    // The packet carries no fields at all, so the handler may not depend on a flag or a text
    // before it raises this event.
    ASSERT_TRUE(push(ScriptPacket(202, 30)));
    EXPECT_EQ(timeline(), Lines{"EVENT_TERM_OUT"});
}

TEST_F(Received202StandInTest, TeamBattlePushIsParsedIntoLanes) {
    ASSERT_TRUE(push(teamBattle()));
    EXPECT_EQ(timeline(), Lines{"EVENT_TERM_FIGHT_DATA"});

    const auto& record = kestoria::ModelLocator::Instance().fightData();
    EXPECT_EQ(record.fightOveType(), "2");
    EXPECT_EQ(record.reward(), "Merit 80");
    // Lane 0 keeps the 0028 entry that moves D2 away, while D2's later 0024 is listed on lane 1.
    // The armies before the bar are those first placed on the lane, so D2 stays named on lane 0
    // and is not added to lane 1.
    EXPECT_EQ(lanesOf(record), (std::vector<std::string>{
                                   "A1 D2 | A1:0021 D2:0021 A1:0024 D2:0026 A1:0023 D2:0022 D2:0028",
                                   "A2 D1 | A2:0021 D1:0021 D2:0024",
                               }));
    // D2 is the second defender. Read after the lanes were built, its sceneId is the target of the
    // "0:1" move, not the lane 0 it started on.
    EXPECT_EQ(record.defArmyVOs()[1]->sceneId, "1");
    // The two seats of an army share one type and count once. 4002,0001 appears among attackers
    // and defenders and counts for each side, which makes four entries from three different types.
    EXPECT_EQ(record.assetList().size(), 4u);  // two types a side
}

// Bad lanes, unknown armies and seats outside the group are left out of the lanes; a push whose
// armies or actions are not tables changes nothing at all.
TEST_F(Received202StandInTest, HostileTeamBattlePushesChangeNothingAndCrashNothing) {
    // A1 asks for lanes 9 and -1, gets neither, and so its 0024 has no lane to go to. ZZ is in
    // neither army table. D1 is placed on lane 0, and its move to lane 5 is left out, so its later
    // actions stay on lane 0.
    ASSERT_TRUE(push(ScriptPacket(202, 29,
                                  {
                                      table({row({"A1", "Mara", "", table({row({"4002,0001", 10, 1, 1})})})}),
                                      table({row({"D1", "Bandits", "", table({row({"4002,0001", 1, 1, 1})})})}),
                                      table({
                                          row({"A1", "0", "4008,0021", "9"}),
                                          row({"A1", "0", "4008,0021", "-1"}),
                                          row({"A1", "0", "4008,0024", ""}),
                                          row({"ZZ", "0", "4008,0021", "0"}),
                                          row({"D1", "0", "4008,0021", "0"}),
                                          row({"D1", "0", "4008,0028", "0:5"}),
                                          row({"D1", "12", "4008,0026", "10"}),
                                          row({"D1", "0", "4008,0025", ""}),
                                      }),
                                      "1",
                                      "",
                                  })));
    const auto& record = kestoria::ModelLocator::Instance().fightData();
    EXPECT_TRUE(record.attArmyVOs()[0]->units().empty());  // seat 10 is outside the group
    // A troop change on seat 12 plays; the unit group passes it over.
    EXPECT_EQ(lanesOf(record), (std::vector<std::string>{"D1 | D1:0021 D1:0026 D1:0025"}));

    // A well-formed battle replaces the record first, so that the pushes below have known contents
    // they could damage.
    ASSERT_TRUE(push(teamBattle()));
    clear();
    const Value kept = record.data();
    // The three pushes fail in different ways: a text in place of the attackers, the number 7 in
    // place of the actions, and no fields at all.
    ASSERT_TRUE(push(ScriptPacket(202, 29, {"armies", table({}), table({})})));
    ASSERT_TRUE(push(ScriptPacket(202, 29, {table({}), table({}), 7})));
    ASSERT_TRUE(push(ScriptPacket(202, 29)));
    EXPECT_EQ(timeline(), Lines{});
    // Both the raw data and the values parsed from it are compared, since a push could alter one
    // and leave the other.
    EXPECT_TRUE(record.data() == kept);
    EXPECT_EQ(record.fightOveType(), "2");
    EXPECT_EQ(record.attArmyVOs().size(), 2u);
}
