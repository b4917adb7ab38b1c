/*
 * Checks the 305 replies for merchants, trade, smelting and smelting teams. One fixture runs a
 * table of requests and replies through check() and compares stored state, events and follow-up
 * requests. The other hands replies to the handler through expectOperations() and compares a
 * single timeline, where the order of boxes, sends and events shows. Cases in one test share the
 * models, so a later case sees what an earlier one stored; the failure and malformed-list tests
 * depend on this.
 */
#include "commands/Received_305.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/weave/WeaveDataProxy.h"
#include "support/HandlerTest.h"
#include "support/ReplyTable.h"
#include "support/StandInAppTest.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::ModelLocator;
using kestoria::WeaveDataProxy;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::row;
using testsupport::table;

namespace {

using Lines = std::vector<std::string>;

// The client's own texts, looked up by id, for boxes whose words do not come from the reply: a
// bought chance (305/19), a failed smelt (305/18), the retrained smelter (305/20) and the two
// outcomes of a skill reset (305/24). Changing a text here means changing the box lines expected
// below.
constexpr const char* LANGUAGE =
    R"(<lan><item id="2012,25081">Chance bought</item><item id="2012,25083">Smelting failed</item>)"
    R"(<item id="2012,25084">Smelter retrained</item><item id="2012,23096">Skill reset</item>)"
    R"(<item id="2012,23097">Skill kept</item></lan>)";

// The smelting data: levels, rates, price, chances, buy button, prices, skills, ores, faces and
// the smelting level.
Value smeltingData() {
    // Fields 0 to 16, with the three tables at 13, 14 and 15 and the smelting level last. The
    // positions matter: a test below overwrites field 14 to break the ore table. A success stores
    // this reply whole, flag and text included, unlike the merchant list, which is kept from field
    // 2 on.
    return Value::array({true, "", 12, 11, 60, 10, 30, 2, 5, true, 20, 0, 50, table({row({"S1", "Steady hands"})}),
                         table({row({"7006,0001", 0, "Iron", 1, 10, 5, 60, 5})}), table({row({"4010,0002"})}), 3});
}

// Writes each team as one bracket, so a wrong conversion shows in the text: the level sent as "20"
// must read 20. Columns a short row lacks show as empty text or 0, which turns the row 7, "Ina"
// into [7 Ina  0  0 0/0].
std::string teamsOf(ModelLocator& m) {
    std::string text;
    for (const auto& t : m.weaveDataProxy().teams()) {
        text += "[" + t->Id() + " " + t->createrName() + " " + t->mineralName() + " " + std::to_string(t->createrLvl()) +
                " " + t->teamLimit() + " " + std::to_string(t->lvlLimit()) + " " + std::to_string(t->currNum()) + "/" +
                std::to_string(t->maxNum()) + "]";
    }
    return text;
}

// Puts the team's id and the player's standing first, then the members. The button mark depends on
// that standing: in the created team Ulf has it and Mara, the player, does not, while in the
// joined team nobody has it.
std::string membersOf(ModelLocator& m) {
    const WeaveDataProxy& w = m.weaveDataProxy();
    std::string text = w.teamId + (w.isTeamCreater() ? " created" : " joined");
    for (const auto& member : w.teamsMember) {
        text += " [" + member->Id + " " + member->name + " " + std::to_string(member->lvl) +
                (member->showBtn ? " button" : "") + "]";
    }
    return text;
}

class Received305Test : public StandInAppTest {
protected:
    // Both have to be set before a reply arrives: the language supplies the client's box texts,
    // and the nickname is what makes the player the Mara of the 305/13 member list, whose team
    // then counts as created.
    Received305Test() {
        kestoria::Language::setXML(LANGUAGE);
        models().playerProxy().Nickname = "Mara";
    }
};

class Received305HandlerTest : public testsupport::HandlerTest {
protected:
    Received305HandlerTest() {
        kestoria::Language::setXML(LANGUAGE);
        models().playerProxy().Nickname = "Mara";
    }
};

}  // namespace

