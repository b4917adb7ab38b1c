/*
 * Builds equipment records from the positional rows of two sources, a 21-column enhance row and a
 * shorter maid row, and checks that each column lands in its own field. Both readers fill the same
 * type, so fields a row does not carry have to stay at their defaults. The labels for lists and
 * for the bind button are then checked on records filled by hand.
 */
#include "views/store/info/StrengthEquipInfo.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

using kestoria::Language;
using kestoria::StrengthEquipInfo;
using platform::Value;

namespace {

class StrengthEquipInfoTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(StrengthEquipInfoTest, EnhanceRowFillsEveryColumn) {
    // The values differ from column to column except for the two flags, so a reader that slips by
    // one column fails on the field it fills wrongly.
    const auto item = StrengthEquipInfo::fromEnhanceRow(Value::array({
        "e1", "5001,0002", "Sword", "7004,0004", "7003,0002", "Brand", "30", 6, "7002,0003", 80, "7002,0004", 9,
        "1200", "8", "2", "300", true, true, 1, 14, "Maid"}));
    EXPECT_EQ(item->equipID, "e1");
    EXPECT_EQ(item->equipNmuber, "5001,0002");
    EXPECT_EQ(item->equipName, "Sword");
    EXPECT_EQ(item->equipRate, "7004,0004");
    EXPECT_EQ(item->position, "7003,0002");
    EXPECT_EQ(item->attachedHero, "Brand");
    EXPECT_EQ(item->equipLevelDemand, "30");
    EXPECT_EQ(item->currentStrengthLevel, 6);
    EXPECT_EQ(item->equipMajorAttribute, "7002,0003");
    EXPECT_EQ(item->equipMajorAttributeValue, 80);
    EXPECT_EQ(item->equipSubAttribute, "7002,0004");
    EXPECT_EQ(item->equipSubAttributeValue, 9);
    EXPECT_EQ(item->nextStrengthCost, "1200");
    EXPECT_EQ(item->nextMajorAtrributeValue, "8");
    EXPECT_EQ(item->nextSubAttributeValue, "2");
    EXPECT_EQ(item->degradeBackCoinCount, "300");
    EXPECT_TRUE(item->isBind);
    EXPECT_TRUE(item->isEnchant);
    EXPECT_EQ(item->enchantClass, 1);
    EXPECT_EQ(item->enchantValue, 14);
    EXPECT_EQ(item->equipBelongTo, "Maid");
    // The row has no column for the temporary-save flag or the unbinding time, so both keep their
    // defaults.
    EXPECT_FALSE(item->isTempSave);
    EXPECT_EQ(item->upBindOverTime, "");
    EXPECT_EQ(item->goodRate(), "7004,0004");
    EXPECT_EQ(item->get_good_number(), "5001,0002");
}

TEST_F(StrengthEquipInfoTest, MaidRowFillsItsNineColumns) {
    // The order parts from the enhance row after the fourth column: the level stands fifth here,
    // where the enhance row has the position, so the two rows cannot share one set of indexes.
    const auto item = StrengthEquipInfo::fromMaidRow(
        Value::array({"e9", "5002,0001", "Helm", "7004,0002", 4, "7002,0005", 20, "7002,0006", 0}));
    EXPECT_EQ(item->equipID, "e9");
    EXPECT_EQ(item->equipNmuber, "5002,0001");
    EXPECT_EQ(item->equipName, "Helm");
    EXPECT_EQ(item->equipRate, "7004,0002");
    EXPECT_EQ(item->currentStrengthLevel, 4);
    EXPECT_EQ(item->equipMajorAttribute, "7002,0005");
    EXPECT_EQ(item->equipMajorAttributeValue, 20);
    EXPECT_EQ(item->equipSubAttribute, "7002,0006");
    EXPECT_EQ(item->equipSubAttributeValue, 0);
    EXPECT_EQ(item->position, "");
    EXPECT_EQ(item->attachedHero, "");
    EXPECT_FALSE(item->isBind);
}

TEST_F(StrengthEquipInfoTest, ListLabelIsMadeOnceWithTheWearer) {
    StrengthEquipInfo bare;
    bare.equipName = "Sword";
    EXPECT_EQ(bare.get_list_label(), "Sword");

    StrengthEquipInfo worn;
    worn.equipName = "Sword";
    worn.attachedHero = "Brand";
    EXPECT_EQ(worn.get_list_label(), "Sword (Brand)");
    EXPECT_EQ(worn.shortLabel(), "Sword (Brand)");
    // The label was built by the first call above. Changing both of its sources now must not alter
    // it, so a record has to be filled completely before its label is first asked for.
    worn.attachedHero = "Other";
    worn.equipName = "Axe";
    EXPECT_EQ(worn.get_list_label(), "Sword (Brand)");
}

TEST_F(StrengthEquipInfoTest, BindLabelByBindFlag) {
    Language::setXML(R"(<lan><item id="2012,07011">Bind</item><item id="2012,07016">Unbind</item></lan>)");
    StrengthEquipInfo item;
    // A new record is not bound, and the label offers the action rather than naming the state:
    // "Bind" while unbound, "Unbind" once isBind is set.
    EXPECT_EQ(item.bindLabel(), "Bind");
    item.isBind = true;
    EXPECT_EQ(item.bindLabel(), "Unbind");
}
