#pragma once

#include "platform/events/Event.h"

#include <string>
#include <string_view>

namespace platform {

// Raised by a text field when the player taps an "event:" link in it; `text` is what follows
// "event:". It bubbles, so a screen can listen on the skin that holds the field.
class TextEvent : public Event {
public:
    static constexpr std::string_view LINK = "link";

    TextEvent(std::string_view type, bool bubbles, std::string text) : Event(type, bubbles), text_(std::move(text)) {}

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform
