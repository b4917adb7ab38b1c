#pragma once

#include "platform/events/Event.h"

#include <cstdint>
#include <vector>

namespace platform {

// Bytes that arrived on a socket, in order.
class SocketDataEvent : public Event {
public:
    SocketDataEvent(std::string_view type, std::vector<std::uint8_t> data) : Event(type), bytes(std::move(data)) {}
    std::vector<std::uint8_t> bytes;
};

}  // namespace platform
