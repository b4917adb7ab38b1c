#pragma once

#include "platform/events/Event.h"

#include <string_view>

namespace platform {

// A data provider changed: items were added at [startIndex, endIndex], or all were removed.
class DataChangeEvent : public Event {
public:
    static constexpr std::string_view DATA_CHANGE = "dataChange";

    enum class Kind { Add, RemoveAll };

    DataChangeEvent(Kind kind, int startIndex, int endIndex)
        : Event(DATA_CHANGE), kind_(kind), startIndex_(startIndex), endIndex_(endIndex) {}

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] int startIndex() const { return startIndex_; }
    [[nodiscard]] int endIndex() const { return endIndex_; }

private:
    Kind kind_;
    int startIndex_;
    int endIndex_;
};

}  // namespace platform
