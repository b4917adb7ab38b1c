#include "commands/Received_305.h"

#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/weave/WeaveDataProxy.h"
#include "support/EventMarks.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kestoria::ModelLocator;
using kestoria::WeaveDataProxy;
using platform::Value;
using testsupport::EventMarks;
using testsupport::GameScript;
using testsupport::ScriptPacket;
using testsupport::ValueText;

namespace {

using Lines = std::vector<std::string>;
using Stored = std::function<std::string(ModelLocator&)>;

std::string describe(const Value& v) { return ValueText::describe(v); }
Value row(std::initializer_list<Value> cells) { return Value::array(cells); }
Value table(std::initializer_list<Value> rows) { return Value::array(rows); }

void useLanguage() {
    kestoria::Language::setXML(R"(<lan><item id="2012,25081">Chance bought</item><item id="2012,25083">Smelting failed</item>)"
                               R"(<item id="2012,25084">Smelter retrained</item><item id="2012,23096">Skill reset</item>)"
                               R"(<item id="2012,23097">Skill kept</item></lan>)");
}

// The smelting data: levels, rates, price, chances, prices, skills, ores, faces and level.
Value smeltingData() {
    return Value::array({true, "", 12, 11, 60, 10, 30, 2, 5, true, 20, 0, 50, table({row({"S1", "Steady hands"})}),
                         table({row({"7006,0001", 0, "Iron", 1, 10, 5, 60, 5})}), table({row({"4010,0002"})}), 3});
}

std::string teamsOf(const WeaveDataProxy& w) {
    std::string text;
    for (const auto& t : w.teams()) {
        text += "[" + t->Id() + " " + t->createrName() + " " + t->mineralName() + " " + std::to_string(t->createrLvl()) +
                " " + t->teamLimit() + " " + std::to_string(t->lvlLimit()) + " " + std::to_string(t->currNum()) + "/" +
                std::to_string(t->maxNum()) + "]";
    }
    return text;
}

std::string membersOf(const WeaveDataProxy& w) {
    std::string text = w.teamId + (w.isTeamCreater() ? " created" : " joined");
    for (const auto& m : w.teamsMember) {
        text += " [" + m->Id + " " + m->name + " " + std::to_string(m->lvl) + (m->showBtn ? " button" : "") + "]";
    }
    return text;
}

class Received305Test : public testsupport::StandInAppTest {
protected:
    void SetUp() override {
        useLanguage();
        ASSERT_NO_FATAL_FAILURE(start(GameScript()));
        app.modelLocator().playerProxy().Nickname = "Mara";
    }

    struct Row {
        std::uint32_t op;
        Value request;  // null: a push
        Value fields;
        Stored stored;  // null: nothing is stored
        std::string wantStored;
        Lines want;     // requests and events in the order they left, the request itself included
        Lines notices = {};  // boxes and alerts shown
    };

    void run(const Row& r) {
        clear();
        const std::size_t before = server->received().size();
        if (r.request.isNull()) {
            std::vector<testsupport::ScriptField> push;
            for (std::size_t i = 0; i < r.fields.size(); ++i) push.emplace_back(r.fields[i]);
            ASSERT_TRUE(this->push(ScriptPacket(305, static_cast<std::uint16_t>(r.op), std::move(push)))) << r.op;
        } else {
            ASSERT_TRUE(ask(305, r.op, r.request, r.fields)) << "305/" << r.op;
        }
        ASSERT_TRUE(waitFor([&] { return server->received().size() - before >= r.want.size(); })) << "305/" << r.op;
        EXPECT_EQ(EventMarks::order(*server, before), r.want) << "305/" << r.op;
        Lines notices;
        for (const auto& line : timeline()) {
            if (line.rfind("box: ", 0) == 0 || line.rfind("alert: ", 0) == 0) notices.push_back(line);
        }
        EXPECT_EQ(notices, r.notices) << "305/" << r.op;
        if (r.stored) {
            EXPECT_EQ(r.stored(app.modelLocator()), r.wantStored) << "305/" << r.op;
        }
    }

    EventMarks marks;
};

}  // namespace

