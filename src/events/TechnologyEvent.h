#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"

#include <string_view>
#include <utility>

namespace kestoria {

// The research reply on the app bus: one of the two app events that carry data. After a
// research reply the data is an object whose key "upback" holds the reply's whole field list.
class TechnologyEvent : public platform::Event {
public:
    static constexpr std::string_view UPGRADE_TECHNOLOGY = "upgrade_technology";

    explicit TechnologyEvent(std::string_view type, platform::Value data = {}) : Event(type), data_(std::move(data)) {}

    [[nodiscard]] const platform::Value& getData() const { return data_; }

private:
    platform::Value data_;
};

}  // namespace kestoria
