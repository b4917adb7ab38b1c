#include "commands/Received_303.h"

#include "classes/ModelLocator.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "models/train/CultivateMode.h"
#include "models/train/HeroInfo.h"
#include "support/HandlerTest.h"
#include "support/ReplyTable.h"
#include "support/StandInAppTest.h"
#include "utils/Language.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/info/TechInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using kestoria::MaidDataProxy;
using kestoria::MaidTaskRequest;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::row;
using testsupport::table;

namespace {

using Lines = std::vector<std::string>;

// The texts behind the five links: a button label for each, and the state texts. "Grain at {0}"
// has a placeholder that takes a hundredth of the row's count, so 250 reads "Grain at 2.5";
// "Ores:" has none and gets the count appended, so 3 reads "Ores:3".
constexpr const char* LANGUAGE =
    R"(<lan><item id="2012,05017">Claim</item><item id="2012,12011">Harvest</item><item id="2012,09028">Trade</item>)"
    R"(<item id="2012,07004">Dispatch</item><item id="2012,13004">Smelt</item>)"
    R"(<item id="2012,12009">Salary ready</item><item id="2012,12010">No salary</item>)"
    R"(<item id="2012,12012">Farm ready</item><item id="2012,12013">Farm growing</item>)"
    R"(<item id="2012,12014">Grain at {0}</item>)"
    R"(<item id="2012,12015">Dispatch ready</item><item id="2012,12016">Dispatch busy</item>)"
    R"(<item id="2012,12017">Ores:</item></lan>)";

// One row for each of the five links, as state, then count, then a third field that linksOf does
// not print. The rows carry no name of their link, so moving one gives its numbers to another
// link.
Value links() {
    return table({row({1, 0, 0}), row({0, 0, "8001,0004"}), row({1, 250, 0}), row({2, 0, 0}), row({1, 3, 0})});
}

// A maid state reply: picture, name, level, four unread values, the add-task flag, the tasks,
// the info lines and the links.
Value state(const Value& canAdd, const Value& tasks, const Value& linkTable) {
    // Whether a task can be added is field 9, the tasks are field 10, the info lines field 11 and
    // the links field 12. The flag and the tables are passed as a Value, so that a test can send a
    // wrong type in their place.
    return Value::array({true, "", "7005,0002", "Lina", 3, 0, 0, 0, 0, canAdd, tasks,
                         table({row({"Levy at noon"}), row({"Research done"})}), linkTable});
}

// An empty target or intro still leaves its blanks, so "[9003,0001  1 5 0 No gold]" with two
// spaces means a task without a target.
std::string tasksOf(const MaidDataProxy& maid) {
    std::string text;
    for (const auto& t : maid.taskVOs()) {
        // CD goes through Value's own text, which prints the time 1700000000000.0 as plain digits
        // without decimals.
        text += "[" + t->type + " " + t->target + " " + std::to_string(t->state) + " " + Value(t->CD).toString() + " " +
                std::to_string(t->count) + " " + t->intro + (t->isAdd ? " add" : "") + "]";
    }
    return text;
}

std::string linksOf(const MaidDataProxy& maid) {
    std::string text;
    for (const auto& l : maid.linklVOs()) {
        // The order is key, icon, state/count, button label, state label. A link without key, icon
        // and labels therefore prints as blanks around its numbers, as in "[  1/1  ]".
        text += "[" + l->key + " " + l->iconClassName + " " + std::to_string(l->state) + "/" + std::to_string(l->count) +
                " " + l->btnLabel + " " + l->label() + "]";
    }
    return text;
}

class Received303Test : public StandInAppTest {
protected:
    // The texts are set on the Language class, not on an object of the fixture, so each fixture
    // loads them itself rather than rely on what another test left there.
    Received303Test() { kestoria::Language::setXML(LANGUAGE); }
};

class Received303HandlerTest : public testsupport::HandlerTest {
protected:
    Received303HandlerTest() { kestoria::Language::setXML(LANGUAGE); }
    [[nodiscard]] const MaidDataProxy& maid() { return models().maidDataProxy(); }
};

}  // namespace

