#pragma once

#include "models/ServerInfo.h"
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/Socket.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class Event;
}  // namespace platform

namespace kestoria {

class CommandController;
class LeaderControl;
class ModelLocator;
class ViewController;

// The application object and the app-wide event bus: every app event is dispatched on it, with
// it as the target, and runs its listeners at once in registration order. One instance for the
// whole run, owned by whoever constructs it; a second construction throws
// "Single Instance Error!". Instance() is set before the controllers are made, so that their
// constructors can reach the bus. Also carries the chosen server and the server clock, and runs
// the login sequence:
//   login(server, name, digest) -> connect -> 200/23 -> EVENT_CONNECT_SERVER -> onConnected:
//     a character on the server: reStart, 200/24 -> EVENT_LOGIN_ENTER | LEAD | FAILED
//     none: the start screen on its character-creation panel (EVENT_LOGIN_CREATE follows)
// The four one-shot listeners end a login: the first of their events removes all four. One
// login at a time owns the connection event: a failed login, or a login that does not listen,
// drops onConnected. A login that cannot be ended (200/24 refused after the re-start, or the
// link's own login refused while in the game) brings the start screen back without its
// automatic login, so the player logs in again by hand.
class GameApp final : public platform::EventDispatcher, public platform::Lifetime {
public:
    // The chosen game server: the fields of Global::SEVER_INFO, the one record of it, which login
    // sets; empty without a record. The port stays text until the command controller connects.
    [[nodiscard]] static const std::string& ServerHost();
    [[nodiscard]] static const std::string& ServerPort();
    [[nodiscard]] static const std::string& SeverCode();
    // Host of the game's web site, from which the battle screen builds its battle link.
    static std::string WebsiteDomain;
    // The server clock minus the milliseconds since start, as of the last server clock reply.
    static double timeSpan;
    // The root container: every layer, overlay and screen of the app lives in it. Null until
    // start-up makes it.
    static std::shared_ptr<platform::DisplayObjectContainer> RootCon;
    // Raised on the bus as each login starts, before it connects: a screen still waiting for
    // the connection of an earlier login of its own stops waiting, so that this login does not
    // continue that one.
    static constexpr std::string_view EVENT_LOGIN_START = "loginStart";

    // The socket is the server link's; tests hand in a double.
    explicit GameApp(std::unique_ptr<platform::Socket> socket = std::make_unique<platform::Socket>());
    ~GameApp() override;

    // The application object, or null before it is made.
    [[nodiscard]] static GameApp* Instance();
    // The server clock in ms: timeSpan plus the milliseconds since start.
    [[nodiscard]] static double ServerTime();

    // Sets the version from the application descriptor ("9.9.9" when it has none), opens the
    // start screen and connects the offer-wall service.
    void Start();

    // Starts a login on the server with the account name and its password's MD5 hex digest;
    // `listen` false leaves the connection event to the caller. A null record does nothing.
    void login(const std::optional<ServerInfo>& server, const std::string& userName, const std::string& password,
               bool listen = true);
    // The same, always listening for the connection event: the server switch in the game.
    void reLogin(const std::optional<ServerInfo>& server, const std::string& userName, const std::string& password,
                 bool listen = true);
    // Registers the four one-shot login listeners, without connecting.
    void addListener();
    // Whether the account of the last connection login has a character on that server.
    [[nodiscard]] bool connectedWithCharacter() const;
    // Enters the game with the account logged in (200/24 []); its reply opens the game's screens.
    void enterGame();

    [[nodiscard]] CommandController& commandController() const { return *commandController_; }
    [[nodiscard]] ViewController& viewController() const { return *viewController_; }
    [[nodiscard]] LeaderControl* leader() const { return leader_.get(); }

private:
    struct LoginListener {
        std::string_view event;
        void (GameApp::*handler)();
    };
    // The four one-shot listeners of a login, by their events.
    static const std::array<LoginListener, 4> LOGIN_LISTENERS;

    void startLogin(const ServerInfo& server, const std::string& userName, const std::string& password, bool listen);
    void onConnected();
    // Ends any tutorial, closes the pop-ups, empties the levels and sends the chat back to its
    // start, before 200/24.
    void reStart();
    void login_create();
    void login_leader();
    void login_enter();
    void login_failed();
    void removeListeners();
    // A refused login of the link's own, with no login of the player running.
    void onLinkLoginFailed();
    void onRefusalClosed(platform::Event& event);
    // The start screen without its automatic login, its quick-start panel on top.
    void backToStart();

    // In the order of creation.
    std::unique_ptr<CommandController> commandController_;
    // The game state for the app's lifetime; everyone reads it through ModelLocator::Instance().
    std::unique_ptr<ModelLocator> modelLocator_;
    ViewController* viewController_ = nullptr;  // the screens' controller, a singleton of its own
    std::unique_ptr<LeaderControl> leader_;
    bool loginListening_ = false;  // the one-shot listeners are registered
};

}  // namespace kestoria
