/*
 * Builds the application object on a fake socket and a hand-driven clock and checks what must hold
 * for the whole program: one instance at a time, a failed construction that leaves nothing behind,
 * an event bus that runs its listeners at once, and server time as offset plus elapsed
 * milliseconds. The bus test opens the link first, because one of its listeners sends a request
 * during the dispatch. Offset and server settings are static, so they outlive an application
 * object and are cleared by the singleton reset.
 */
#include "Global.h"
#include "classes/GameApp.h"

#include "classes/CommandController.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "platform/core/SingletonReset.h"
#include "support/FakeSocket.h"
#include "support/ManualClock.h"
#include "support/PacketPeer.h"
#include "utils/TimerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using kestoria::GameApp;
using kestoria::GameDefine;
using testsupport::FakeSocket;

namespace {

// Listens on the bus and logs what it sees; `second` sends a request from inside its listener.
struct BusListener : platform::Lifetime {
    // Keeps a reference, so the log must outlive the listener.
    explicit BusListener(std::vector<std::string>& l) : log(l) {}
    void first(platform::Event& e) {
        // The target is compared with the running instance, which shows that the app itself
        // dispatched the event.
        log.push_back(std::string("first ") + (e.target() == GameApp::Instance() ? "app" : "other"));
    }
    void second() {
        log.push_back("second");
        // Needs a live application object, since the instance pointer is used without a check.
        GameApp::Instance()->commandController().SendCommand(201, 4, platform::Value::array());
    }
    std::vector<std::string>& log;
};

class GameAppTest : public testsupport::ManualClockTest {
protected:
    // Declared before the reference below, which binds to the object it holds. Moving the pointer
    // into the app leaves that object at the same address, so the test can still drive the socket.
    std::unique_ptr<FakeSocket> made = std::make_unique<FakeSocket>();
    FakeSocket& socket = *made;
};

}  // namespace

TEST_F(GameAppTest, OneApplicationObjectWithItsControllers) {
    EXPECT_EQ(GameApp::Instance(), nullptr);
    {
        GameApp app(std::move(made));
        EXPECT_EQ(GameApp::Instance(), &app);
        // The game state is the app's own, and goes with it.
        kestoria::ModelLocator::Instance().playerProxy().Level = 7;
        // The command controller's tick is on the ticker from the start.
        EXPECT_TRUE(kestoria::TimerController::getInstance().running());
        app.commandController().socket().Connect("h", 1);
        EXPECT_EQ(socket.connectCalls.size(), 1u);  // the app's link runs on the given socket

        try {
            // Expected to throw, so the next line runs only if the constructor wrongly succeeds.
            GameApp second;
            ADD_FAILURE() << "a second application object was made";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Single Instance Error!");
        }
        // The failed second construction must disturb neither the registered instance nor its
        // state: the level set to 7 above is still there.
        EXPECT_EQ(GameApp::Instance(), &app);
        EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().Level, 7);
    }
    EXPECT_EQ(GameApp::Instance(), nullptr);
    // With the app gone the locator answers with fresh state, so the 7 has not leaked out of the
    // block.
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().Level, 0);
}

TEST_F(GameAppTest, AFailedConstructionLeavesNoInstance) {
    kestoria::ModelLocator early;  // the app's own locator cannot be made beside it
    EXPECT_THROW(GameApp app(std::move(made)), std::logic_error);
    EXPECT_EQ(GameApp::Instance(), nullptr);
}

TEST_F(GameAppTest, TheBusRunsListenersAtOnceInRegistrationOrder) {
    GameApp app(std::move(made));
    testsupport::PacketPeer server(socket, kestoria::CommandController::PACKAGE_CODE);
    // The link has to be open before the dispatch, or the listener's request would not show up
    // among the sent packets.
    app.commandController().socket().Connect("h", 1);
    socket.acceptConnection();
    server.clearSent();  // the connection login
    std::vector<std::string> log;
    BusListener listener(log);
    const auto type = GameDefine::EVENT_SERVER_TIME_UPDATE;
    EXPECT_FALSE(app.hasEventListener(type));
    app.addEventListener(type, &listener, &BusListener::first);
    app.addEventListener(type, &listener, &BusListener::second);
    app.addEventListener(type, &listener, &BusListener::first);  // already registered
    EXPECT_TRUE(app.hasEventListener(type));
    EXPECT_TRUE(app.willTrigger(type));

    EXPECT_TRUE(app.dispatchEvent(platform::Event(type)));
    log.push_back("dispatched");
    // The repeated registration neither adds a second "first app" nor moves it behind "second".
    // "dispatched" comes last because the listeners had finished when the dispatch returned.
    EXPECT_EQ(log, (std::vector<std::string>{"first app", "second", "dispatched"}));
    EXPECT_EQ(server.sentHeads(), "201/4#0");  // sent from inside the dispatch

    // One removal is enough, although this listener was added twice.
    app.removeEventListener(type, &listener, &BusListener::first);
    app.removeEventListener(type, &listener, &BusListener::second);
    EXPECT_FALSE(app.hasEventListener(type));
    log.clear();
    app.dispatchEvent(platform::Event(type));
    EXPECT_TRUE(log.empty());
}

TEST_F(GameAppTest, ServerTimeIsTheOffsetPlusTheMillisecondsSinceStart) {
    clock.advance(1500);
    EXPECT_EQ(GameApp::ServerTime(), 1500);  // no clock reply yet
    GameApp::timeSpan = 1.7e12 - 1500;       // as a reply of 1.7e12 at this moment sets it
    // The offset of 1.7e12 - 1500 plus the 1500 ms already elapsed gives exactly 1.7e12.
    EXPECT_EQ(GameApp::ServerTime(), 1.7e12);
    clock.advance(250);
    EXPECT_EQ(GameApp::ServerTime(), 1.7e12 + 250);
}

TEST_F(GameAppTest, TheResetClearsTheServerSettingsAndTheClockOffset) {
    { GameApp app(std::move(made)); }  // registers the reset
    // Set after the app was destroyed, so only the reset below can have emptied these values.
    kestoria::Global::SEVER_INFO = kestoria::ServerInfo{"S1", "One", "10.0.0.1", "8000", 0, false};
    GameApp::WebsiteDomain = "www.example.org";
    GameApp::timeSpan = 42;
    platform::SingletonReset::resetAll();
    for (const std::string& text :
         {GameApp::ServerHost(), GameApp::ServerPort(), GameApp::SeverCode(), GameApp::WebsiteDomain}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(GameApp::timeSpan, 0);
}
