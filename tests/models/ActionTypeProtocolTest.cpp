/*
 * Pins the table of action kinds twice: entry by entry against the named constants, which fixes
 * its order and length, and then against literal language ids.
 */
#include "models/protocol/ActionTypeProtocol.h"

#include <gtest/gtest.h>

using kestoria::ActionTypeProtocol;

// The action list picks entry k - 1 for the server's kind k and compares it with the constants.
TEST(ActionTypeProtocol, KindsInTheOrderOfTheServersNumbers) {
    const std::string_view want[] = {ActionTypeProtocol::ACTION,       ActionTypeProtocol::AREA_FIGHT,
                                     ActionTypeProtocol::FOOD_FIGHT,   ActionTypeProtocol::MINE_FIGHT,
                                     ActionTypeProtocol::RANK_TOP,     ActionTypeProtocol::WORSHIP_SYSTEM,
                                     ActionTypeProtocol::FEAST_SYSTEM};
    // A failed length check ends the test here, before the loop could index past a shorter
    // ACTION_TYPES.
    ASSERT_EQ(ActionTypeProtocol::ACTION_TYPES.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(ActionTypeProtocol::ACTION_TYPES[i], want[i]) << i;
    // Constants compared with constants can't show a changed id, so two are spelled out; index 6
    // is kind 7.
    EXPECT_EQ(ActionTypeProtocol::ACTION_TYPES[6], "2012,29006");
    EXPECT_EQ(ActionTypeProtocol::AREA_FIGHT, "2012,01028");
}
