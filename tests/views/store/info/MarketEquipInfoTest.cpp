/*
 * Checks how a black market row becomes an item: twelve columns are read by position, and the slot
 * is a constant that no column supplies.
 */
#include "views/store/info/MarketEquipInfo.h"

#include <gtest/gtest.h>

using kestoria::MarketEquipInfo;
using platform::Value;

// Nearly every column has a value of its own, so a swapped or shifted index shows up as a wrong
// field.
TEST(MarketEquipInfo, MarketRowFillsEveryColumnAndTheFixedSlot) {
    const auto item = MarketEquipInfo::fromMarketRow(Value::array(
        {"5003,0001", "Ring", "7004,0005", "Rare", "20", "7002,0003", 30, "7002,0004", 4, 8000, 3, 5}));
    EXPECT_EQ(item->equipNmuber, "5003,0001");
    EXPECT_EQ(item->equipName, "Ring");
    EXPECT_EQ(item->equipRate, "7004,0005");
    EXPECT_EQ(item->equipInterduce, "Rare");
    EXPECT_EQ(item->equipLevelDemand, "20");
    EXPECT_EQ(item->equipMajorAttribute, "7002,0003");
    EXPECT_EQ(item->equipMajorAttributeValue, 30);
    EXPECT_EQ(item->equipSubAttribute, "7002,0004");
    EXPECT_EQ(item->equipSubAttributeValue, 4);
    EXPECT_EQ(item->equipBuyPrice, 8000);
    EXPECT_EQ(item->equipLeftCount, 3);
    EXPECT_EQ(item->equipTotalCount, 5);
    EXPECT_EQ(item->position, "7003,0006");
    // Neither the level of 1 nor the temporary flag has a column in the row.
    EXPECT_EQ(item->equipLevelENhance, 1);
    EXPECT_FALSE(item->isTempSave);
    EXPECT_EQ(item->get_list_label(), "Ring");

    // The slot is the black market's whatever the row holds, even a row that is too short.
    EXPECT_EQ(MarketEquipInfo::fromMarketRow(Value::array({"5003,0002", "Cape", "7004,0001", "7003,0002"}))->position,
              "7003,0006");
    // A value that is no array at all still yields an item with the fixed slot, not a null
    // pointer.
    EXPECT_EQ(MarketEquipInfo::fromMarketRow(Value())->position, "7003,0006");
}
