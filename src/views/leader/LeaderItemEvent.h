#pragma once

#include "platform/events/Event.h"

#include <string_view>

namespace kestoria {

class LeaderStep;

// A step's start, done or complete event, raised on the tutorial controller; it names the step it
// concerns, does not bubble and cannot be cancelled.
class LeaderItemEvent : public platform::Event {
public:
    LeaderItemEvent(std::string_view type, const LeaderStep& step) : Event(type), step_(&step) {}

    [[nodiscard]] const LeaderStep& step() const { return *step_; }

private:
    const LeaderStep* step_;
};

}  // namespace kestoria
