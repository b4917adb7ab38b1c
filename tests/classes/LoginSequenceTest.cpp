#include "classes/GameApp.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/AnnouncementProxy.h"
#include "platform/storage/DataDirectory.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"
#include "utils/Cookie.h"
#include "views/AlertController.h"
#include "views/base/BaseView.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"
#include "views/create/CreateStep1.h"
#include "views/create/CreateView.h"
#include "views/leader/LeaderControl.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::GameApp;
using kestoria::GameDefine;
using kestoria::ServerInfo;
using platform::Value;

namespace {

const ServerInfo VALLEY{"2", "Valley", "127.0.0.1", "8482", 1, true};
const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The login listeners of the app, their events raised by hand, on a screen test: the root
// container on a stage with the packaged skins, the link a socket double.
class LoginSequenceTest : public testsupport::ScreenTest {
protected:
    LoginSequenceTest() { platform::DataDirectory::setPath(data.path()); }
    [[nodiscard]] const std::shared_ptr<kestoria::BaseView>& levelOne() { return views().levelFirstView(); }
    void raise(std::string_view event) { app.dispatchEvent(platform::Event(event)); }
    // The login up to a standing connection, the connection login answered by hand.
    void loginAndConnect(bool listen = true) {
        app.login(VALLEY, "demo", DIGEST, listen);
        socket.acceptConnection();
        server.clearSent();
    }
    void connected(bool hasCharacter) {
        kestoria::ModelLocator::Instance().announcementProxy().connectInfo.set(Value::array({true, "", hasCharacter}));
        raise(GameDefine::EVENT_CONNECT_SERVER);
    }
    // Logged in and in the city.
    void enterGame() {
        loginAndConnect();
        connected(true);
        raise(GameDefine::EVENT_LOGIN_ENTER);
        server.clearSent();
    }
    [[nodiscard]] static kestoria::LoginMainView* startScreenOf(const std::shared_ptr<kestoria::BaseView>& view) {
        return dynamic_cast<kestoria::LoginMainView*>(view.get());
    }

    testsupport::TempFolder data;
};

}  // namespace

TEST_F(LoginSequenceTest, TheAppMakesItsControllersAndItsStartOpensTheStartScreen) {
    EXPECT_EQ(&app.viewController(), &kestoria::ViewController::Instance());
    EXPECT_EQ(app.viewController().loaderDataView()->parent(), nullptr);
    EXPECT_NE(app.leader(), nullptr);
    EXPECT_EQ(levelOne(), nullptr);
    app.Start();
    const auto* start = startScreenOf(levelOne());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isAutoLogin());
    EXPECT_FALSE(start->isReLogin());
    EXPECT_EQ(start->numChildren(), 1);  // its skin alone: no panel before its own start has run
}

TEST_F(LoginSequenceTest, ALoginTakesTheRecordAndTheAccountAndConnects) {
    const auto connectsBefore = socket.connectCalls.size();
    app.login(std::nullopt, "demo", DIGEST);
    app.reLogin(std::nullopt, "demo", DIGEST);
    EXPECT_EQ(socket.connectCalls.size(), connectsBefore);
    EXPECT_EQ(GameApp::ServerHost(), "");
    EXPECT_EQ(kestoria::Global::USER_NAME, "");
    raise(GameDefine::EVENT_LOGIN_ENTER);  // no listener: nothing opens
    EXPECT_EQ(levelOne(), nullptr);

    app.login(VALLEY, "demo", DIGEST);
    ASSERT_EQ(socket.connectCalls.size(), connectsBefore + 1);
    EXPECT_EQ(socket.connectCalls.back().host, "127.0.0.1");
    EXPECT_EQ(socket.connectCalls.back().port, 8482);
    EXPECT_EQ(GameApp::SeverCode(), "2");
    EXPECT_EQ(kestoria::Global::SEVER_INFO, VALLEY);
    EXPECT_EQ(kestoria::Global::USER_PASS, DIGEST);
    socket.acceptConnection();
    ASSERT_EQ(server.sentHeads(), "200/23#0");
    EXPECT_TRUE(Value::deepEquals(server.sent()[0].Fields, Value::array({"demo", DIGEST, "2"})));
}

