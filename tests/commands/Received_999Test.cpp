#include "commands/Received_999.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/events/MouseEvent.h"
#include "platform/io/AssetsRoot.h"
#include "support/HandlerTest.h"
#include "support/ValueText.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

using kestoria::GameApp;
using platform::Value;

namespace {

class Received999Test : public testsupport::HandlerTest {
protected:
    // The packaged skins, for the alert's buttons; no root container, so no tap on the stage.
    Received999Test()
        : HandlerTest([] { platform::AssetLibrary::instance().loadFolder(platform::AssetsRoot::path() / "skins"); }) {
        kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"2", "", "10.0.0.9", "7001", 0, false};
        kestoria::Global::USER_NAME = "demo";
        kestoria::Global::USER_PASS = "0123456789abcdef0123456789abcdef";
    }
    // A click on the shown alert's close button, which reaches the alert alone.
    static void closeAlert() {
        auto* close = kestoria::AlertController::Instance()->closeButton();
        ASSERT_NE(close, nullptr);
        close->skin()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK, true, {}, {}, false));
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

    closeAlert();  // no tap on the stage, which would wake the link too
    ASSERT_EQ(socket.connectCalls.size(), attempts + 1);
    EXPECT_EQ(socket.connectCalls.back().host, "10.0.0.9");
    EXPECT_EQ(socket.connectCalls.back().port, 7001);
}

TEST_F(Received999Test, OtherOperationsAndEmptyNoticesShowNothing) {
    deliver(999, 1, Value::array({"text"}));
    deliver(999, 999, Value::array());
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(kestoria::AlertController::Instance()->closeButton(), nullptr);
}
