/*
 * Holds the column layouts that turn server replies into heroes. Eight of them build a new record
 * from a list row; the other two write a later reply into a record that already exists and leave
 * the fields they do not list as they were. Nested item rows go through Equipment's own builder.
 * The layouts differ in column order even where they share fields, so each must be changed on its
 * own.
 */
#include "models/train/HeroInfo.h"

#include "utils/FieldReader.h"
#include "utils/RecordList.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = HeroInfo;
using L = RowLayout<S>;

// Columns are read in order, so each of the combat-value columns appends the next entry.
void appendAttri(S& hero, const platform::Value& cell) { hero.EquipAttri.push_back(FieldReader::toText(cell)); }
// Replaces the whole list, unlike appendAttri, which adds to what is there.
void readEquipments(S& hero, const platform::Value& rows) {
    hero.Equipments = RecordList::of(rows, &Equipment::fromWornRow);
}
// One A stands for one combat-value column, so the number of A entries in a layout is the number
// of values a new hero gets.
constexpr L::Cell A = &appendAttri;

const L shortListRow{&S::Id, &S::Name, &S::type, &S::Face, &S::Lv, &S::IsTrain};

const L hireRow{
    &S::Id, &S::Name, &S::Face, &S::Lv, &S::CurSoldier, &S::AllSoldier, &S::T, &S::Y, &S::Z,  // 0-8
    &S::SoldierName, &S::SoldierFeature, &S::SoldierLv,                                        // 9-11
    &S::TacticsName, &S::TacticsFeature, &S::Introduction,                                     // 12-14
    &S::type, &S::attType, &S::DeployPrice,                                                    // 15-17
};

// Face comes before Name only in this layout; both are texts, so the compiler would not notice a
// swap.
const L trainingRow{&S::Id, &S::Face, &S::Name, &S::Lv, &S::TrainMode, &S::CurExp, &S::AllExp, &S::EndTime};

// The six values take columns 4 to 9, which leaves column 10 for the item rows.
const L combatListRow{&S::Id, &S::Name, &S::Face, &S::Lv, A, A, A, A, A, A, &readEquipments};

const L untrainedRow{&S::Id, &S::Name, &S::Face, &S::Lv, &S::T, &S::Y, &S::Z};

const L fullListRow{
    &S::Id, &S::Name, &S::type, &S::Face, &S::Lv,                                              // 0-4
    &S::CurExp, &S::AllExp, &S::RetrainLv, &S::IsRetrain,                                      // 5-8
    A, A, A, A, A, A, A, A, A, A, A, A,                                                        // 9-20
    &readEquipments, &S::IsTrain,                                                              // 21-22
};

const L armyRow{&S::Id, &S::Name, &S::Face, &S::T, &S::Y, &S::Z, &S::SoldierName, &S::TacticsName};

const L maidRow{&S::Id, &S::Name, &S::T, &S::Y, &S::Z, &S::Lv, &S::Face};

// Id is not among the entries, so the record keeps the id it was found by.
const L detailsReply{
    {
        &S::Name, &S::Lv, &S::Face, &S::CurSoldier, &S::AllSoldier, &S::T, &S::Y, &S::Z,      // 2-9
        &S::SoldierName, &S::SoldierFeature, &S::SoldierLv,                                    // 10-12
        &S::TacticsName, &S::TacticsFeature, &S::Introduction, &S::type, &S::attType,          // 13-17
    },
    2};

// The two skips pass over fields 14 and 15 so that Lv reads field 16; without them it would read
// field 14.
const L trainingStateReply{
    {
        &S::IsTrain, &S::EndTime, &S::TrainMode, &S::CurExp, &S::AllExp,                       // 2-6
        &S::InspireCD, &S::IsCanInspire, &S::InspireNum, &S::InspireExploitNum,                // 7-10
        &S::InspireExpNum, &S::RetrainLv, &S::IsRetrain,                                       // 11-13
        L::Skip{}, L::Skip{}, &S::Lv,                                                          // 14-16
    },
    2};

}  // namespace

std::shared_ptr<HeroInfo> HeroInfo::fromShortListRow(const platform::Value& row) { return shortListRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromHireRow(const platform::Value& row) { return hireRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromTrainingRow(const platform::Value& row) { return trainingRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromCombatListRow(const platform::Value& row) { return combatListRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromUntrainedRow(const platform::Value& row) { return untrainedRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromFullListRow(const platform::Value& row) { return fullListRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromArmyRow(const platform::Value& row) { return armyRow.make(row); }
std::shared_ptr<HeroInfo> HeroInfo::fromMaidRow(const platform::Value& row) { return maidRow.make(row); }

// Can run repeatedly on the same hero because each entry of its layout overwrites a field. An A
// entry in this layout would add to EquipAttri again with each reply.
void HeroInfo::readDetails(const platform::Value& fields) { detailsReply.fill(*this, fields); }

void HeroInfo::readTrainingState(const platform::Value& fields) { trainingStateReply.fill(*this, fields); }

std::string HeroInfo::get_list_label() {
    // The mark is added only to the returned text and Name stays as it is, so repeated calls do
    // not pile up marks. IsTrain starts as false, so a hero whose replies have not set it gets the
    // "×".
    if (!IsTrainRef) return Name;
    return Name + (IsTrain ? "√" : "×");
}

}  // namespace kestoria
