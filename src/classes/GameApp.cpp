#include "classes/GameApp.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/AnnouncementProxy.h"
#include "net/CommandCodes.h"
#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/io/AssetsRoot.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/time/Scheduler.h"
#include "utils/Cookie.h"
#include "utils/FieldReader.h"
#include "utils/OfferWallUtils.h"
#include "views/AlertController.h"
#include "views/chat/ChatView.h"
#include "views/create/CreateStep1.h"
#include "views/leader/LeaderControl.h"
#include "views/login/LoginMainView.h"

#include <stdexcept>

namespace kestoria {

namespace {

GameApp* current = nullptr;

// Field of the connection login's reply that says the account has a character on the server.
constexpr std::size_t HAS_CHARACTER = 2;

void resetStatics() {
    GameApp::WebsiteDomain.clear();
    GameApp::timeSpan = 0;
    GameApp::RootCon.reset();
}

}  // namespace

std::string GameApp::WebsiteDomain;
double GameApp::timeSpan = 0;
std::shared_ptr<platform::DisplayObjectContainer> GameApp::RootCon;

namespace {

const std::string& fieldOfServer(std::string ServerInfo::*field) {
    static const std::string none;
    return Global::SEVER_INFO ? (*Global::SEVER_INFO).*field : none;
}

}  // namespace

const std::string& GameApp::ServerHost() { return fieldOfServer(&ServerInfo::host); }
const std::string& GameApp::ServerPort() { return fieldOfServer(&ServerInfo::port); }
const std::string& GameApp::SeverCode() { return fieldOfServer(&ServerInfo::code); }

namespace {

// Registered at start, so that a test which only sets the statics starts the next one clean.
[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add(&resetStatics), true);

}  // namespace

GameApp::GameApp(std::unique_ptr<platform::Socket> socket) {
    if (current) throw std::logic_error("Single Instance Error!");
    current = this;
    try {
        commandController_ = std::make_unique<CommandController>(std::move(socket));
        modelLocator_ = std::make_unique<ModelLocator>();
        viewController_ = &ViewController::Instance();
        leader_ = std::make_unique<LeaderControl>();
    } catch (...) {
        // No destructor runs for a constructor that throws: the instance is withdrawn here.
        current = nullptr;
        throw;
    }
    // Before any login's listeners, so that it sees whether a login of the player is running.
    addEventListener(GameDefine::EVENT_LOGIN_FAILED, this, &GameApp::onLinkLoginFailed);
}

GameApp::~GameApp() {
    if (current == this) current = nullptr;
}

GameApp* GameApp::Instance() { return current; }

void GameApp::Start() {
    const auto version = platform::ApplicationDescriptor::versionNumber(platform::AssetsRoot::path());
    Global::Version = version && !version->empty() ? *version : "9.9.9";
    viewController().showLoginView();
    OfferWallUtils::getInstance().notification();
}

double GameApp::ServerTime() { return timeSpan + platform::Scheduler::current().getTimer(); }

void GameApp::login(const std::optional<ServerInfo>& server, const std::string& userName, const std::string& password,
                    bool listen) {
    if (server) startLogin(*server, userName, password, listen);
}

void GameApp::reLogin(const std::optional<ServerInfo>& server, const std::string& userName,
                      const std::string& password, bool /*listen*/) {
    if (server) startLogin(*server, userName, password, true);
}

void GameApp::startLogin(const ServerInfo& server, const std::string& userName, const std::string& password,
                         bool listen) {
    dispatchEvent(platform::Event(EVENT_LOGIN_START));
    addListener();
    Global::SEVER_INFO = server;
    Global::USER_NAME = userName;
    Global::USER_PASS = password;
    if (listen) {
        addEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &GameApp::onConnected);
    } else {
        // The caller answers the connection itself: an earlier login's listener must not too.
        removeEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &GameApp::onConnected);
    }
    commandController().Login();
}

const std::array<GameApp::LoginListener, 4> GameApp::LOGIN_LISTENERS{{
    {GameDefine::EVENT_LOGIN_CREATE, &GameApp::login_create},
    {GameDefine::EVENT_LOGIN_LEAD, &GameApp::login_leader},
    {GameDefine::EVENT_LOGIN_ENTER, &GameApp::login_enter},
    {GameDefine::EVENT_LOGIN_FAILED, &GameApp::login_failed},
}};

void GameApp::addListener() {
    for (const auto& listener : LOGIN_LISTENERS) addEventListener(listener.event, this, listener.handler);
    loginListening_ = true;
}

void GameApp::removeListeners() {
    for (const auto& listener : LOGIN_LISTENERS) removeEventListener(listener.event, this, listener.handler);
    loginListening_ = false;
}

void GameApp::onConnected() {
    removeEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &GameApp::onConnected);
    Cookie::getInstance().rememberLogin();
    if (connectedWithCharacter()) {
        reStart();
        enterGame();
    } else {
        viewController().showLoginView(true);
    }
}

bool GameApp::connectedWithCharacter() const {
    return FieldReader::isTruthy(modelLocator_->announcementProxy().connectInfo.get()[HAS_CHARACTER]);
}

void GameApp::enterGame() {
    namespace Player = CommandCodes::Player;
    commandController().SendCommand(Player::FAMILY, Player::ENTER_GAME, platform::Value::array());
}

void GameApp::reStart() {
    if (leader_) leader_->destroyMode();
    PopWiewController::RemovAllWin();
    viewController().clearLayer();
    ChatView::instance()->reStart();
}

void GameApp::login_create() {
    removeListeners();
    viewController().showCreate();
}

void GameApp::login_leader() {
    removeListeners();
    viewController().showLeader();
}

void GameApp::login_enter() {
    removeListeners();
    viewController().showWorld();
}

void GameApp::login_failed() {
    removeListeners();
    removeEventListener(GameDefine::EVENT_CONNECT_SERVER, this, &GameApp::onConnected);
    const auto& first = viewController().levelFirstView();
    if (auto* start = dynamic_cast<LoginMainView*>(first.get())) {
        // The player logs in again by hand on the panel; one already shown stays as it is.
        const auto& panel = start->createView();
        if (panel->parent() != start) start->addChild(panel);
    } else if (!first) {
        // The entry was refused after the re-start had emptied the levels.
        backToStart();
    }
    // Anywhere else (a server switch in the game) the screens stay.
}

void GameApp::onLinkLoginFailed() {
    if (loginListening_) return;
    const auto& first = viewController().levelFirstView();
    if (dynamic_cast<LoginMainView*>(first.get())) return;
    // The link is up but no longer logged in: once the player has read the server's text, the
    // start screen comes back.
    const auto& alert = AlertController::Instance();
    if (alert->parent()) {
        alert->addEventListener(platform::Event::REMOVED, this, &GameApp::onRefusalClosed);
    } else {
        backToStart();
    }
}

void GameApp::onRefusalClosed(platform::Event& event) {
    // Taken down with the app at exit, the alert was never read: nothing starts, and the screens'
    // controller may already be gone.
    if (platform::SingletonReset::resetting()) return;
    const auto& alert = AlertController::Instance();
    if (event.target() != alert.get()) return;  // a part of the alert, not the alert
    alert->removeEventListener(platform::Event::REMOVED, this, &GameApp::onRefusalClosed);
    backToStart();
}

void GameApp::backToStart() { viewController().showLoginView(false, false); }

}  // namespace kestoria
