/*
 * Feeds one 18-column enchant row to EnchantItemInfo::fromEnchantRow and checks that each column
 * lands in its own field.
 */
#include "views/enchant/EnchantItemInfo.h"

#include <gtest/gtest.h>

using kestoria::EnchantItemInfo;
using platform::Value;

TEST(EnchantItemInfo, EnchantRowFillsEveryColumn) {
    // The row is read by position. The numbers 50, 6, 12, 7, 3 and 9 all differ, so two numeric
    // columns read in the wrong order would fail below.
    const auto item = EnchantItemInfo::fromEnchantRow(Value::array({
        "e4", "5004,0001", "Boots", "7004,0006", "7003,0005", "7002,0001", 50, "7002,0002", 6, "Wisdom", 12, true,
        "40", 7, true, true, 3, 9}));
    EXPECT_EQ(item->equipID, "e4");
    EXPECT_EQ(item->equipNumber, "5004,0001");
    EXPECT_EQ(item->equipName, "Boots");
    EXPECT_EQ(item->equipRate, "7004,0006");
    EXPECT_EQ(item->position, "7003,0005");
    EXPECT_EQ(item->equipMajorAttribute, "7002,0001");
    EXPECT_EQ(item->equipMajorAttributeValue, 50);
    EXPECT_EQ(item->equipSubAttribute, "7002,0002");
    EXPECT_EQ(item->equipSubAttributeValue, 6);
    EXPECT_EQ(item->enchantClass, "Wisdom");
    EXPECT_EQ(item->enchantValue, 12);
    EXPECT_TRUE(item->isShard);
    EXPECT_EQ(item->equipLevelDemand, "40");
    EXPECT_EQ(item->currentStrengthLevel, 7);
    EXPECT_TRUE(item->bindState);
    EXPECT_TRUE(item->isFull);
    EXPECT_EQ(item->currShard, 3);
    EXPECT_EQ(item->maxShard, 9);
    // None of the 18 columns carries this flag, so it is still false after a row is read.
    EXPECT_FALSE(item->isTempSave);
    // No label operations of its own.
    EXPECT_EQ(item->get_list_label(), "");
    EXPECT_EQ(item->get_good_number(), "");
    EXPECT_EQ(item->get_good_rate(), "");
}
