#include "commands/Received_201.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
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

namespace {

// One chat line: channel, sender, receiver or tag, message, faction.
Value line(int channel, const char* sender, const char* tag, const char* text, int faction) {
    return Value::array({channel, sender, tag, text, faction});
}

class Received201Test : public StandInAppTest {};

// Sends a request of its own on a new line, as a listening chat may.
struct ChatListener : platform::Lifetime {
    // Registration happens on construction, so a ChatListener must exist before the line it is to
    // hear is delivered.
    ChatListener() { GameApp::Instance()->addEventListener(GameDefine::EVENT_CHAT_MESSAGE_GET, this, &ChatListener::onLine); }
    void onLine() { GameApp::Instance()->commandController().SendCommand(201, 5, Value::array()); }
};

class Received201HandlerTest : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received201Test, EveryOperationOverTheLink) {
    // A request of std::nullopt marks a packet that arrives unasked, as 201/2 and 201/7 do, and a
    // null reader leaves the models uncompared. The last two lists are the events and then the
    // requests that follow by themselves, such as 200/15 after an incoming line.
    check({
        {"201/2 system message", 201, 2, std::nullopt, packet(201, 2, Value::array({"The north gate fell", 3})),
         [](ModelLocator& m) { return describe(m.systerProxy().chatSysterData); }, R"(["The north gate fell", 3])",
         {"EVENT_CHAT_SYSTER_MESSAGE_UPDATA"}, {}},
        {"201/4 enter the chat", 201, 4, Value::array(), packet(201, 4, Value::array({true, ""})), nullptr, "", {}, {}},
        // Texts are kept as they arrive, markup and all: the chat decides how to show them.
        {"201/5 history", 201, 5, Value::array(),
         packet(201, 5,
                Value::array({true, "",
                              Value::array({line(1, "Alder", "", "hi <b>all</b>", 2),
                                            line(3, "System", "", "<font color='#ff0000'>Siege</font>", 0)})})),
         [](ModelLocator& m) { return describe(m.systerProxy().charItemData); },
         R"([[1, "Alder", "", "hi <b>all</b>", 2], [3, "System", "", "<font color='#ff0000'>Siege</font>", 0]])",
         {"EVENT_CHAT_MESSAGE_ITEM_UPDATE"}, {}},
        {"201/6 send a line", 201, 6, Value::array({2, "", "for the guild"}), packet(201, 6, Value::array({true, ""})),
         nullptr, "", {}, {}},
        {"201/7 incoming line", 201, 7, std::nullopt, packet(201, 7, line(0, "Birch", "Alder", "psst", 1)),
         [](ModelLocator& m) { return describe(m.systerProxy().chatClineData); }, R"([0, "Birch", "Alder", "psst", 1])",
         {"EVENT_CHAT_MESSAGE_GET"}, {"200/15"}},
    });
}

// The chat's listener runs inside the event, so its request leaves before the running events.
TEST_F(Received201HandlerTest, AnIncomingLineAsksForTheRunningEventsAfterItsListeners) {
    ChatListener chat;
    deliver(201, 7, line(1, "Birch", "", "hello", 0));
    deliver(201, 7, line(1, "Birch", "", "again", 0));
    EXPECT_EQ(timeline(), (Lines{"EVENT_CHAT_MESSAGE_GET", "send 201/5", "send 200/15", "EVENT_CHAT_MESSAGE_GET",
                                 "send 201/5", "send 200/15"}));
    // Only the second line is left: a new 201/7 replaces the stored line instead of adding to it.
    EXPECT_EQ(testsupport::ValueText::describe(models().systerProxy().chatClineData), R"([1, "Birch", "", "again", 0])");
}

TEST_F(Received201HandlerTest, FailuresShowTheServerTextAndKeepTheHistory) {
    deliver(201, 5, Value::array({true, "", Value::array({line(1, "Alder", "", "kept", 0)})}));
    // This empties the timeline but not the model, so the history's own event cannot mix with the
    // alerts compared below.
    clear();
    for (const std::uint32_t op : {4u, 5u, 6u}) {
        deliver(201, op, Value::array({false, "Chat is closed"}));
        EXPECT_EQ(timeline(), (Lines{"alert: Chat is closed"})) << "201/" << op;
        clear();
    }
    // A history without its table, or a reply the handler does not list, changes nothing.
    deliver(201, 5, Value::array({true, ""}));
    deliver(201, 5, Value::array({true, "", "not a table"}));
    // Even a refusal with a text raises no alert here, because 201/1 is not among the handled
    // operations.
    deliver(201, 1, Value::array({false, "ignored"}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(testsupport::ValueText::describe(models().systerProxy().charItemData), R"([[1, "Alder", "", "kept", 0]])");
}
