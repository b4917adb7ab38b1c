#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform {

// An input/output failure of a socket or a web request, with a text for the trace.
class IOErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    IOErrorEvent(std::string_view type, std::string message) : Event(type), text(std::move(message)) {}
    std::string text;
};

}  // namespace platform
