#pragma once

#include "models/train/EquipmentInfo.h"
#include "platform/events/Event.h"

#include <string_view>
#include <utility>

namespace kestoria {

// A hero's combat values on the app bus, as the combat-values push gives them: one of the two
// app events that carry data. The values travel only in the event; nothing stores them.
class EquipmentInfoEvent : public platform::Event {
public:
    static constexpr std::string_view EQUIPMENT_INFO_CHANGE = "equipmentInfoChange";

    EquipmentInfoEvent(std::string_view type, EquipmentInfo info) : Event(type), info_(std::move(info)) {}

    [[nodiscard]] const EquipmentInfo& info() const { return info_; }

private:
    EquipmentInfo info_;
};

}  // namespace kestoria
