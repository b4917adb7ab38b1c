#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/Socket.h"

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

class CommandController;
class ModelLocator;

// The application object and the app-wide event bus: every app event is dispatched on it, with
// it as the target, and runs its listeners at once in registration order. One instance for the
// whole run, owned by whoever constructs it; a second construction throws
// "Single Instance Error!". Instance() is set before the controllers are made, so that their
// constructors can reach the bus. Also carries the chosen server and the server clock.
class GameApp final : public platform::EventDispatcher, public platform::Lifetime {
public:
    // The chosen game server, copied from its record at login; the port stays text until the
    // command controller connects.
    static std::string ServerHost;
    static std::string ServerPort;
    static std::string SeverCode;
    // Host of the game's web site, from which the battle screen builds its battle link.
    static std::string WebsiteDomain;
    // The server clock minus the milliseconds since start, as of the last server clock reply.
    static double timeSpan;
    // The root container every layer, overlay and screen lives in; null until start-up.
    static std::shared_ptr<platform::DisplayObjectContainer> RootCon;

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

    [[nodiscard]] CommandController& commandController() const { return *commandController_; }
    [[nodiscard]] ModelLocator& modelLocator() const { return *modelLocator_; }

private:
    // In the order of creation; the screens' controller and the tutorial follow the state.
    std::unique_ptr<CommandController> commandController_;
    std::unique_ptr<ModelLocator> modelLocator_;
};

}  // namespace kestoria
