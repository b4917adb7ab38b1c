#pragma once

#include "platform/events/Event.h"

namespace platform {

// The status code of a web response, raised before its completion or its error.
class HttpStatusEvent : public Event {
public:
    static constexpr std::string_view HTTP_STATUS = "httpStatus";

    HttpStatusEvent(std::string_view type, int statusCode) : Event(type), status(statusCode) {}
    int status;
};

}  // namespace platform
