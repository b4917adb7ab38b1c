/*
 * Checks the many row layouts that HeroInfo is built from, the two replies that update an existing
 * record, and the label getters. Each factory reads its own column order and fills only the fields
 * its row carries, so the tests also pin down the defaults left behind. readDetails and
 * readTrainingState work on a hero that already exists and must leave alone what their reply does
 * not name. Worn items arrive as nested rows and become Equipment records inside the hero.
 */
#include "models/train/HeroInfo.h"

#include <gtest/gtest.h>

#include <cmath>

using kestoria::HeroInfo;
using platform::Value;

namespace {

using Strings = std::vector<std::string>;

// Two items, so that the checks can look at the second one and notice a list that stops after the
// first.
Value wornItems() {
    return Value::array({Value::array({"i1", "5001,0001", "Sword", "7004,0001", "7003,0001"}),
                         Value::array({"i2", "5002,0001", "Helm", "7004,0002", "7003,0002"})});
}

void expectWornItems(const HeroInfo& hero) {
    // ASSERT_EQ leaves only this helper when the size is wrong; that keeps index 1 valid below,
    // but the calling test runs on.
    ASSERT_EQ(hero.Equipments.size(), 2u);
    EXPECT_EQ(hero.Equipments[1]->Id, "i2");
    EXPECT_EQ(hero.Equipments[1]->Code, "5002,0001");
    EXPECT_EQ(hero.Equipments[1]->Position, "7003,0002");
    EXPECT_EQ(hero.Equipments[1]->Name, "");  // the hero screens read nothing else from these rows
    EXPECT_EQ(hero.Equipments[1]->Rate, "");
}

}  // namespace

TEST(HeroInfo, ShortListRowHasNoExperienceCombatValuesOrItems) {
    const auto hero = HeroInfo::fromShortListRow(Value::array({"4001,0007", "Brand", "2", "4012,0001", 15, true}));
    EXPECT_EQ(hero->Id, "4001,0007");
    EXPECT_EQ(hero->Name, "Brand");
    EXPECT_EQ(hero->type, "2");
    EXPECT_EQ(hero->Face, "4012,0001");
    // The level is sent as the number 15 and held as text, here and in the other rows that carry
    // one.
    EXPECT_EQ(hero->Lv, "15");
    EXPECT_TRUE(hero->IsTrain);
    EXPECT_EQ(hero->CurExp, "");
    EXPECT_TRUE(hero->EquipAttri.empty());
    EXPECT_TRUE(hero->Equipments.empty());
    EXPECT_EQ(hero->EndTime, 0);
    // These two start as NaN while EndTime starts at 0; NaN equals nothing, not even itself, so
    // isnan is the only usable check.
    EXPECT_TRUE(std::isnan(hero->InspireCD));
    EXPECT_TRUE(std::isnan(hero->DeployPrice));
}

TEST(HeroInfo, HireRowFillsEighteenColumns) {
    const auto hero = HeroInfo::fromHireRow(Value::array({"4001,0003", "Ada", "4012,0003", 9, 100, 300, 11, 12, 13,
                                                          "Pikes", "Long reach", 2, "Ambush", "Hides", "Quiet", "1",
                                                          "4010,0004", 5000}));
    EXPECT_EQ(hero->Id, "4001,0003");
    EXPECT_EQ(hero->Name, "Ada");
    EXPECT_EQ(hero->Face, "4012,0003");
    EXPECT_EQ(hero->Lv, "9");
    EXPECT_EQ(hero->CurSoldier, 100);
    EXPECT_EQ(hero->AllSoldier, 300);
    EXPECT_EQ(hero->T, 11);
    EXPECT_EQ(hero->Y, 12);
    EXPECT_EQ(hero->Z, 13);
    EXPECT_EQ(hero->SoldierName, "Pikes");
    EXPECT_EQ(hero->SoldierFeature, "Long reach");
    EXPECT_EQ(hero->SoldierLv, 2);
    EXPECT_EQ(hero->TacticsName, "Ambush");
    EXPECT_EQ(hero->TacticsFeature, "Hides");
    EXPECT_EQ(hero->Introduction, "Quiet");
    // The type comes in column 15, behind the introduction, whereas the short row has it in column
    // 2.
    EXPECT_EQ(hero->type, "1");
    EXPECT_EQ(hero->attType, "4010,0004");
    EXPECT_EQ(hero->DeployPrice, 5000);
    // All 18 columns are spent on the fields above, so this flag shows its default.
    EXPECT_FALSE(hero->isRecruit);
}

