/*
 * Turns rows of the enhance list and of the maid's choices into item records, and makes the label
 * a list shows for them. Each kind of row has a table of member pointers in column order, and its
 * factory passes the row to that table, which returns the record.
 */
#include "views/store/info/StrengthEquipInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = StrengthEquipInfo;

// An entry's place in the list is its column number, so adding or dropping one shifts the columns
// after it.
const RowLayout<S> enhanceRow{
    &S::equipID, &S::equipNmuber, &S::equipName, &S::equipRate, &S::position,                 // 0-4
    &S::attachedHero, &S::equipLevelDemand, &S::currentStrengthLevel,                          // 5-7
    &S::equipMajorAttribute, &S::equipMajorAttributeValue,                                     // 8-9
    &S::equipSubAttribute, &S::equipSubAttributeValue,                                         // 10-11
    &S::nextStrengthCost, &S::nextMajorAtrributeValue, &S::nextSubAttributeValue,              // 12-14
    &S::degradeBackCoinCount, &S::isBind,                                                      // 15-16
    &S::isEnchant, &S::enchantClass, &S::enchantValue, &S::equipBelongTo,                      // 17-20
};

// The level is column 4 here but column 7 in the enhance row, so a row must go to its own table.
const RowLayout<S> maidRow{
    &S::equipID, &S::equipNmuber, &S::equipName, &S::equipRate, &S::currentStrengthLevel,     // 0-4
    &S::equipMajorAttribute, &S::equipMajorAttributeValue,                                     // 5-6
    &S::equipSubAttribute, &S::equipSubAttributeValue,                                         // 7-8
};

}  // namespace

std::shared_ptr<StrengthEquipInfo> StrengthEquipInfo::fromEnhanceRow(const platform::Value& row) {
    return enhanceRow.make(row);
}

std::shared_ptr<StrengthEquipInfo> StrengthEquipInfo::fromMaidRow(const platform::Value& row) {
    return maidRow.make(row);
}

std::string StrengthEquipInfo::get_list_label() {
    // An empty label_ means that none has been made yet.
    if (label_.empty()) {
        // "Sword" worn by "Anna" gives "Sword (Anna)"; with no wearer it stays "Sword".
        label_ = attachedHero.empty() ? equipName : equipName + " (" + attachedHero + ")";
        shortLabel_ = label_;
    }
    return label_;
}

}  // namespace kestoria