// request -> stored state -> event and follow-ups, for every operation.
TEST_F(Received303Test, EveryOperationOverTheLink) {
    const Value none = Value::array();
    const Value ok = Value::array({true, ""});
    // Numbers arrive both as numbers and as text: the second row sends its state as "1" and its CD
    // as "5", and both must be read as numbers.
    const Value tasks = table({row({"9003,0003", "Ulf", 0, 1700000000000.0, 10, ""}), row({"9003,0001", "", "1", "5", 0, "No gold"})});
    // Each entry gives the request, the reply, a reader of the stored state with its expected
    // text, the events and the follow-up requests. A request of std::nullopt means that the server
    // sends the packet unasked; a null reader means that there is no stored state to compare.
    check({
        {"303/1 maid state", 303, 1, none, packet(303, 1, state(true, tasks, links())),
         [](ModelLocator& m) {
             // The third task in the expected text is the add-task slot: no type, state -1. The
             // stored data begins after the flag and the text, so the name, field 3 of the reply,
             // is found at index 1.
             const auto& maid = m.maidDataProxy();
             return tasksOf(maid) + " " + maid.taslInfos() + describe(maid.miadData()[1]);
         },
         "[9003,0003 Ulf 0 1700000000000 10 ][9003,0001  1 5 0 No gold][  -1 0 0  add] Levy at noon\nResearch done\n\"Lina\"",
         {"EVENT_MAID_GET_DATA_SUCESSES"}, {}},
        {"303/2 upgrade offer", 303, 2, none,
         packet(303, 2, Value::array({true, "", table({row({"Rose", "7005,0003"})}), "Faster tasks", 20, 500})),
         [](ModelLocator& m) { return describe(m.maidDataProxy().upgradeListData); },
         R"([[["Rose", "7005,0003"]], "Faster tasks", 20, 500])", {"EVENT_MAID_GET_UPGRADE_DATA_SUCESSES"}, {}},
        {"303/3 upgrade", 303, 3, Value::array({"7005,0003"}), packet(303, 3, ok), nullptr, "", {"EVENT_MAID_UPGRADE_SUCESSES"}, {}},
        {"303/4 task types", 303, 4, none,
         packet(303, 4, Value::array({true, "", table({row({"9003,0001", "Levy"}), row({"9003,0002", "Collect"})})})),
         [](ModelLocator& m) { return describe(m.maidDataProxy().taskListData); },
         R"([["9003,0001", "Levy"], ["9003,0002", "Collect"]])", {"EVENT_MAID_GET_TASK_DATA_SUCESSES"}, {}},
        {"303/5 buildings", 303, 5, none, packet(303, 5, Value::array({true, "", table({row({3, "Barracks"})})})),
         [](ModelLocator& m) { return describe(m.maidDataProxy().buildListData); }, R"([[3, "Barracks"]])",
         {"EVENT_MAID_GET_BUILD_DATA_SUCESSES"}, {}},
        {"303/6 heroes and modes", 303, 6, Value::array({1}),
         packet(303, 6, Value::array({true, "", table({row({"4001,0007", "Ulf", 30, "12", 9, 14, "4010,0002"})}),
                                      table({row({"6001,0002", "Deluxe", "7001,0001", "60"})})})),
         [](ModelLocator& m) {
             // One reply fills two lists, the heroes from field 2 and the modes from field 3. The
             // "12" sent as text becomes a number, while the 14 sent as a number is kept as text
             // in Lv. Reading with at(0) throws if a list stayed empty.
             const auto& h = *m.maidDataProxy().heroListData().at(0);
             const auto& c = *m.maidDataProxy().heroCultivate().at(0);
             return h.Id + " " + h.Name + " " + std::to_string(h.T) + "/" + std::to_string(h.Y) + "/" +
                    std::to_string(h.Z) + " " + h.Lv + " " + h.Face + " | " + c.Id + " " + c.Name + " " + c.CostType +
                    " " + std::to_string(c.CostValue);
         },
         "4001,0007 Ulf 30/12/9 14 4010,0002 | 6001,0002 Deluxe 7001,0001 60", {"EVENT_MAID_GET_HERO_DATA_SUCESSES"}, {}},
        {"303/7 technologies", 303, 7, none, packet(303, 7, Value::array({true, "", table({row({"3001,0002", "Masonry", "Walls hold"})})})),
         [](ModelLocator& m) {
             const auto& t = *m.maidDataProxy().techListData().at(0);
             return t.techNumber + " " + t.techName + " " + t.techInterduce;
         },
         "3001,0002 Masonry Walls hold", {"EVENT_MAID_GET_TECH_DATA_SUCESSES"}, {}},
        {"303/8 equipment table", 303, 8, std::nullopt, packet(303, 8, Value::array({true, "", table({row({"E1"})})})),
         [](ModelLocator& m) { return describe(m.maidDataProxy().eqiuListData); }, R"([["E1"]])",
         {"EVENT_MAID_GET_EQIU_DATA_SUCESSES"}, {}},
        {"303/9 create a task", 303, 9, MaidTaskRequest::plain("9003,0002"), packet(303, 9, ok), nullptr, "",
         {"EVENT_MAID_CREATE_TASK_SUCESSES"}, {"303/4"}},
        {"303/10 cancel a task", 303, 10, Value::array({"9003,0003"}), packet(303, 10, ok), nullptr, "",
         {"EVENT_MAID_MOD_TASK_SUCESSES"}, {"303/1"}},
        {"303/11 unasked", 303, 11, std::nullopt, packet(303, 11, ok), nullptr, "", {"EVENT_MAID_GET_RANK_SUCESSES"}, {"303/1"}},
        {"303/12 equipment to enhance", 303, 12, none,
         packet(303, 12, Value::array({true, "", table({row({"E9", "7002,0001", "Axe", "7004,0003", "4", "7002,0002", 30,
                                                                  "7002,0005", "6"})})})),
         [](ModelLocator& m) {
             // The nine fields of the row are read by position. The level "4" and the last value
             // "6" come as text and are stored as numbers, like the 30 that comes as one.
             const auto& e = *m.maidDataProxy().enhanceData().at(0);
             return e.equipID + " " + e.equipNmuber + " " + e.equipName + " " + e.equipRate + " " +
                    std::to_string(e.currentStrengthLevel) + " " + e.equipMajorAttribute + " " +
                    std::to_string(e.equipMajorAttributeValue) + " " + e.equipSubAttribute + " " +
                    std::to_string(e.equipSubAttributeValue);
         },
         "E9 7002,0001 Axe 7004,0003 4 7002,0002 30 7002,0005 6", {"EVENT_MAID_EQUIP_ENHANCE"}, {}},
    });
}

