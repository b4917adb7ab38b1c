#pragma once

#include "commands/ICommandHandler.h"
#include "net/SocketEngine.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"
#include "platform/net/Socket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

class SocketEnginePackageEvent;

// The one road between the app and the game server: every request leaves through SendCommand
// or sendSameCommand (dropped without notice while the socket is not connected), and every
// received packet goes to the handler of its family, made on that family's first packet.
// A second-long tick sends the keep-alive 100/1 every 31st tick and runs the reply watchdog,
// armed by watched requests and stopped by any packet of a family other than 100:
//   idle --watched send--> running --any packet but 100--> idle
//                          running --11th tick--> idle, startAutoLink(), or with a packet
//                                                 part-received the link dropped as after a failed check
// A lost or silent link gets a series of at most three reconnection attempts, then sleep:
//   CONNECT: attempt over (count 0), overlay hidden, 200/23 sent
//   DISCONNECT: count 0, attempt over, startAutoLink()   IO_ERROR: overlay hidden, attempt over, startAutoLink()
//   DISCONNECT of a failed check: the count its connection's series had reached, attempt over, startAutoLink()
//   any 200/23 reply: attempt over (count 0 on success)
//   startAutoLink(): attempt n+1 = 200/23 again on a live link, else a new connect with "loading......";
//                    the 4th call of a series sleeps until one tap on the root container.
class CommandController final : public platform::Lifetime {
public:
    static constexpr std::uint32_t PACKAGE_CODE = 1464946264;  // "WQNX"

    // The socket is the engine's for its whole life; tests hand in a double.
    explicit CommandController(std::unique_ptr<platform::Socket> socket = std::make_unique<platform::Socket>());
    ~CommandController();
    CommandController(const CommandController&) = delete;
    CommandController& operator=(const CommandController&) = delete;

    // Enters a family's handler class; a family already entered throws
    // "CommamdId : <family>has Instance Error!".
    void addCommand(std::uint32_t command1, CommandClass handlerClass);

    // For screens that send a request id without arming the watchdog (its SendPackage2).
    [[nodiscard]] SocketEngine& socket() { return _socket; }

    // Sends with CommandId 0; a watched send arms the watchdog only when it is idle.
    void SendCommand(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields, bool watch = true);
    // Sends with the given request id; a watched send arms the watchdog from 0, even when running.
    void sendSameCommand(std::uint32_t command1, std::uint32_t command2, std::uint32_t commandId,
                         const platform::Value& fields, bool watch = true);

    // Connects to the chosen server's host and port; during an attempt it also shows the loading
    // overlay with "loading......".
    void Login();
    // One reconnection attempt (nothing while one runs); the fourth of a series goes to sleep.
    void startAutoLink();
    // Closes the link for a logout: no reconnection, no sleep and no watchdog follow, and a
    // connect still under way is dropped when it arrives, until the next Login().
    void close();
    [[nodiscard]] bool isClosed() const { return closed_; }

    // The loading overlay's text while the controller shows it, else empty. The screens'
    // controller shows it through `setOverlayHook`.
    using OverlayHook = void (*)(bool shown, const std::string& text);
    static void setOverlayHook(OverlayHook hook);
    [[nodiscard]] const std::string& overlayText() const { return overlayText_; }
    [[nodiscard]] bool isSleeping() const { return sleeping_; }
    [[nodiscard]] bool isLinkRun() const { return _isLinkRun; }
    [[nodiscard]] int tempLinkCount() const { return _tempLinkCount; }

    // Whether a family's handler has been made yet.
    [[nodiscard]] bool instantiated(std::uint32_t command1) const;
    // The reply watchdog: whether it runs and the ticks since it was armed.
    [[nodiscard]] bool isCheckRun() const { return _isCheckRun; }
    [[nodiscard]] int tempCheckCount() const { return _tempCheckCount; }

private:
    struct Entry {
        std::uint32_t command1 = 0;
        CommandClass handlerClass = nullptr;
        std::unique_ptr<ICommandHandler> instance;  // made on the family's first packet
    };

    void onReceivePackage(SocketEnginePackageEvent& event);
    void onConnect();
    void onDisconnect();
    void onIoError();
    void onSleepTap();
    void onTick();
    void armWatchdog();
    void stopWatchdog();
    void sendConnectionLogin();
    void showOverlay(bool shown);
    void goToSleep();

    static constexpr int _timerCount = 30;  // keep-alive threshold
    static constexpr int _checkCount = 10;  // reply watchdog threshold
    static constexpr int _linkCount = 3;    // most reconnection attempts before sleeping

    std::vector<Entry> _commands;
    SocketEngine _socket;
    int _tempTimerCount = 0;  // ticks since the last keep-alive, from the start
    int _tempCheckCount = 0;  // ticks since the watchdog was armed
    bool _isCheckRun = false;
    int _tempLinkCount = 0;  // attempts since the count was last reset
    bool _isLinkRun = false; // an attempt is running
    bool sleeping_ = false;  // the one-time tap listener on the root container is registered
    int seriesAtConnect_ = 0; // the count of the series that the last connect ended, until its login succeeds
    bool closed_ = false;    // closed by close(), until the next Login()
    std::string overlayText_;
};

}  // namespace kestoria
