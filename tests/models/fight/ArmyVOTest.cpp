/*
 * Builds an ArmyVO without any record and checks its defaults, then gives it its two points. Both
 * inspire values start at -1, so 0 is not the unset state, and the start point has no value until
 * setPoints is called.
 */
#include "models/fight/ArmyVO.h"

#include <gtest/gtest.h>

using kestoria::ArmyVO;

// The waiting room makes its entries empty and sets them itself.
TEST(ArmyVO, EmptyArmyForTheWaitingRoom) {
    ArmyVO army;
    EXPECT_EQ(army.Id, "");
    EXPECT_FALSE(army.isAtt);
    EXPECT_FALSE(army.isInspire);
    EXPECT_EQ(army.attInspire, -1);
    EXPECT_EQ(army.defInspire, -1);
    EXPECT_TRUE(army.units().empty());
    EXPECT_FALSE(army.startPoint().has_value());
    army.setPoints({10, 20}, {110, 20});
    EXPECT_EQ(army.startPoint(), (platform::Point{10, 20}));
    EXPECT_EQ(army.firePoint(), (platform::Point{110, 20}));
}