// request -> stored state -> follow-ups and events in their order, for every operation.
TEST_F(Received305Test, EveryOperationStoresThenRaisesOrFetches) {
    const Value none = Value::array();
    const Value ok = Value::array({true, ""});
    const Row rows[] = {
        {1, none, Value::array({true, "", table({row({"7007,0001", "Ada", "Trades grain", "7008,0001", 30, false})}), 90}),
         [](ModelLocator& m) { return describe(m.collectionProxy().businessLeagueData); },
         R"([[["7007,0001", "Ada", "Trades grain", "7008,0001", 30, false]], 90])", {"305/1", "EVENT_BUSINESSlEAGUE_DATA"}},
        {2, Value::array({"7007,0001"}), ok, nullptr, "", {"305/2", "305/1", "EVENT_HIREBUSINESSMAN_BACK"}},
        {3, none, ok, nullptr, "", {"305/3", "305/1", "EVENT_BUSINESSMAN_ALL_OPEN"}},
        {4, none,
         Value::array({true, "", 0, "a", "b", "c", true, 20, 1, 5, table({row({"7007,0002", "Bo", "", "Buys ore"})}),
                       table({row({"7007,0001"})})}),
         [](ModelLocator& m) { return describe(m.collectionProxy().associationData[0]); }, "0",
         {"305/4", "EVENT_ASSOCIATION_NEWS"}},
        {5, none, ok, nullptr, "", {"305/5", "305/4"}},
        // The trade tells its effect before the trade data is fetched again.
        {6, Value::array({"7007,0002"}), Value::array({true, "", 300, true, 50}),
         [](ModelLocator& m) { return describe(m.collectionProxy().tradeSuccessData); }, "[300, true, 50]",
         {"305/6", "EVENT_TRADE_SUCCESS", "305/4"}},
        {7, Value::array({3}), ok, nullptr, "", {"305/7", "305/4"}},
        {21, none, smeltingData(), [](ModelLocator& m) { return describe(m.weaveDataProxy().skillData[0]) + " " +
                                                               describe(m.weaveDataProxy().skillData[16]); },
         "true 3", {"305/21", "EVENT_GET_WEAVE_DATA", "EVENT_SMELT_REFRESH_SMELT_NUMBER"}},
        {22, none, Value::array({true, "", table({row({"M7", "Ulf", 20, 5, 2})})}),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().memberData); }, R"([["M7", "Ulf", 20, 5, 2]])",
         {"305/22", "EVENT_SMELTING_MEMBER_DATA"}},
        {23, Value::array({"7006,0001", 1, "M7", ""}), ok, nullptr, "", {"305/23", "305/21"}},
        // The result of a smelt, unasked: only field 0 comes off.
        {18, Value(), Value::array({true, 120, true, false, false, true, false, false, false}),
         [](ModelLocator& m) { return describe(m.weaveDataProxy().weaveGainData); },
         "[120, true, false, false, true, false, false, false]", {"EVENT_SMELT_MAKE_SUCCESS"}},
        {19, none, ok, nullptr, "", {"305/19", "305/21"}, {"box: Chance bought"}},
        {24, Value::array({"S1"}), Value::array({true, "", 1}), nullptr, "", {"305/24", "305/21"}, {"box: Skill reset"}},
        {24, Value::array({"S1"}), Value::array({true, "", "yes"}), nullptr, "", {"305/24", "305/21"}, {"box: Skill kept"}},
        {20, Value(), ok, nullptr, "", {"305/8", "EVENT_RETRAIN_SUCCESS"}, {"box: Smelter retrained"}},
        {8, none, Value::array({true, "", "base", 1}), [](ModelLocator& m) { return describe(m.weaveDataProxy().weaveBaseData); },
         R"(["base", 1])", {"305/8", "EVENT_GET_WEAVE_DATA"}},
        // Smelting teams.
        {9, none, Value::array({true, "", table({row({"T1", "Ulf", "Iron", "20", "any", 10, 1, 3}), row({7, "Ina"})})}),
         [](ModelLocator& m) { return teamsOf(m.weaveDataProxy()); }, "[T1 Ulf Iron 20 any 10 1/3][7 Ina  0  0 0/0]",
         {"305/9", "EVENT_WEAVE_TEAM_CHANGE"}},
        {10, Value::array({"7006,0001", 10, true, 0}), ok, nullptr, "", {"305/10", "305/9", "EVENT_CREATE_TEAM_SUCCESS"}},
        {11, none, ok, nullptr, "", {"305/11", "EVENT_JOIN_TEAM_SUCCESS"}},
        {12, Value::array({"T1"}), ok, nullptr, "", {"305/12", "EVENT_LEAVE_SUCCESS"}},
        {13, Value(), Value::array({true, table({row({"M1", "Mara", 30}), row({"M7", "Ulf", "20"})}), 42}),
         [](ModelLocator& m) { return membersOf(m.weaveDataProxy()); }, "42 created [M1 Mara 30] [M7 Ulf 20 button]",
         {"EVENT_MEMBER_INFO"}},
        {14, Value(), none, nullptr, "", {"EVENT_WEAVE_REMOVE"}},
        {15, Value::array({"T1"}), ok, nullptr, "", {"305/15", "305/9", "305/8"}},
        {16, none, ok, nullptr, "", {"305/16"}},
        {17, Value::array({"T1"}), ok, nullptr, "", {"305/17", "305/9"}},
    };
    for (const auto& r : rows) ASSERT_NO_FATAL_FAILURE(run(r));
}