// The nine task layouts: whole numbers go out as whole numbers, typed amounts as texts.
TEST_F(Received303Test, TaskRequestsGoOutInTheirLayouts) {
    const Value requests[] = {
        MaidTaskRequest::levyEvent(2),
        MaidTaskRequest::plain("9003,0002"),
        MaidTaskRequest::heroTask("4001,0007", "10"),
        MaidTaskRequest::buildingTask(3, "5"),
        MaidTaskRequest::researchTask("3001,0002", "2"),
        MaidTaskRequest::enhanceTask("E9", "0", "12"),
        MaidTaskRequest::dispatchTask(1, true, false, true, "300"),
        MaidTaskRequest::plain("9003,0008"),
        MaidTaskRequest::powerUpTask("4001,0007", "6001,0002", 5, 40, 30, 20),
    };
    // Packets that arrived earlier are left out by starting here, and the test for 303/9 below
    // leaves out any other operation, so only the nine task requests are compared.
    const std::size_t before = server.received().size();
    // One after the other as the dialogs send them; the last waits until all have arrived.
    const std::size_t last = std::size(requests) - 1;
    for (std::size_t i = 0; i < last; ++i) {
        app.commandController().SendCommand(303, 9, requests[i]);
    }
    ask(303, 9, requests[last]);
    Lines sent;
    for (std::size_t i = before; i < server.received().size(); ++i) {
        if (server.received()[i].is(303, 9)) sent.push_back(describe(server.received()[i].fields));
    }
    // Each request starts with its task type, followed by pairs of a parameter code and its value.
    // The plain ones have the type alone, the enhance task has three pairs and so seven fields,
    // the power-up task six pairs and thirteen fields.
    EXPECT_EQ(sent, (Lines{
                        R"(["9003,0001", "9004,0001", 2])",
                        R"(["9003,0002"])",
                        R"(["9003,0003", "9004,0002", "4001,0007", "9004,0003", "10"])",
                        R"(["9003,0004", "9004,0004", 3, "9004,0005", "5"])",
                        R"(["9003,0005", "9004,0006", "3001,0002", "9004,0007", "2"])",
                        R"(["9003,0006", "9004,0008", "E9", "9004,0009", "0", "9004,0010", "12"])",
                        R"(["9003,0007", "9004,0017", 1, "9004,0018", "7004,0002;7004,0004", "9004,0019", "300"])",
                        R"(["9003,0008"])",
                        R"(["9003,0009", "9004,0011", "4001,0007", "9004,0012", "6001,0002", "9004,0013", 5, )"
                        R"("9004,0014", 40, "9004,0015", 30, "9004,0016", 20])",
                    }));
    // Field 4 is the joined list of the chosen codes. The second and third code bring their own
    // semicolon, so leaving out the first keeps a leading one, while leaving out the second, as in
    // the request above, gives no doubled one.
    EXPECT_EQ(describe(MaidTaskRequest::dispatchTask(2, false, true, true, "0")[4]), R"(";7004,0003;7004,0004")");
    // A type that needs parameters must be built by its own method: 9003,0003 is the hero task,
    // and plain throws instead of making a request without its pairs.
    EXPECT_THROW((void)MaidTaskRequest::plain("9003,0003"), std::logic_error);
}