TEST(HeroInfo, TrainingRowHasFaceBeforeName) {
    const auto hero = HeroInfo::fromTrainingRow(
        Value::array({"4001,0001", "4012,0009", "Brand", 20, 3, "150", "900", 1.7e12}));
    EXPECT_EQ(hero->Id, "4001,0001");
    EXPECT_EQ(hero->Face, "4012,0009");
    EXPECT_EQ(hero->Name, "Brand");
    EXPECT_EQ(hero->Lv, "20");
    EXPECT_EQ(hero->TrainMode, 3);
    EXPECT_EQ(hero->CurExp, "150");
    EXPECT_EQ(hero->AllExp, "900");
    // 1.7e12 is far beyond 32 bits, so the time has to be kept as a double.
    EXPECT_EQ(hero->EndTime, 1.7e12);
}

TEST(HeroInfo, CombatListRowFillsSixValuesAndWornItems) {
    const auto hero = HeroInfo::fromCombatListRow(
        Value::array({"4001,0002", "Cato", "4012,0002", 8, 10, 11, 12, 13, 14, 15, wornItems()}));
    EXPECT_EQ(hero->Id, "4001,0002");
    EXPECT_EQ(hero->Name, "Cato");
    EXPECT_EQ(hero->Face, "4012,0002");
    EXPECT_EQ(hero->Lv, "8");
    // Columns 4 to 9 are taken as text in the order sent; the worn items follow in column 10.
    EXPECT_EQ(hero->EquipAttri, (Strings{"10", "11", "12", "13", "14", "15"}));
    expectWornItems(*hero);
}

TEST(HeroInfo, UntrainedAndArmyAndMaidRows) {
    // T, Y and Z follow the level directly, in columns 4 to 6.
    const auto idle = HeroInfo::fromUntrainedRow(Value::array({"4001,0004", "Dora", "4012,0004", 3, 21, 22, 23}));
    EXPECT_EQ(idle->Id, "4001,0004");
    EXPECT_EQ(idle->Name, "Dora");
    EXPECT_EQ(idle->Face, "4012,0004");
    EXPECT_EQ(idle->Lv, "3");
    EXPECT_EQ(idle->T, 21);
    EXPECT_EQ(idle->Y, 22);
    EXPECT_EQ(idle->Z, 23);

    const auto army = HeroInfo::fromArmyRow(
        Value::array({"4001,0005", "Emil", "4012,0005", 31, 32, 33, "Archers", "Volley"}));
    EXPECT_EQ(army->Id, "4001,0005");
    EXPECT_EQ(army->Name, "Emil");
    EXPECT_EQ(army->Face, "4012,0005");
    EXPECT_EQ(army->T, 31);
    EXPECT_EQ(army->Y, 32);
    EXPECT_EQ(army->Z, 33);
    EXPECT_EQ(army->SoldierName, "Archers");
    EXPECT_EQ(army->TacticsName, "Volley");
    // The army row has no level: its column 3 is already T, so Lv stays empty.
    EXPECT_EQ(army->Lv, "");

    // The maid row puts T, Y and Z before the level and the face last, so it cannot share a reader
    // with the untrained row.
    const auto maid = HeroInfo::fromMaidRow(Value::array({"4001,0006", "Fay", 41, 42, 43, 12, "4012,0006"}));
    EXPECT_EQ(maid->Id, "4001,0006");
    EXPECT_EQ(maid->Name, "Fay");
    EXPECT_EQ(maid->T, 41);
    EXPECT_EQ(maid->Y, 42);
    EXPECT_EQ(maid->Z, 43);
    EXPECT_EQ(maid->Lv, "12");
    EXPECT_EQ(maid->Face, "4012,0006");
}

TEST(HeroInfo, FullListRowFillsTwentyThreeColumns) {
    Value row = Value::array({"4001,0007", "Brand", "3", "4012,0007", 40, "500", "2000", "2", true});
    // Nine columns stand before the loop, so the twelve values take columns 9 to 20, the worn
    // items 21 and the training flag 22, which makes 23 in all.
    for (int v = 100; v < 112; ++v) row.push(v);
    row.push(wornItems());
    row.push(true);
    const auto hero = HeroInfo::fromFullListRow(row);
    EXPECT_EQ(hero->Id, "4001,0007");
    EXPECT_EQ(hero->Name, "Brand");
    EXPECT_EQ(hero->type, "3");
    EXPECT_EQ(hero->Face, "4012,0007");
    EXPECT_EQ(hero->Lv, "40");
    EXPECT_EQ(hero->CurExp, "500");
    EXPECT_EQ(hero->AllExp, "2000");
    EXPECT_EQ(hero->RetrainLv, "2");
    EXPECT_TRUE(hero->IsRetrain);
    // Twelve values land here, against six from the combat list row, so the list's length depends
    // on which row built the hero.
    EXPECT_EQ(hero->EquipAttri,
              (Strings{"100", "101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111"}));
    expectWornItems(*hero);
    EXPECT_TRUE(hero->IsTrain);

    // A row that stops after the combat values keeps its defaults for the rest.
    const auto cut = HeroInfo::fromFullListRow(row.slice(0, 15));
    // The slice keeps columns 0 to 14, of which 9 to 14 are combat values: six are stored, and the
    // absent six are not padded with empty text.
    EXPECT_EQ(cut->EquipAttri.size(), 6u);
    EXPECT_TRUE(cut->Equipments.empty());
    EXPECT_FALSE(cut->IsTrain);
}

