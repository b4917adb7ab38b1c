#pragma once

#include "platform/events/Event.h"

#include <string_view>

namespace kestoria {

// The war command panel's report of a pressed command: its type, 1 to 4, in `index`. It does
// not bubble.
class SliverEvent : public platform::Event {
public:
    SliverEvent(std::string_view type, int index) : Event(type), index(index) {}

    int index;
};

}  // namespace kestoria
