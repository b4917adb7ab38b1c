/*
 * Reads technology records from a full guild row and a three-column maid row, and derives the
 * picture name from the technology's code.
 */
#include "views/store/info/TechInfo.h"

#include <gtest/gtest.h>

using kestoria::TechInfo;
using platform::Value;

TEST(TechInfo, GuildRowFillsEveryColumn) {
    const auto tech = TechInfo::fromGuildRow(Value::array({"3001,0002", "Walls", 4, "Guild level 5", 120, 300, "Stone", true}));
    EXPECT_EQ(tech->techNumber, "3001,0002");
    EXPECT_EQ(tech->techName, "Walls");
    EXPECT_EQ(tech->techLevel, 4);
    EXPECT_EQ(tech->techNeed, "Guild level 5");
    EXPECT_EQ(tech->currentProcess, 120);
    EXPECT_EQ(tech->upgradeProcess, 300);
    EXPECT_EQ(tech->techInterduce, "Stone");
    EXPECT_TRUE(tech->isDefault);
    // The picture name is "tech_" followed by the code with its comma turned into an underscore:
    // "3001,0002" gives "tech_3001_0002".
    EXPECT_EQ(tech->geturl(), "tech_3001_0002");
}

TEST(TechInfo, MaidRowFillsNameCodeAndDescriptionOnly) {
    const auto tech = TechInfo::fromMaidRow(Value::array({"3002,0007", "Roads", "Faster marches"}));
    EXPECT_EQ(tech->techNumber, "3002,0007");
    // The description is the third column here but the seventh in the guild row, and both end in
    // techInterduce.
    EXPECT_EQ(tech->techName, "Roads");
    EXPECT_EQ(tech->techInterduce, "Faster marches");
    // Fields without a column in the maid row stay at zero, false or empty.
    EXPECT_EQ(tech->techLevel, 0);
    EXPECT_FALSE(tech->isDefault);
    EXPECT_EQ(tech->techNeed, "");
    EXPECT_EQ(tech->currentProcess, 0);
    EXPECT_EQ(tech->geturl(), "tech_3002_0007");
    // The base's label operations are kept.
    EXPECT_EQ(tech->get_list_label(), "");
    EXPECT_EQ(tech->get_good_number(), "");
}
