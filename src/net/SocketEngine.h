#pragma once

#include "net/CRC32.h"
#include "net/PackageLimits.h"
#include "net/ReceiveBuffer.h"
#include "net/SocketEnginePackage.h"
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/Socket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IOErrorEvent;
class SocketDataEvent;
}  // namespace platform

namespace kestoria {

// The client's one TCP link to the game server: writes packets, gathers received bytes and cuts
// them into checked packets, each raised as RECEIVEPACKAGE; its listener runs to completion
// before the next packet is cut. It takes listeners only for its five event types.
// The receive buffer starts empty on every connect and is emptied on every close, whoever
// closes. A packet that fails a check is traced, the link closed and the buffer emptied, and the
// loss is raised as DISCONNECT, as a close by the server would be. The buffer stays bounded:
// while no magic is in it only the last three bytes of each search are kept, and a buffer past
// the largest packet the limits allow fails the check. A listener that throws loses
// its packet (traced); the packets behind it are still cut.
//   unconnected -> connecting -> connected -> unconnected (server: DISCONNECT | error: IO_ERROR
//   | a failed check: DISCONNECT, with closedOnFailedCheck() | Disconnect(): no event)
class SocketEngine : public platform::EventDispatcher, public platform::Lifetime {
public:
    static constexpr std::string_view CONNECT = "socketEngineConnect";
    static constexpr std::string_view DISCONNECT = "socketEngineDisconnect";
    static constexpr std::string_view RECEIVEBINARY = "socketEngineReceiveBinary";
    static constexpr std::string_view RECEIVEPACKAGE = "socketEngineReceivePackage";
    static constexpr std::string_view IO_ERROR = "socketEngineIoError";

    // The engine keeps its socket for its whole life; reconnecting reuses it.
    explicit SocketEngine(std::unique_ptr<platform::Socket> socket = std::make_unique<platform::Socket>());
    ~SocketEngine() override;
    SocketEngine(const SocketEngine&) = delete;
    SocketEngine& operator=(const SocketEngine&) = delete;

    CRC32 CRC;
    std::uint32_t PackageCode = 0;     // the magic written at offset 0 and searched for on receipt
    std::uint32_t PackageVersion = 1;  // written at offset 4

    [[nodiscard]] bool Connected() const;
    // A connect whose outcome has not arrived yet.
    [[nodiscard]] bool Connecting() const;
    // The outcome arrives as CONNECT or IO_ERROR; an open connection is closed first, silently.
    void Connect(const std::string& host, int port);
    // Closes the socket if it is connected; raises nothing.
    void Disconnect();
    // Each send does nothing while the socket is not connected.
    void SendBinary(const std::vector<std::uint8_t>& bytes);
    void SendPackage1(const SocketEnginePackage& package);
    void SendPackage2(std::uint32_t command1, std::uint32_t command2, std::uint32_t commandId,
                      const platform::Value& fields);
    // Bytes handed to the connected socket so far, over every connection.
    [[nodiscard]] std::uint64_t bytesSent() const { return bytesSent_; }

    // Bounds on received packets (a packet's length, table nesting, values made).
    void setLimits(const PackageLimits& limits) { limits_ = limits; }
    [[nodiscard]] const PackageLimits& limits() const { return limits_; }

    // Whether received bytes wait for the rest of their packet.
    [[nodiscard]] bool partReceived() const { return !buffer_.empty(); }
    // Ends the link as a failed check does: traces `trace`, closes, empties the buffer and, if
    // the socket was connected, raises DISCONNECT.
    void dropLink(const std::string& trace);
    // True while the DISCONNECT of the engine's own close after a failed check is raised; false
    // for a close by the server.
    [[nodiscard]] bool closedOnFailedCheck() const { return closingOnFailedCheck_; }

    // Registers only for the engine's five types, ignoring the capture, priority and
    // weak-reference arguments; any other type is ignored without error.
    template <class Owner, class Fn>
    void addEventListener(std::string_view type, Owner* owner, Fn fn, bool /*useCapture*/ = false,
                          int /*priority*/ = 0, bool /*useWeakReference*/ = false) {
        if (isEngineEvent(type)) EventDispatcher::addEventListener(type, owner, fn);
    }
    template <class Owner, class Fn>
    void removeEventListener(std::string_view type, Owner* owner, Fn fn, bool useCapture = false) {
        if (isEngineEvent(type)) EventDispatcher::removeEventListener(type, owner, fn, useCapture);
    }

private:
    [[nodiscard]] static bool isEngineEvent(std::string_view type);

    void onSocketConnect();
    void onSocketClose();
    void onSocketData(platform::SocketDataEvent& event);
    void onSocketError(platform::IOErrorEvent& event);

    void cutPackages();
    void deliver(SocketEnginePackage package);
    void clearBuffer();

    std::unique_ptr<platform::Socket> socket_;
    ReceiveBuffer buffer_;
    std::uint64_t bufferGeneration_ = 0;  // moves on whenever the buffer is emptied
    bool cutting_ = false;
    bool closingOnFailedCheck_ = false;
    std::uint64_t bytesSent_ = 0;
    PackageLimits limits_;
};

}  // namespace kestoria