// Creating a task asks for the task types before the task tab learns of it; changing a task
// and the unasked 303/11 ask for the state first.
TEST_F(Received303HandlerTest, FollowUpsLeaveBeforeTheirEvents) {
    const Value ok = Value::array({true, ""});
    // Requests and events stand in one timeline here, so their order is compared; the test over
    // the link lists them apart.
    expectOperations(303, {
        {9, ok, nullptr, "", {"send 303/4", "EVENT_MAID_CREATE_TASK_SUCESSES"}},
        {10, ok, nullptr, "", {"send 303/1", "EVENT_MAID_MOD_TASK_SUCESSES"}},
        {11, ok, nullptr, "", {"send 303/1", "EVENT_MAID_GET_RANK_SUCESSES"}},
    });
}

// The links take their key, icon and labels from their row's position; the add-task slot needs
// the Boolean true; a new state makes new lists and leaves the records handed out before alone.
TEST_F(Received303HandlerTest, MaidStateBuildsTasksAndLinksByPosition) {
    deliver(303, 1, state(true, table({row({"9003,0005", "Masonry", 0, 0, 2, ""})}), links()));
    // State 1 gives "Salary ready", 0 on the second link "Farm growing" and 2 on the fourth
    // "Dispatch busy". The keys are not the button labels: the fifth link has the key "Smelting"
    // and the label "Smelt".
    EXPECT_EQ(linksOf(maid()), "[Claim main.taxIcon 1/0 Claim Salary ready]"
                               "[Harvest main.foodBtn 0/0 Harvest Farm growing]"
                               "[Trade main.tradeMC 1/250 Trade Grain at 2.5]"
                               "[Dispatch main.shopIcon 2/0 Dispatch Dispatch busy]"
                               "[Smelting main.taxIcon 1/3 Smelt Ores:3]");
    // These are copies of the list entries, not references into the list, so after the next reply
    // they still name the old records.
    const auto earlierTask = maid().taskVOs().at(0);
    const auto earlierLink = maid().linklVOs().at(0);

    // "1" as text equals 1 by value; a sixth row has no place; the number 1 adds no slot.
    deliver(303, 1, state(1, table({row({"9003,0009", "Ulf", "2"})}),
                          table({row({"1", 0}), row({"1", 0}), row({0, 300}), row({"1", 0}), row({0, "7"}), row({1, 1})})));
    // The task row had only three fields; the missing CD and count read as 0 and the missing intro
    // as empty.
    EXPECT_EQ(tasksOf(maid()), "[9003,0009 Ulf 2 0 0 ]");
    // 300 reads as "3" without decimals. The sixth row still makes a link with its state and
    // count, but there is no key, icon or label for its position.
    EXPECT_EQ(linksOf(maid()), "[Claim main.taxIcon 1/0 Claim Salary ready]"
                               "[Harvest main.foodBtn 1/0 Harvest Farm ready]"
                               "[Trade main.tradeMC 0/300 Trade Grain at 3]"
                               "[Dispatch main.shopIcon 1/0 Dispatch Dispatch ready]"
                               "[Smelting main.taxIcon 0/7 Smelt Ores:7]"
                               "[  1/1  ]");
    EXPECT_EQ(earlierTask->type, "9003,0005");
    EXPECT_EQ(earlierLink->label(), "Salary ready");

    deliver(303, 1, state(false, table({}), table({row({1, 0}), row({1, 0}), row({1, 150})})));
    EXPECT_EQ(tasksOf(maid()), "");
    // Fewer rows make fewer links, with none kept from the earlier five. The assertion ends the
    // test here on a wrong size, before index 2 could be read past the end.
    ASSERT_EQ(maid().linklVOs().size(), 3u);
    EXPECT_EQ(maid().linklVOs()[2]->label(), "Grain at 1.5");
}