TEST_F(LoginSequenceTest, AddListenerAloneWaitsForTheResultWithoutConnecting) {
    const auto connectsBefore = socket.connectCalls.size();
    app.addListener();
    EXPECT_EQ(socket.connectCalls.size(), connectsBefore);
    raise(GameDefine::EVENT_LOGIN_CREATE);
    EXPECT_NE(dynamic_cast<kestoria::CreateView*>(levelOne().get()), nullptr);
}

TEST_F(LoginSequenceTest, TheFirstResultEndsTheLoginAndOpensItsScreens) {
    struct Road {
        std::string_view event;
        std::function<bool()> opened;
        std::string sent;
    };
    const std::vector<Road> roads{
        {GameDefine::EVENT_LOGIN_ENTER,
         [this] {
             return dynamic_cast<kestoria::MainView*>(levelOne().get()) &&
                    dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get());
         },
         "200/6#0 200/15#0 203/4#0"},
        {GameDefine::EVENT_LOGIN_LEAD,
         [this] {
             return dynamic_cast<kestoria::MainView*>(levelOne().get()) && !views().levelSecondView();
         },
         "200/6#0 200/15#0 202/4#0"},
        {GameDefine::EVENT_LOGIN_CREATE,
         [this] { return dynamic_cast<kestoria::CreateView*>(levelOne().get()) != nullptr; },
         ""},
    };
    // The chat, as a login's re-start has made it before the result: the head-up display only
    // takes it.
    kestoria::ChatView::instance();
    for (const auto& road : roads) {
        views().clearLayer();
        // Two logins before any result: each listener is there once.
        loginAndConnect();
        app.login(VALLEY, "demo", DIGEST);
        socket.acceptConnection();
        server.clearSent();
        raise(road.event);
        EXPECT_TRUE(road.opened()) << road.event;
        EXPECT_EQ(server.sentHeads(), road.sent) << road.event;
        // The listeners are gone: no later result changes the screens. (A later failure is the
        // link's own, for which the last test below.)
        const auto shown = levelOne();
        for (const auto event :
             {GameDefine::EVENT_LOGIN_ENTER, GameDefine::EVENT_LOGIN_LEAD, GameDefine::EVENT_LOGIN_CREATE}) {
            raise(event);
        }
        EXPECT_EQ(levelOne(), shown) << road.event;
    }
}

TEST_F(LoginSequenceTest, AConnectionWithACharacterIsRememberedRestartsAndEntersTheGame) {
    enterGame();  // a city, a head-up display, a chat panel on it
    app.reLogin(VALLEY, "demo", DIGEST, false);  // a server switch always listens
    socket.acceptConnection();
    auto window = std::make_shared<kestoria::BaseView>();
    kestoria::PopWiewController::PopViewLeftToCenter(window);
    root->addChild(kestoria::ChatView::instance());
    server.clearSent();

    connected(true);
    auto& cookie = kestoria::Cookie::getInstance();
    EXPECT_EQ(cookie.userName(), "demo");
    EXPECT_EQ(cookie.password(), DIGEST);
    EXPECT_EQ(cookie.serverCode(), VALLEY);
    EXPECT_EQ(levelOne(), nullptr);
    EXPECT_EQ(views().levelSecondView(), nullptr);
    EXPECT_EQ(kestoria::PopWiewController::Instance().currView(), nullptr);
    EXPECT_EQ(kestoria::ChatView::instance()->parent(), nullptr);
    EXPECT_EQ(server.sentHeads(), "201/4#0 200/24#0");  // the chat joined again, then the entry

    // The listener went with its first event: the link's own logins enter nothing.
    server.clearSent();
    connected(true);
    EXPECT_EQ(server.sentHeads(), "");
}

