#include "classes/GameApp.h"

#include "classes/CommandController.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "platform/core/SingletonReset.h"
#include "platform/net/WebRequest.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ProbeView.h"
#include "views/AlertController.h"
#include "views/loader/LoadDataView.h"
#include "views/main/MainView.h"
#include "views/tip/SimpleAlertTip.h"
#include "views/tip/SimpleTxtTip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using platform::Value;
using testsupport::LoginScenario;
using testsupport::Scenario;
using testsupport::ScriptPacket;

namespace {

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";
const std::string REFUSAL = "Your account is in use.";

// Work that an alert's callback would start, were it run.
int callbacksRun = 0;

struct UpCase {
    const char* name;
    // Puts it up, in the city; the test's app and stand-ins at hand.
    void (*putUp)(testsupport::AppFixture&, kestoria::GameApp&, testsupport::StandInGameServer&);
    friend void PrintTo(const UpCase& c, std::ostream* os) { *os << c.name; }
};

// Quitting (the end of a run after SIGTERM or the window's close) takes every singleton down
// with the same reset as the executable. Whatever is on the screen, nothing then reaches an
// object already freed (the sanitizers' build catches that) and nothing starts new work: no
// web request, no connection, no callback of an alert.
class ShutDownTest : public testsupport::AppFixture, public ::testing::WithParamInterface<UpCase> {
protected:
    void inTheCity() {
        Scenario s = LoginScenario::oneServer();
        s.game.on(200, 23).times(1).send(200, 23, {true, "", true});
        s.game.on(200, 23).send(200, 23, {false, REFUSAL});
        s.game.on(200, 24).send(200, 24, LoginScenario::entry(true, 99));
        s.game.on(208, 1).close();
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        ASSERT_NE(dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get()), nullptr);
    }
};

}  // namespace

TEST_P(ShutDownTest, QuittingWithItUpStartsNothingAndReachesNothingFreed) {
    inTheCity();
    GetParam().putUp(*this, app(), game());
    pump();
    callbacksRun = 0;
    const auto webRequests = standins().web().requests().size();
    const int connections = game().accepted();

    platform::SingletonReset::resetAll();
    EXPECT_EQ(platform::WebRequest::pending(), 0);
    EXPECT_EQ(standins().web().requests().size(), webRequests);
    pump();
    EXPECT_EQ(game().accepted(), connections);
    EXPECT_EQ(callbacksRun, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WhatIsUp, ShutDownTest,
    ::testing::Values(
        // The link's own login refused after a close by the server: closing its alert would
        // bring the start screen back.
        UpCase{"TheRefusalOfTheLinksLogin",
               [](testsupport::AppFixture&, kestoria::GameApp& app, testsupport::StandInGameServer&) {
                   app.commandController().SendCommand(208, 1, Value::array(), false);
               }},
        UpCase{"TheServerNotice",
               [](testsupport::AppFixture&, kestoria::GameApp&, testsupport::StandInGameServer& game) {
                   game.push(ScriptPacket(999, 999, {"The server restarts at noon."}));
               }},
        UpCase{"AnAlertWithTwoCallbacks",
               [](testsupport::AppFixture&, kestoria::GameApp&, testsupport::StandInGameServer&) {
                   kestoria::AlertController::show("Sure?", {}, kestoria::AlertController::OK | kestoria::AlertController::CANCEL,
                                                   [] { ++callbacksRun; }, {}, [] { ++callbacksRun; });
               }},
        UpCase{"AServerMessageWithItsCloseCallback",
               [](testsupport::AppFixture&, kestoria::GameApp&, testsupport::StandInGameServer&) {
                   kestoria::ViewController::showAlert1("No.", [] { ++callbacksRun; });
               }},
        UpCase{"AWindowAPopUpAndAnUntrackedPopUp",
               [](testsupport::AppFixture&, kestoria::GameApp& app, testsupport::StandInGameServer&) {
                   app.viewController().showRankView();
                   kestoria::PopWiewController::PopViewLeftToCenter(std::make_shared<testsupport::ProbeView>());
                   kestoria::PopWiewController::PopView(std::make_shared<testsupport::ProbeView>());
               }},
        UpCase{"TheToastTheFloatingTextAndTheLoadingOverlay",
               [](testsupport::AppFixture&, kestoria::GameApp& app, testsupport::StandInGameServer&) {
                   kestoria::SimpleAlertTip::showMsg("Saved.");
                   kestoria::SimpleTxtTip::showMsg("+ 5");
                   app.viewController().loaderDataView()->show("loading......");
               }}),
    [](const ::testing::TestParamInfo<UpCase>& info) { return std::string(info.param.name); });