// request -> stored state -> events and follow-ups, for every operation.
TEST_F(Received305Test, EveryOperationOverTheLink) {
    const Value none = Value::array();
    const Value ok = Value::array({true, ""});
    // A row gives the request's fields, or nullopt where the reply comes unasked, then the packet,
    // a reader for the stored state with its expected text, the events and the follow-up requests.
    // A null reader goes with an empty text where the row names no stored state. Events and
    // follow-ups stand in separate lists, so their order relative to each other is left to the
    // next test. The empty reply to 305/14 still raises its event, so that operation needs no
    // success flag.
    check({
        {"305/1 merchants", 305, 1, none,
         packet(305, 1, Value::array({true, "", table({row({"7007,0001", "Ada", "Trades grain", "7008,0001", 30, false})}), 90})),
         [](ModelLocator& m) { return describe(m.collectionProxy().businessLeagueData); },
         R"([[["7007,0001", "Ada", "Trades grain", "7008,0001", 30, false]], 90])", {"EVENT_BUSINESSlEAGUE_DATA"}, {}},
        {"305/2 hire a merchant", 305, 2, Value::array({"7007,0001"}), packet(305, 2, ok), nullptr, "",
         {"EVENT_HIREBUSINESSMAN_BACK"}, {"305/1"}},
        {"305/3 hire all", 305, 3, none, packet(305, 3, ok), nullptr, "", {"EVENT_BUSINESSMAN_ALL_OPEN"}, {"305/1"}},
        {"305/4 trade data", 305, 4, none,
         packet(305, 4, Value::array({true, "", 0, "a", "b", "c", true, 20, 1, 5,
                                      table({row({"7007,0002", "Bo", "", "Buys ore"})}), table({row({"7007,0001"})})})),
         [](ModelLocator& m) { return describe(m.collectionProxy().associationData[0]); }, "0",
         {"EVENT_ASSOCIATION_NEWS"}, {}},
        {"305/5 refresh the partners", 305, 5, none, packet(305, 5, ok), nullptr, "", {}, {"305/4"}},
        {"305/6 trade", 305, 6, Value::array({"7007,0002"}), packet(305, 6, Value::array({true, "", 300, true, 50})),
         [](ModelLocator& m) { return describe(m.collectionProxy().tradeSuccessData); }, "[300, true, 50]",
         {"EVENT_TRADE_SUCCESS"}, {"305/4"}},
        {"305/7 buy trade chances", 305, 7, Value::array({3}), packet(305, 7, ok), nullptr, "", {}, {"305/4"}},
        {"305/21 smelting data", 305, 21, none, packet(305, 21, smeltingData()),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().skillData); }, describe(smeltingData()),
         {"EVENT_GET_WEAVE_DATA", "EVENT_SMELT_REFRESH_SMELT_NUMBER"}, {}},
        {"305/22 partners", 305, 22, none, packet(305, 22, Value::array({true, "", table({row({"M7", "Ulf", 20, 5, 2})})})),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().memberData); }, R"([["M7", "Ulf", 20, 5, 2]])",
         {"EVENT_SMELTING_MEMBER_DATA"}, {}},
        {"305/23 smelt", 305, 23, Value::array({"7006,0001", 1, "M7", ""}), packet(305, 23, ok), nullptr, "", {}, {"305/21"}},
        // Unasked: only field 0 comes off, field 1 is the amount gained.
        {"305/18 result of a smelt", 305, 18, std::nullopt,
         packet(305, 18, Value::array({true, 120, true, false, false, true, false, false, false})),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().weaveGainData); },
         "[120, true, false, false, true, false, false, false]", {"EVENT_SMELT_MAKE_SUCCESS"}, {}},
        {"305/19 buy a chance", 305, 19, none, packet(305, 19, ok), nullptr, "", {"box: Chance bought"}, {"305/21"}},
        // The number 1 equals true by value; a text does not.
        {"305/24 reset a skill", 305, 24, Value::array({"S1"}), packet(305, 24, Value::array({true, "", 1})), nullptr, "",
         {"box: Skill reset"}, {"305/21"}},
        {"305/24 skill kept", 305, 24, Value::array({"S1"}), packet(305, 24, Value::array({true, "", "yes"})), nullptr, "",
         {"box: Skill kept"}, {"305/21"}},
        {"305/20 unasked", 305, 20, std::nullopt, packet(305, 20, ok), nullptr, "",
         {"box: Smelter retrained", "EVENT_RETRAIN_SUCCESS"}, {"305/8"}},
        {"305/8 base data", 305, 8, none, packet(305, 8, Value::array({true, "", "base", 1})),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().weaveBaseData); }, R"(["base", 1])",
         {"EVENT_GET_WEAVE_DATA"}, {}},
        // Smelting teams: columns converted, a short row keeps the start values.
        {"305/9 team list", 305, 9, none,
         packet(305, 9, Value::array({true, "", table({row({"T1", "Ulf", "Iron", "20", "any", 10, 1, 3}), row({7, "Ina"})})})),
         &teamsOf, "[T1 Ulf Iron 20 any 10 1/3][7 Ina  0  0 0/0]", {"EVENT_WEAVE_TEAM_CHANGE"}, {}},
        {"305/10 create a team", 305, 10, Value::array({"7006,0001", 10, true, 0}), packet(305, 10, ok), nullptr, "",
         {"EVENT_CREATE_TEAM_SUCCESS"}, {"305/9"}},
        {"305/11 joined", 305, 11, std::nullopt, packet(305, 11, ok), nullptr, "", {"EVENT_JOIN_TEAM_SUCCESS"}, {}},
        {"305/12 leave", 305, 12, Value::array({"T1"}), packet(305, 12, ok), nullptr, "", {"EVENT_LEAVE_SUCCESS"}, {}},
        {"305/13 members", 305, 13, std::nullopt,
         packet(305, 13, Value::array({true, table({row({"M1", "Mara", 30}), row({"M7", "Ulf", "20"})}), 42})), &membersOf,
         "42 created [M1 Mara 30] [M7 Ulf 20 button]", {"EVENT_MEMBER_INFO"}, {}},
        {"305/14 team gone", 305, 14, std::nullopt, packet(305, 14, none), nullptr, "", {"EVENT_WEAVE_REMOVE"}, {}},
        {"305/15 team request", 305, 15, Value::array({"T1"}), packet(305, 15, ok), nullptr, "", {}, {"305/9", "305/8"}},
        {"305/16", 305, 16, std::nullopt, packet(305, 16, ok), nullptr, "", {}, {}},
        {"305/17 dismiss", 305, 17, Value::array({"T1"}), packet(305, 17, ok), nullptr, "", {}, {"305/9"}},
    });
}

