/*
 * Checks the row layouts that Equipment records are built from, and the getters that label them. A
 * row is a bare array whose meaning lies in column order alone, so the sample values differ within
 * a row and a swapped column shows up. One helper holds the expectations shared by the two item
 * lists, while the worn row and the details reply fill other subsets and leave the rest at their
 * defaults.
 */
#include "models/train/Equipment.h"

#include <gtest/gtest.h>

using kestoria::Equipment;
using platform::Value;

namespace {

// The fields that both item lists carry, in 207/11's order of rarity and slot.
void expectListFields(const Equipment& e) {
    EXPECT_EQ(e.Id, "i7");
    EXPECT_EQ(e.Code, "5001,0004");
    EXPECT_EQ(e.Name, "Axe");
    EXPECT_EQ(e.Position, "7003,0001");
    EXPECT_EQ(e.Rate, "7004,0003");
    EXPECT_EQ(e.RequireLv, 25);
    // The rows send 4, 60, 0 and 700 as numbers, but these fields hold text; only the required
    // level above stays a number.
    EXPECT_EQ(e.StrengLv, "4");
    EXPECT_EQ(e.MainCode, "7002,0001");
    EXPECT_EQ(e.MainProp, "60");
    EXPECT_EQ(e.SubCode, "7002,0003");
    EXPECT_EQ(e.SubProp, "0");
    EXPECT_EQ(e.Price, "700");
    // Neither list has a column for the description or the enchant flag, so both keep their
    // defaults.
    EXPECT_EQ(e.desc, "");
    EXPECT_FALSE(e.isEnchant);
}

}  // namespace

TEST(Equipment, HeroItemsAndWearableRowsTakeRarityAndSlotInOppositeOrder) {
    expectListFields(*Equipment::fromHeroItemsRow(Value::array(
        {"i7", "5001,0004", "Axe", "7003,0001", "7004,0003", 25, 4, "7002,0001", 60, "7002,0003", 0, 700})));
    // Column 5 is skipped here, so the required level comes from column 6 instead of 5.
    expectListFields(*Equipment::fromWearableRow(Value::array(
        {"i7", "5001,0004", "Axe", "7004,0003", "7003,0001", "unread", 25, 4, "7002,0001", 60, "7002,0003", 0, 700})));
}

TEST(Equipment, WornRowFillsIdCodeAndSlotOnly) {
    const auto e = Equipment::fromWornRow(Value::array({"i1", "5001,0001", "Sword", "7004,0001", "7003,0004", "x"}));
    EXPECT_EQ(e->Id, "i1");
    EXPECT_EQ(e->Code, "5001,0001");
    EXPECT_EQ(e->Position, "7003,0004");
    // The row does carry a name and a rarity, in columns 2 and 3, yet neither is taken.
    EXPECT_EQ(e->Name, "");
    EXPECT_EQ(e->Rate, "");
}

TEST(Equipment, DetailsReplyLeavesIdAndCodeUnset) {
    const auto e = Equipment::fromDetailsReply(Value::array({true, "ok", "Bow", "7004,0002", "7003,0003", "Light", 18,
                                                             "7002,0002", 33, "7002,0004", 5, 640, 3, true, 2, 11}));
    // Columns 0 and 1 are the reply's flag and message; the item starts at column 2 with its name.
    EXPECT_EQ(e->Id, "");
    EXPECT_EQ(e->Code, "");
    EXPECT_EQ(e->Name, "Bow");
    EXPECT_EQ(e->Rate, "7004,0002");
    EXPECT_EQ(e->Position, "7003,0003");
    EXPECT_EQ(e->desc, "Light");
    EXPECT_EQ(e->RequireLv, 18);
    EXPECT_EQ(e->MainCode, "7002,0002");
    EXPECT_EQ(e->MainProp, "33");
    EXPECT_EQ(e->SubCode, "7002,0004");
    EXPECT_EQ(e->SubProp, "5");
    EXPECT_EQ(e->Price, "640");
    EXPECT_EQ(e->StrengLv, "3");
    EXPECT_TRUE(e->isEnchant);
    EXPECT_EQ(e->enchantClass, 2);
    EXPECT_EQ(e->enchantValue, 11);
}

TEST(Equipment, LabelOperations) {
    Equipment e;
    e.Id = "i3";
    e.Name = "Cloak";
    e.Rate = "7004,0005";
    EXPECT_EQ(e.get_list_label(), "Cloak");
    EXPECT_EQ(e.get_good_number(), "i3");
    EXPECT_EQ(e.get_good_rate(), "7004,0005");
}