TEST(HeroInfo, DetailsAndTrainingStateFillTheRecordInPlace) {
    // The starting row sets an id, an old name and level 5, so the checks below can tell what a
    // reply overwrites from what it leaves.
    auto hero = HeroInfo::fromShortListRow(Value::array({"4001,0001", "Old", "1", "4012,0001", 5, false}));
    hero->readDetails(Value::array({true, "", "Brand", 6, "4012,0008", 70, 200, 1, 2, 3, "Horse", "Fast", 4, "Charge",
                                    "Hits", "Bold", "5", "4010,0002"}));
    // The details reply carries no id, so the one from the short row must survive.
    EXPECT_EQ(hero->Id, "4001,0001");
    EXPECT_EQ(hero->Name, "Brand");
    EXPECT_EQ(hero->Lv, "6");
    EXPECT_EQ(hero->Face, "4012,0008");
    EXPECT_EQ(hero->CurSoldier, 70);
    EXPECT_EQ(hero->AllSoldier, 200);
    EXPECT_EQ(hero->T, 1);
    EXPECT_EQ(hero->Y, 2);
    EXPECT_EQ(hero->Z, 3);
    EXPECT_EQ(hero->SoldierName, "Horse");
    EXPECT_EQ(hero->SoldierFeature, "Fast");
    EXPECT_EQ(hero->SoldierLv, 4);
    EXPECT_EQ(hero->TacticsName, "Charge");
    EXPECT_EQ(hero->TacticsFeature, "Hits");
    EXPECT_EQ(hero->Introduction, "Bold");
    EXPECT_EQ(hero->type, "5");
    EXPECT_EQ(hero->attType, "4010,0002");

    // The training flag is in column 2, after the reply's own flag and message; the two empty
    // arrays in columns 14 and 15 are only there to put the level in column 16.
    hero->readTrainingState(Value::array({true, "", true, 1.8e12, 2, "10", "99", 30000.0, true, 3, 50, 60, "1", false,
                                          Value::array(), Value::array(), 7}));
    EXPECT_TRUE(hero->IsTrain);
    EXPECT_EQ(hero->EndTime, 1.8e12);
    EXPECT_EQ(hero->TrainMode, 2);
    EXPECT_EQ(hero->CurExp, "10");
    EXPECT_EQ(hero->AllExp, "99");
    EXPECT_EQ(hero->InspireCD, 30000.0);
    EXPECT_TRUE(hero->IsCanInspire);
    EXPECT_EQ(hero->InspireNum, 3);
    EXPECT_EQ(hero->InspireExploitNum, 50);
    EXPECT_EQ(hero->InspireExpNum, 60);
    EXPECT_EQ(hero->RetrainLv, "1");
    EXPECT_FALSE(hero->IsRetrain);
    // The level moves on from the 6 that the details set, as this reply carries one too.
    EXPECT_EQ(hero->Lv, "7");
    // The name is not in the training reply, so the one from the details stays.
    EXPECT_EQ(hero->Name, "Brand");
}

TEST(HeroInfo, LabelOperations) {
    HeroInfo hero;
    hero.Id = "4001,0001";
    hero.Name = "Brand";
    // Without IsTrainRef the label is the bare name, whether the hero trains or not.
    for (bool training : {false, true}) {
        hero.IsTrain = training;
        EXPECT_EQ(hero.get_list_label(), "Brand");
    }
    // IsTrainRef switches the mark on, and IsTrain then picks which of the two marks follows the
    // name.
    hero.IsTrainRef = true;
    hero.IsTrain = true;
    EXPECT_EQ(hero.get_list_label(), "Brand√");
    hero.IsTrain = false;
    EXPECT_EQ(hero.get_list_label(), "Brand×");
    EXPECT_EQ(hero.get_good_number(), "4001,0001");
    // No rarity was set on this hero, yet the getter answers with a rate code.
    EXPECT_EQ(hero.get_good_rate(), "7004,0001");
}
