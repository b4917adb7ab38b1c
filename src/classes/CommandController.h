#pragma once

#include "commands/ICommandHandler.h"
#include "net/SocketEngine.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"
#include "platform/net/Socket.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kestoria {

class SocketEnginePackageEvent;

// The one road between the app and the game server: every request leaves through SendCommand
// or sendSameCommand (dropped without notice while the socket is not connected), and every
// received packet goes to the handler of its family, made on that family's first packet.
// A second-long tick sends the keep-alive 100/1 every 31st tick and runs the reply watchdog,
// armed by watched requests and stopped by any packet of a family other than 100:
//   idle --watched send--> running --any packet but 100--> idle
//                          running --11th tick--> idle, watchdogRanOut()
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

    // One reconnection attempt: the connection login 200/23 again while the socket is connected,
    // else a new connect to the chosen server. The attempt count, the sleep after three attempts
    // and the loading overlay come with the connection cycle.
    void startAutoLink();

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
    void onTick();
    void armWatchdog();
    void stopWatchdog();
    // The watchdog ran out with no reply: the reconnection attempt starts here once the
    // connection cycle is built. Until then a silent server only stops the watchdog.
    void watchdogRanOut() {}

    static constexpr int _timerCount = 30;  // keep-alive threshold
    static constexpr int _checkCount = 10;  // reply watchdog threshold

    std::vector<Entry> _commands;
    SocketEngine _socket;
    int _tempTimerCount = 0;  // ticks since the last keep-alive, from the start
    int _tempCheckCount = 0;  // ticks since the watchdog was armed
    bool _isCheckRun = false;
};

}  // namespace kestoria
