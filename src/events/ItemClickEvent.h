#pragma once

#include "platform/controls/ListItem.h"
#include "platform/events/Event.h"

#include <string_view>
#include <utility>

namespace kestoria {

// The player picked a record in an item grid or the hero list: the record and its index (null
// and -1 unless given). It does not bubble.
class ItemClickEvent : public platform::Event {
public:
    static constexpr std::string_view ITEM_CLICK = "itemClick";

    explicit ItemClickEvent(std::string_view type, platform::ListItem record = {}, int index = -1)
        : Event(type), record_(std::move(record)), index_(index) {}

    [[nodiscard]] const platform::ListItem& geListInfo() const { return record_; }
    [[nodiscard]] int getIndex() const { return index_; }

private:
    platform::ListItem record_;
    int index_;
};

}  // namespace kestoria