// Events, requests and confirmations in their order where it matters: those that fetch before
// their event, the trade after it, the confirmations of 305/19, 305/20 and 305/24.
TEST_F(Received305HandlerTest, StepsOfASuccessKeepTheirOrder) {
    const Value ok = Value::array({true, ""});
    // The orders differ between operations and cannot be unified: buying a chance (305/19) sends
    // its request before the box, resetting a skill (305/24) shows the box first, and 305/20 puts
    // its request between the box and the event.
    expectOperations(305, {
        {2, ok, nullptr, "", {"send 305/1", "EVENT_HIREBUSINESSMAN_BACK"}},
        {3, ok, nullptr, "", {"send 305/1", "EVENT_BUSINESSMAN_ALL_OPEN"}},
        {6, Value::array({true, "", 300, false, 0}), nullptr, "", {"EVENT_TRADE_SUCCESS", "send 305/4"}},
        {10, ok, nullptr, "", {"send 305/9", "EVENT_CREATE_TEAM_SUCCESS"}},
        {19, ok, nullptr, "", {"send 305/21", "box: Chance bought"}},
        {24, Value::array({true, "", true}), nullptr, "", {"box: Skill reset", "send 305/21"}},
        {20, ok, nullptr, "", {"box: Smelter retrained", "send 305/8", "EVENT_RETRAIN_SUCCESS"}},
        {21, smeltingData(), nullptr, "", {"EVENT_GET_WEAVE_DATA", "EVENT_SMELT_REFRESH_SMELT_NUMBER"}},
    });
}