TEST_F(LoginSequenceTest, AConnectionWithoutACharacterOpensTheStartScreenOnItsPanel) {
    loginAndConnect();
    connected(false);
    auto* start = startScreenOf(levelOne());
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isReLogin());
    const auto& panel = start->createView();
    EXPECT_TRUE(panel->isReLogin());
    EXPECT_EQ(start->getChildAt(start->numChildren() - 1), panel);
    EXPECT_EQ(server.sentHeads(), "");
}

TEST_F(LoginSequenceTest, OneLoginAtATimeOwnsTheConnectionEvent) {
    // A login that does not listen drops the listener an earlier one left.
    app.login(VALLEY, "demo", DIGEST);
    loginAndConnect(false);
    connected(true);
    EXPECT_EQ(server.sentHeads(), "");
    EXPECT_EQ(kestoria::Cookie::getInstance().userName(), "");

    // A failed login drops it too, so the retry's connection enters once.
    app.login(VALLEY, "demo", DIGEST);
    raise(GameDefine::EVENT_LOGIN_FAILED);
    connected(true);
    EXPECT_EQ(server.sentHeads(), "");
    loginAndConnect();
    connected(true);
    EXPECT_EQ(server.sentHeads(), "201/4#0 201/5#0 201/4#0 200/24#0");
}

TEST_F(LoginSequenceTest, AFailedLoginPutsThePanelOnTheStartScreenOnlyThere) {
    app.Start();
    auto* start = startScreenOf(levelOne());
    ASSERT_NE(start, nullptr);
    loginAndConnect();
    raise(GameDefine::EVENT_LOGIN_FAILED);
    const auto panel = start->createView();
    EXPECT_EQ(panel->parent(), start);
    EXPECT_FALSE(panel->isReLogin());
    const int children = start->numChildren();
    // The panel already shown stays as it is.
    loginAndConnect();
    raise(GameDefine::EVENT_LOGIN_FAILED);
    EXPECT_EQ(start->numChildren(), children);
    EXPECT_EQ(start->getChildAt(children - 1), panel);

    // After a server switch in the game a failed login changes no screen.
    enterGame();
    const auto hud = levelOne();
    app.reLogin(VALLEY, "demo", DIGEST);
    raise(GameDefine::EVENT_LOGIN_FAILED);
    EXPECT_EQ(levelOne(), hud);
}

TEST_F(LoginSequenceTest, ARefusedEntryAfterTheRestartBringsTheStartScreenBackWithoutItsAutomaticLogin) {
    app.Start();
    loginAndConnect();
    connected(true);  // the levels emptied, 200/24 sent
    ASSERT_EQ(levelOne(), nullptr);
    raise(GameDefine::EVENT_LOGIN_FAILED);
    auto* start = startScreenOf(levelOne());
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isAutoLogin());
    EXPECT_FALSE(start->isReLogin());
    const auto& panel = start->createView();
    EXPECT_EQ(start->getChildAt(start->numChildren() - 1), panel);
    EXPECT_FALSE(panel->isReLogin());  // first-start mode: a new guest account
}

TEST_F(LoginSequenceTest, TheLinksOwnLoginRefusedInTheGameBringsTheStartScreenBackOnceTheAlertIsClosed) {
    enterGame();
    const auto hud = levelOne();
    // The link reconnects on its own, and the server refuses its login.
    socket.peerClose();
    socket.acceptConnection();
    server.deliver(200, 23, Value::array({false, "Your account is in use."}));
    const auto& alert = kestoria::AlertController::Instance();
    ASSERT_NE(alert->parent(), nullptr);
    EXPECT_EQ(ui.textOf(*alert->messageField()), "Your account is in use.");
    EXPECT_EQ(levelOne(), hud);  // while the text is up

    ui.tap(*alert->closeButton()->skin());
    auto* start = startScreenOf(levelOne());
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isAutoLogin());
    EXPECT_EQ(start->getChildAt(start->numChildren() - 1), start->createView());

    // On the start screen a refusal of the link's own changes nothing more.
    const auto shown = levelOne();
    server.deliver(200, 23, Value::array({false, "Still in use."}));
    ui.tap(*alert->closeButton()->skin());
    EXPECT_EQ(levelOne(), shown);
}
