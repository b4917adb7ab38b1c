/*
 * Sends one EquipmentInfoEvent through a real dispatcher and checks that the listener reads back
 * the value put into its info, and that the event type keeps its exact spelling.
 */
#include "events/EquipmentInfoEvent.h"

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

using kestoria::EquipmentInfo;
using kestoria::EquipmentInfoEvent;

namespace {

struct Listener : platform::Lifetime {
    std::string magicDefense;
    void onChange(EquipmentInfoEvent& e) { magicDefense = e.info().magicDefense; }
};

}  // namespace

TEST(EquipmentInfoEvent, CarriesTheCombatValuesToTheListener) {
    platform::EventDispatcher bus;
    Listener listener;
    // The listener is registered before the dispatch, or it would miss the event.
    bus.addEventListener(EquipmentInfoEvent::EQUIPMENT_INFO_CHANGE, &listener, &Listener::onChange);
    EquipmentInfo info;
    info.magicDefense = "42";
    bus.dispatchEvent(EquipmentInfoEvent(EquipmentInfoEvent::EQUIPMENT_INFO_CHANGE, info));
    EXPECT_EQ(listener.magicDefense, "42");
    EXPECT_EQ(EquipmentInfoEvent::EQUIPMENT_INFO_CHANGE, "equipmentInfoChange");
}
