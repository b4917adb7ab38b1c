#include "commands/Received_100.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "support/HandlerTest.h"

#include <gtest/gtest.h>

using kestoria::GameApp;
using platform::Value;

namespace {

class Received100Test : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received100Test, EachClockReplyReplacesTheOffset) {
    EXPECT_DOUBLE_EQ(GameApp::ServerTime(), 0);  // the milliseconds since start alone
    advance(5000);
    deliver(100, 1, Value::array({1.7e12}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_SERVER_TIME_UPDATE"}));
    EXPECT_DOUBLE_EQ(GameApp::timeSpan, 1.7e12 - 5000);
    EXPECT_DOUBLE_EQ(GameApp::ServerTime(), 1.7e12);
    advance(1000);
    EXPECT_DOUBLE_EQ(GameApp::ServerTime(), 1.7e12 + 1000);

    // The local milliseconds since start give no offset; a smaller clock moves ServerTime back.
    deliver(100, 1, Value::array({6000}));
    EXPECT_DOUBLE_EQ(GameApp::timeSpan, 0);
    deliver(100, 1, Value::array({"4000"}));  // a text holding a number
    EXPECT_DOUBLE_EQ(GameApp::ServerTime(), 4000);
}

TEST_F(Received100Test, AReplyWithoutANumberLeavesTheClock) {
    advance(3000);
    deliver(100, 1, Value::array({10000}));
    clear();
    for (const Value& f : {Value::array(), Value::array({"soon"}), Value::array({true}), Value::array({Value()})}) {
        deliver(100, 1, f);
    }
    deliver(100, 2, Value::array({99999}));  // not an operation of the family
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_DOUBLE_EQ(GameApp::ServerTime(), 10000);
}

// The clock reply does not stop the watchdog of a request still waiting for its answer.
TEST_F(Received100Test, AClockReplyLeavesTheWatchdogRunning) {
    app.commandController().SendCommand(200, 6, Value::array());
    deliver(100, 1, Value::array({10000}));
    EXPECT_TRUE(watchdogRunning());
}
