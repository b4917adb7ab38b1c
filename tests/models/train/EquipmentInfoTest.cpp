#include "models/train/EquipmentInfo.h"

#include <gtest/gtest.h>

using kestoria::EquipmentInfo;
using platform::Value;

// The push gives the defences between the attacks, not in the record's order.
TEST(EquipmentInfo, CombatValuesPushInItsOwnOrder) {
    const EquipmentInfo info = EquipmentInfo::fromCombatValues(Value::array({true, "", 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(info.physicsAttack, "1");
    EXPECT_EQ(info.physicsDefense, "2");
    EXPECT_EQ(info.tacticsAttack, "3");
    EXPECT_EQ(info.tacticsDefense, "4");
    EXPECT_EQ(info.magicAttack, "5");
    EXPECT_EQ(info.magicDefense, "6");
}
