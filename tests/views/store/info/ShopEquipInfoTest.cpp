/*
 * Checks that a shop row of eleven columns lands in the right item fields, and that the list
 * label, number and rate getters read those same fields.
 */
#include "views/store/info/ShopEquipInfo.h"

#include <gtest/gtest.h>

using kestoria::ShopEquipInfo;
using platform::Value;

// Unlike a market row, a shop row carries the slot as its fourth column, which moves the
// description and all later columns by one.
TEST(ShopEquipInfo, ShopRowFillsEveryColumn) {
    const auto item = ShopEquipInfo::fromShopRow(
        Value::array({"5001,0002", "Sword", "7004,0001", "7003,0001", "Plain", "1", "7002,0001", 10, "7002,0002", 0, 500}));
    EXPECT_EQ(item->equipNmuber, "5001,0002");
    EXPECT_EQ(item->equipName, "Sword");
    EXPECT_EQ(item->equipRate, "7004,0001");
    EXPECT_EQ(item->position, "7003,0001");
    EXPECT_EQ(item->equipInterduce, "Plain");
    EXPECT_EQ(item->equipLevelDemand, "1");
    EXPECT_EQ(item->equipMajorAttribute, "7002,0001");
    EXPECT_EQ(item->equipMajorAttributeValue, 10);
    EXPECT_EQ(item->equipSubAttribute, "7002,0002");
    EXPECT_EQ(item->equipSubAttributeValue, 0);
    EXPECT_EQ(item->equipBuyPrice, 500);
    // The row has no level column: a shop item starts at level 1 and outside the temporary
    // storage.
    EXPECT_EQ(item->equipLevelENhance, 1);
    EXPECT_FALSE(item->isTempSave);
    EXPECT_EQ(item->get_list_label(), "Sword");
    EXPECT_EQ(item->get_good_number(), "5001,0002");
    EXPECT_EQ(item->get_good_rate(), "7004,0001");
}