// Every failure shows field 1 in the self-closing box and stores, raises and fetches nothing,
// except the smelt (its event after the text), the team request 305/15 (it fetches anyway) and
// the result of a smelt (the client's own text, then its event).
TEST_F(Received305Test, FailuresShowInTheBox) {
    const Value refused = Value::array({false, "Refused", table({})});
    for (std::uint32_t op : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 19, 20, 21, 22, 24}) {
        ASSERT_NO_FATAL_FAILURE(run({op, Value::array(), refused, nullptr, "", {"305/" + std::to_string(op)}, {"box: Refused"}}));
    }
    ASSERT_NO_FATAL_FAILURE(run({23, Value::array(), refused, nullptr, "", {"305/23", "EVENT_SMELT_RUBY_NOT_ENOUGH"},
                                 {"box: Refused"}}));
    ASSERT_NO_FATAL_FAILURE(run({15, Value::array(), refused, nullptr, "", {"305/15", "305/9", "305/8"}, {"box: Refused"}}));
    ASSERT_NO_FATAL_FAILURE(run({18, Value(), Value::array({false, "Server words", 5}), nullptr, "", {"EVENT_WEAVE_FAIL"},
                                 {"box: Smelting failed"}}));
    const auto& weave = app.modelLocator().weaveDataProxy();
    EXPECT_EQ(weave.skillData.size(), 0u);
    EXPECT_EQ(weave.weaveGainData.size(), 0u);
    EXPECT_TRUE(weave.teams().empty());
    EXPECT_EQ(app.modelLocator().collectionProxy().businessLeagueData.size(), 0u);
}

// A member list of a team the player did not create offers no button; one without a member
// table, and smelting data without its tables, change nothing.
TEST_F(Received305Test, TeamMembersAndMalformedLists) {
    ASSERT_NO_FATAL_FAILURE(run({13, Value(), Value::array({1, table({row({"M1", "Ulf", 30}), row({"M2", "Ina", 9})}), "T5"}),
                                 [](ModelLocator& m) { return membersOf(m.weaveDataProxy()); },
                                 "T5 joined [M1 Ulf 30] [M2 Ina 9]", {"EVENT_MEMBER_INFO"}}));
    const auto earlier = app.modelLocator().weaveDataProxy().teamsMember;
    ASSERT_NO_FATAL_FAILURE(run({13, Value(), Value::array({true, "members", "T6"}),
                                 [](ModelLocator& m) { return membersOf(m.weaveDataProxy()); },
                                 "T5 joined [M1 Ulf 30] [M2 Ina 9]", {}}));
    Value noOres = smeltingData();
    noOres.set(14, "ores");
    ASSERT_NO_FATAL_FAILURE(run({21, Value::array(), noOres, [](ModelLocator& m) { return describe(m.weaveDataProxy().skillData); },
                                 "[]", {"305/21"}}));
    ASSERT_NO_FATAL_FAILURE(run({9, Value::array(), Value::array({true, ""}), nullptr, "", {"305/9"}}));
    ASSERT_NO_FATAL_FAILURE(run({22, Value::array(), Value::array({true, "", 4}),
                                 [](ModelLocator& m) { return describe(m.weaveDataProxy().memberData); }, "[]", {"305/22"}}));
    EXPECT_EQ(earlier[0]->name, "Ulf");
}

namespace {

// Notices and requests without an event between them, in their true order.
class Received305OrderTest : public testsupport::HandlerTest {
protected:
    Received305OrderTest() { useLanguage(); }
};

}  // namespace

TEST_F(Received305OrderTest, ConfirmationsAndFollowUpsKeepTheirOrder) {
    const struct {
        std::uint32_t op;
        Value fields;
        Lines want;
    } rows[] = {
        {19, Value::array({true, ""}), {"send 305/21", "box: Chance bought"}},
        {24, Value::array({true, "", true}), {"box: Skill reset", "send 305/21"}},
        {20, Value::array({true, ""}), {"box: Smelter retrained", "send 305/8", "EVENT_RETRAIN_SUCCESS"}},
        {15, Value::array({false, "No such team"}), {"send 305/9", "send 305/8", "box: No such team"}},
        {23, Value::array({false, "Not enough rubies"}), {"box: Not enough rubies", "EVENT_SMELT_RUBY_NOT_ENOUGH"}},
        {18, Value::array({false, "Ignored"}), {"box: Smelting failed", "EVENT_WEAVE_FAIL"}},
        {18, Value::array({1, 120}), {"box: Smelting failed", "EVENT_WEAVE_FAIL"}},
    };
    for (const auto& r : rows) {
        clear();
        deliver(305, r.op, r.fields);
        EXPECT_EQ(timeline(), r.want) << "305/" << r.op;
    }
}