// Every failure shows field 1 in the alert and changes nothing; a reply without the tables the
// operation turns into lists fails without a text.
TEST_F(Received303HandlerTest, FailuresAndMalformedListsChangeNothing) {
    std::vector<Operation> cases;
    for (std::uint32_t op = 1; op <= 12; ++op) {
        // The hero list's failure is told, so that the dialog that asked stops waiting.
        Lines told{"alert: Refused"};
        if (op == 6) told.push_back("EVENT_MAID_GET_HERO_DATA_FAILED");
        // The two empty tables sit where 303/6 expects its lists, so there the false flag alone
        // causes the failure.
        cases.push_back({op, Value::array({false, "Refused", table({}), table({})}), nullptr, "", told});
    }
    const Value t = table({row({"x"})});
    // Both replies carry the flag true, so no alert is due. The first has a text where the task
    // table belongs, the second ends after the info lines and lacks the links.
    for (const Value& fields : {Value::array({true, "", "7005,0002", "Lina", 3, 0, 0, 0, 0, true, "tasks", table({}), table({})}),
                                Value::array({true, "", "7005,0002", "Lina", 3, 0, 0, 0, 0, true, table({}), table({})})}) {
        cases.push_back({1, fields, nullptr, "", {}});
    }
    cases.push_back({4, Value::array({true, ""}), nullptr, "", {}});
    cases.push_back({5, Value::array({true, "", "buildings"}), nullptr, "", {}});
    // The hero table is there but the table of modes is missing. That counts as a failure too, so
    // the failure event is raised, though without an alert.
    cases.push_back({6, Value::array({true, "", t}), nullptr, "", {"EVENT_MAID_GET_HERO_DATA_FAILED"}});
    cases.push_back({7, Value::array({true, "", 7}), nullptr, "", {}});
    cases.push_back({8, Value::array({true, ""}), nullptr, "", {}});
    cases.push_back({12, Value::array({true, ""}), nullptr, "", {}});
    // An operation number past the last one, 12, does nothing even when its flag is true.
    cases.push_back({13, Value::array({true, ""}), nullptr, "", {}});
    expectOperations(303, cases);
    // No good reply came before these cases, so unchanged means still null or empty here.
    EXPECT_TRUE(maid().miadData().isNull());
    EXPECT_TRUE(maid().taskVOs().empty());
    EXPECT_TRUE(maid().upgradeListData.isNull());
    EXPECT_TRUE(maid().taskListData.isNull());
    EXPECT_TRUE(maid().heroListData().empty());
    EXPECT_TRUE(maid().techListData().empty());
    EXPECT_TRUE(maid().enhanceData().empty());
}
