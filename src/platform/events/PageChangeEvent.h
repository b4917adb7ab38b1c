#pragma once

#include "platform/events/Event.h"

#include <string_view>

namespace platform {

// A list turned, or was asked to turn, one page: direction -1 back, 0 forward.
class PageChangeEvent : public Event {
public:
    static constexpr std::string_view PAGE_CHANGE = "pageChange";
    static constexpr int BACK = -1;
    static constexpr int FORWARD = 0;

    explicit PageChangeEvent(int direction) : Event(PAGE_CHANGE), direction_(direction) {}

    [[nodiscard]] int direction() const { return direction_; }

private:
    int direction_;
};

}  // namespace platform
