#include "commands/Received_999.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "commands/ReplyNotice.h"
#include "support/HandlerTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

using kestoria::GameApp;
using kestoria::ReplyNotice;
using platform::Value;

namespace {

class Received999Test : public testsupport::HandlerTest {
protected:
    Received999Test() {
        GameApp::ServerHost = "10.0.0.9";
        GameApp::ServerPort = "7001";
        GameApp::SeverCode = "2";
        kestoria::Global::USER_NAME = "demo";
        kestoria::Global::USER_PASS = "0123456789abcdef0123456789abcdef";
    }
    void closeAlert() {
        ASSERT_FALSE(ReplyNotice::shown().empty());
        const auto& notice = ReplyNotice::shown().back();
        ASSERT_TRUE(notice.onClose);
        notice.onClose();
    }
};

}  // namespace

TEST_F(Received999Test, ClosingTheNoticeLogsInAgainOnTheLiveLink) {
    deliver(999, 999, Value::array({"Maintenance at noon"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Maintenance at noon"}));  // nothing raised or sent
    closeAlert();
    EXPECT_EQ(timeline(), (Lines{"alert: Maintenance at noon", "send 200/23"}));
    ASSERT_FALSE(server.sent().empty());
    EXPECT_EQ(testsupport::ValueText::describe(server.sent().back().Fields),
              R"(["demo", "0123456789abcdef0123456789abcdef", "2"])");
    EXPECT_TRUE(socket.connectCalls.size() == 1u);  // the test's own connect only
}

TEST_F(Received999Test, ANoticeClosedWhileTheLinkSleepsConnectsAgain) {
    deliver(999, 999, Value::array({"Server restarting"}));
    // The link goes down and every attempt to come back is refused, until it sleeps.
    socket.peerClose();
    const auto& link = GameApp::Instance()->commandController();
    for (int refused = 0; refused < 10 && !link.isSleeping(); ++refused) socket.fail("connection refused");
    ASSERT_TRUE(link.isSleeping());
    const std::size_t attempts = socket.connectCalls.size();

    closeAlert();  // the notice's own close action, without a tap that would wake the link too
    ASSERT_EQ(socket.connectCalls.size(), attempts + 1);
    EXPECT_EQ(socket.connectCalls.back().host, "10.0.0.9");
    EXPECT_EQ(socket.connectCalls.back().port, 7001);
}

TEST_F(Received999Test, OtherOperationsAndEmptyNoticesShowNothing) {
    deliver(999, 1, Value::array({"text"}));
    deliver(999, 999, Value::array());
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(ReplyNotice::count(), 0u);
}
