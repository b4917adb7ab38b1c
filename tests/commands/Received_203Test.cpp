/*
 * Checks what the replies of command group 203 store, raise and ask for. The first fixture takes
 * three operations through request, reply, stored value and event. The second hands replies to the
 * handler alone and reads its timeline, so a reply that must do nothing shows up as an empty one.
 * Stored values are compared as text, where "1200" and 1200 differ.
 */
#include "commands/Received_203.h"

#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>

using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

Value buildings() {
    return Value::array({Value::array({"B1", "8001,0001", 5}), Value::array({"B13", "8001,0013", 2})});
}

class Received203Test : public StandInAppTest {};
class Received203HandlerTest : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received203Test, EveryOperationOverTheLink) {
    check({
        // The city asks with 203/4 and draws from the 203/1 push that answers it.
        {"203/4 answered by 203/1", 203, 4, Value::array(), packet(203, 1, Value::array({buildings()})),
         [](ModelLocator& m) { return describe(m.playerProxy().Buildings) + " " + describe(m.playerProxy().GetBuilding("B13")); },
         R"([["B1", "8001,0001", 5], ["B13", "8001,0013", 2]] ["B13", "8001,0013", 2])", {"EVENT_BUILDINGS_UPDATE"}, {}},
        {"203/2 upgrade information", 203, 2, Value::array({"B13"}),
         packet(203, 2, Value::array({true, "", 60000, "1200", true, "More recruits"})),
         [](ModelLocator& m) { return describe(m.systerProxy().currBuidingData); }, R"([60000, "1200", true, "More recruits"])",
         {"EVENT_BUIDING_UPGRADE_DATA_UPDATA"}, {}},
        // The new level comes with the next building list; the cooldowns are asked for at once.
        {"203/3 upgrade", 203, 3, Value::array({"B13"}), packet(203, 3, Value::array({true, ""})), nullptr, "", {},
         {"200/6"}},
    });
}

TEST_F(Received203HandlerTest, FailuresAndMalformedListsKeepWhatWasStored) {
    deliver(203, 1, Value::array({buildings()}));
    // Fields 0 and 1 are the flag and the message; only the four after them are stored, as the
    // last check below shows.
    deliver(203, 2, Value::array({true, "", 60000, "1200", true, "More recruits"}));
    // Drops the events of the two replies above, while the stored values stay for the checks at
    // the end.
    clear();

    deliver(203, 2, Value::array({false, "Building busy"}));
    deliver(203, 3, Value::array({false, "Not enough silver"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Building busy", "alert: Not enough silver"}));
    clear();

    // A list that is not a table; a 203/4 reply, which the handler does not list.
    deliver(203, 1, Value::array());
    // Here field 0 is present but is the string "B1", while the reply before it has no field 0 at
    // all. Neither may replace the stored buildings.
    deliver(203, 1, Value::array({"B1"}));
    deliver(203, 4, Value::array({buildings()}));
    EXPECT_EQ(timeline(), Lines{});
    EXPECT_EQ(ValueText::describe(models().playerProxy().Buildings), ValueText::describe(buildings()));
    EXPECT_EQ(ValueText::describe(models().systerProxy().currBuidingData), R"([60000, "1200", true, "More recruits"])");
}
