#pragma once

#include "platform/controls/ListItem.h"
#include "platform/events/Event.h"

#include <string_view>
#include <utility>

namespace kestoria {

// A record picked in an item grid or a hero list: the record (a null item by default) and its
// index (-1 by default), which each grid reckons in its own way. It does not bubble.
class ItemClickEvent : public platform::Event {
public:
    static constexpr std::string_view ITEM_CLICK = "itemClick";

    explicit ItemClickEvent(std::string_view type, platform::ListItem listInfo = {}, int index = -1)
        : Event(type), listInfo_(std::move(listInfo)), index_(index) {}

    [[nodiscard]] const platform::ListItem& geListInfo() const { return listInfo_; }
    [[nodiscard]] int getIndex() const { return index_; }

private:
    platform::ListItem listInfo_;
    int index_;
};

}  // namespace kestoria
