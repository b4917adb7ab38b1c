/*
 * Dispatches a TechnologyEvent that carries an object value, checks that the handler runs once and
 * sees the list inside it, then pins the type string and the null data of an event built without
 * any.
 */
#include "events/TechnologyEvent.h"

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

using kestoria::TechnologyEvent;
using platform::Value;

namespace {

struct Listener : platform::Lifetime {
    Value got;
    int calls = 0;
    void onUpgrade(TechnologyEvent& e) {
        got = e.getData();
        ++calls;
    }
};

}  // namespace

TEST(TechnologyEvent, CarriesItsDataObjectToTheListener) {
    platform::EventDispatcher bus;
    Listener listener;
    bus.addEventListener(TechnologyEvent::UPGRADE_TECHNOLOGY, &listener, &Listener::onUpgrade);
    const Value fields = Value::array({false, "Not enough merit"});
    bus.dispatchEvent(TechnologyEvent(TechnologyEvent::UPGRADE_TECHNOLOGY, Value::object({{"upback", fields}})));
    // Ends the test if the handler did not run, since got would then still hold its default.
    ASSERT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.got["upback"], fields);  // the very list, not a copy
    EXPECT_EQ(TechnologyEvent::UPGRADE_TECHNOLOGY, "upgrade_technology");
    EXPECT_TRUE(TechnologyEvent("x").getData().isNull());
}
