#pragma once

#include "platform/events/Event.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kestoria {

// Raised as SocketEngine::RECEIVEBINARY after bytes arrived. ReceivedBinary is the engine's
// receive buffer itself, not a copy: every byte not yet cut into packets.
class SocketEngineBinaryEvent : public platform::Event {
public:
    SocketEngineBinaryEvent(std::string_view type, std::vector<std::uint8_t>& receivedBinary)
        : Event(type, false, false), ReceivedBinary(receivedBinary) {}

    std::vector<std::uint8_t>& ReceivedBinary;
};

}  // namespace kestoria
