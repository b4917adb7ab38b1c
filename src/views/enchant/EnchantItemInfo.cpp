/*
 * Turns a server row of the enchant list into an item record through a fixed column table.
 */
#include "views/enchant/EnchantItemInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = EnchantItemInfo;

// A member's place here is its column number, so adding or moving one shifts the columns after it.
// isTempSave has no column and keeps its default of false.
const RowLayout<S> enchantRow{
    &S::equipID, &S::equipNumber, &S::equipName, &S::equipRate, &S::position,                 // 0-4
    &S::equipMajorAttribute, &S::equipMajorAttributeValue,                                     // 5-6
    &S::equipSubAttribute, &S::equipSubAttributeValue,                                         // 7-8
    &S::enchantClass, &S::enchantValue, &S::isShard,                                           // 9-11
    &S::equipLevelDemand, &S::currentStrengthLevel, &S::bindState,                             // 12-14
    &S::isFull, &S::currShard, &S::maxShard,                                                   // 15-17
};

}  // namespace

std::shared_ptr<EnchantItemInfo> EnchantItemInfo::fromEnchantRow(const platform::Value& row) {
    return enchantRow.make(row);
}

}  // namespace kestoria