// Every failure shows field 1 in the self-closing box and stores, raises and fetches nothing,
// except the smelt (its event after the text), the team request 305/15 (it fetches anyway,
// then shows the text) and the result of a smelt (the client's own text, then its event).
TEST_F(Received305HandlerTest, FailuresShowInTheBox) {
    const Value refused = Value::array({false, "Refused", table({})});
    std::vector<Operation> cases;
    // Operations 15, 18 and 23 are absent because their failures do more than show field 1; they
    // get their own cases below.
    for (std::uint32_t op : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 19, 20, 21, 22, 24}) {
        cases.push_back({op, refused, nullptr, "", {"box: Refused"}});
    }
    cases.push_back({23, Value::array({false, "Not enough rubies"}), nullptr, "",
                     {"box: Not enough rubies", "EVENT_SMELT_RUBY_NOT_ENOUGH"}});
    cases.push_back({15, Value::array({false, "No such team"}), nullptr, "",
                     {"send 305/9", "send 305/8", "box: No such team"}});
    // The box holds the client's text for a failed smelt, and "Server words" must not appear. In
    // the next case the number 1 stands where true is expected, followed by an amount, and the
    // reply still ends as a failure.
    cases.push_back({18, Value::array({false, "Server words", 5}), nullptr, "", {"box: Smelting failed", "EVENT_WEAVE_FAIL"}});
    cases.push_back({18, Value::array({1, 120}), nullptr, "", {"box: Smelting failed", "EVENT_WEAVE_FAIL"}});
    expectOperations(305, cases);
    // No case above was a success, so these models must be as empty as at the start.
    const auto& weave = models().weaveDataProxy();
    EXPECT_EQ(weave.skillData.size(), 0u);
    EXPECT_EQ(weave.memberData.size(), 0u);
    EXPECT_EQ(weave.weaveGainData.size(), 0u);
    EXPECT_EQ(weave.weaveBaseData.size(), 0u);
    EXPECT_TRUE(weave.teams().empty());
    EXPECT_EQ(models().collectionProxy().businessLeagueData.size(), 0u);
    EXPECT_EQ(models().collectionProxy().tradeSuccessData.size(), 0u);
}

// A member list of a team the player did not create offers no button; one without a member
// table, and lists without their tables, change nothing.
TEST_F(Received305HandlerTest, TeamMembersAndMalformedLists) {
    // Here the number 1 passes as the flag. The reply has no text field: the member table is field
    // 1 and the team's id field 2. Neither member is Mara, so the team reads as joined.
    expectOperations(305, {{13, Value::array({1, table({row({"M1", "Ulf", 30}), row({"M2", "Ina", 9})}), "T5"}), &membersOf,
                            "T5 joined [M1 Ulf 30] [M2 Ina 9]", {"EVENT_MEMBER_INFO"}}});
    // Copies the list before further replies arrive, so the last check can tell whether its first
    // entry survived them unchanged.
    const auto earlier = models().weaveDataProxy().teamsMember;
    Value noOres = smeltingData();
    // Puts a text where the ore table belongs. The flag still says success, yet nothing may be
    // stored or raised.
    noOres.set(14, "ores");
    // The first case carries the id T6 but no member table, and T5 must remain: the table has to
    // be checked before the id is taken over. The team and partner lists likewise stay empty and
    // raise no event, and 305/25 has no effect at all.
    expectOperations(305, {
        {13, Value::array({true, "members", "T6"}), &membersOf, "T5 joined [M1 Ulf 30] [M2 Ina 9]", {}},
        {21, noOres, [](ModelLocator& m) { return std::to_string(m.weaveDataProxy().skillData.size()); }, "0", {}},
        {9, Value::array({true, ""}), &teamsOf, "", {}},
        {22, Value::array({true, "", 4}), [](ModelLocator& m) { return std::to_string(m.weaveDataProxy().memberData.size()); },
         "0", {}},
        {25, Value::array({true, ""}), nullptr, "", {}},
    });
    EXPECT_EQ(earlier[0]->name, "Ulf");
}
