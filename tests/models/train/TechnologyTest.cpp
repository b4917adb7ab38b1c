/*
 * Checks that a seven-column technology row fills the record by position, with both levels and
 * ExploitNum turned into text and MinuteNum kept as a number.
 */
#include "models/train/Technology.h"

#include <gtest/gtest.h>

using kestoria::Technology;
using platform::Value;

TEST(Technology, ListRowFillsEveryColumn) {
    const auto tech = Technology::fromRow(Value::array({"3101,0001", "Smithing", 3, 10, 0, 45, "Better blades"}));
    EXPECT_EQ(tech->Id, "3101,0001");
    EXPECT_EQ(tech->Name, "Smithing");
    EXPECT_EQ(tech->Lv, "3");
    EXPECT_EQ(tech->RequireLv, "10");
    EXPECT_EQ(tech->ExploitNum, "0");
    EXPECT_EQ(tech->MinuteNum, 45);
    EXPECT_EQ(tech->Introduction, "Better blades");
}
