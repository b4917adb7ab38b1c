/*
 * Checks that replies of command 208 are stored whole and announced, whether their flag is true or
 * false. The two quest lists have a field each, while the quest actions, operations 3 to 9, share
 * a single field that the next action overwrites. A listener therefore has to read that field
 * while its event is being raised, which QuestScreen does in order to prove that storing comes
 * before the event.
 */
#include "commands/Received_208.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::GameApp;
using kestoria::GameDefine;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

Value rewards() { return Value::array({Value::array({"1001,0011", "Iron sword", "", "7004,0002"})}); }

// The flag is false on purpose although the reply carries a quest: the list must be stored and
// announced all the same.
Value mainQuests() {
    return Value::array({false, "Quests are resting",
                         Value::array({Value::array({"12", "Gate", 2, "Hold it", "Win 3 fights", 1, rewards()})})});
}

Value dailyQuests() {
    return Value::array({true, "", 4, 2, 5, true, false,
                         Value::array({Value::array({"d5", "31", "Patrol", 1, "Walk", "Go", 0, "0/3", rewards()})})});
}

// Describes the one field shared by the actions, so it shows the latest reply and not which action
// it belonged to.
std::string action(ModelLocator& m) { return ValueText::describe(m.collectionProxy().task_mainAccetp); }

class Received208Test : public StandInAppTest {};

// Reads the shared action field inside each action's event, as the quest screens do.
struct QuestScreen : platform::Lifetime {
    // Registers on the running app, so a screen has to be created before the first reply is
    // delivered or it would not see that event.
    QuestScreen() {
        for (const auto event : {GameDefine::EVENT_TASK_MAIN_ACCETP, GameDefine::EVENT_TASK_DAY_COMPLETE}) {
            GameApp::Instance()->addEventListener(event, this, &QuestScreen::onAction);
        }
    }
    // Pairs the event's type with the field as it stands at that moment. If the event were raised
    // before storing, the text would be that of the previous action.
    void onAction(platform::Event& e) {
        seen.push_back(std::string(e.type()) + " " + action(kestoria::ModelLocator::Instance()));
    }
    std::vector<std::string> seen;
};

class Received208HandlerTest : public testsupport::HandlerTest {};

}  // namespace

// Nothing is tested or shown here: every reply is stored whole and announced.
TEST_F(Received208Test, EveryOperationOverTheLink) {
    // Builds a row for an action from its text and event. The expected text is put together from
    // the same word, so "accepted" must read back as [true, "accepted"].
    const auto actionCase = [](std::uint16_t op, Value request, const char* text, const char* event) {
        return OperationCase{"208/" + std::to_string(op), 208, op, std::move(request),
                             packet(208, op, Value::array({true, text})), &action,
                             std::string(R"([true, ")") + text + R"("])", {event}, {}};
    };
    check({
        {"208/1 main quests", 208, 1, Value::array(), packet(208, 1, mainQuests()),
         [](ModelLocator& m) { return describe(m.collectionProxy().task_mainTaskData); }, describe(mainQuests()),
         {"EVENT_TASK_MAIN_DATA"}, {}},
        {"208/2 daily quests", 208, 2, Value::array(), packet(208, 2, dailyQuests()),
         [](ModelLocator& m) { return describe(m.collectionProxy().task_dayTaskData); }, describe(dailyQuests()),
         {"EVENT_TASK_DAY_DATA"}, {}},
        actionCase(3, Value::array({"12"}), "accepted", "EVENT_TASK_MAIN_ACCETP"),
        actionCase(4, Value::array({"12"}), "cancelled", "EVENT_TASK_MAIN_CANCEL"),
        actionCase(5, Value::array({"12"}), "claimed", "EVENT_TASK_MAIN_CLAIM"),
        actionCase(6, Value::array(), "refreshed", "EVENT_TASK_REFRESH_DAY_TASK_BY_RUBY"),
        actionCase(7, Value::array({"d5"}), "taken", "EVENT_TASK_DAY_ACCETP"),
        actionCase(8, Value::array({"d5"}), "dropped", "EVENT_TASK_DAY_CANCEL"),
        actionCase(9, Value::array({"d5", true}), "finished", "EVENT_TASK_DAY_COMPLETE"),
    });
}

// A listener tells the actions apart only by their event; each sees its own reply.
TEST_F(Received208HandlerTest, QuestActionsShareOneStoredReply) {
    QuestScreen screen;
    deliver(208, 3, Value::array({true, "accepted"}));
    deliver(208, 9, Value::array({false, "Not done yet"}));
    // The first entry keeps "accepted" although the field has been overwritten since, because it
    // was copied to text during its own event.
    EXPECT_EQ(screen.seen, (std::vector<std::string>{"EVENT_TASK_MAIN_ACCETP [true, \"accepted\"]",
                                                     "EVENT_TASK_DAY_COMPLETE [false, \"Not done yet\"]"}));
    EXPECT_EQ(action(models()), R"([false, "Not done yet"])");
    EXPECT_EQ(timeline(), (Lines{"EVENT_TASK_MAIN_ACCETP", "EVENT_TASK_DAY_COMPLETE"}));

    clear();
    // Operation 10 is ignored, even with a true flag.
    deliver(208, 10, Value::array({true, ""}));
    EXPECT_EQ(timeline(), Lines{});
}
