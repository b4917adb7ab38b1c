#pragma once

#include "platform/events/Event.h"

#include <string_view>

namespace kestoria {

// A slider moved under the pointer: its whole value from 0 to 100. Raised on the slider only
// (it does not bubble), on every move, also when the value stayed the same.
class SliderEvent : public platform::Event {
public:
    static constexpr std::string_view SLIDER_CHANGE = "slider_change";

    SliderEvent(std::string_view type, int value) : Event(type), value_(value) {}

    [[nodiscard]] int getValue() const { return value_; }

private:
    int value_;
};

}  // namespace kestoria
