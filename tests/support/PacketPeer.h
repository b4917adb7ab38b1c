#pragma once

#include "net/CRC32.h"
#include "net/SocketEnginePackage.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class FakeSocket;

// The game server's end of a FakeSocket, for tests above the socket engine: cuts what the
// client flushed back into packets and makes packets for it with the packet writer. Several
// packets joined into one read arrive in one data event, as they do from a real server.
class PacketPeer {
public:
    PacketPeer(FakeSocket& socket, std::uint32_t magic) : socket_(socket), magic_(magic) {}

    // Every packet the client has flushed so far, in order.
    [[nodiscard]] std::vector<kestoria::SocketEnginePackage> sent() const;
    // The sent packets as "Command1/Command2#CommandId", space separated: "200/23#0 100/1#0".
    [[nodiscard]] std::string sentHeads() const;
    void clearSent();

    [[nodiscard]] std::vector<std::uint8_t> packet(std::uint32_t command1, std::uint32_t command2,
                                                   const platform::Value& fields = platform::Value::array(),
                                                   std::uint32_t commandId = 0) const;
    // One read of the socket.
    void deliver(const std::vector<std::uint8_t>& bytes);
    void deliver(std::uint32_t command1, std::uint32_t command2,
                 const platform::Value& fields = platform::Value::array()) {
        deliver(packet(command1, command2, fields));
    }

private:
    FakeSocket& socket_;
    std::uint32_t magic_;
    kestoria::CRC32 crc_;
};

}  // namespace testsupport
