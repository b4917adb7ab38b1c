/*
 * Makes the records of the warehouse grid, from reply rows or as placeholder cells, and works out
 * their list label together with its flags.
 */
#include "views/store/info/StorageGoodInfo.h"

#include "platform/core/Utf16.h"
#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = StorageGoodInfo;

// The order is the column order of the reply. upBindTime is not among the columns and keeps its
// default of 0.
const RowLayout<S> warehouseRow{
    &S::equipID, &S::equipNmuber, &S::equipName, &S::equipRate, &S::position,                      // 0-4
    &S::equipInterduce, &S::equipLevelDemand, &S::equipStrengthLevel,                               // 5-7
    &S::equipMajorAttribute, &S::equipMajorAttributeValue, &S::equipSubAttribute,                   // 8-10
    &S::equipSubAttributeValue, &S::equipBuyPrice,                                                  // 11-12
    &S::isPiece, &S::currentPiecesCount, &S::piecesTotalCount,                                      // 13-15
    &S::isTempSave, &S::overTime, &S::bindState, &S::degradeGainGold,                               // 16-19
    &S::isEnchant, &S::enchantClass, &S::enchantValue,                                              // 20-22
};

}  // namespace

std::shared_ptr<StorageGoodInfo> StorageGoodInfo::fromWarehouseRow(const platform::Value& row) {
    return warehouseRow.make(row);
}

std::shared_ptr<StorageGoodInfo> StorageGoodInfo::placeholder(std::string_view marker) {
    auto cell = std::make_shared<StorageGoodInfo>();
    cell->equipNmuber = marker;
    // Makes get_list_label() raise both flags for a placeholder cell, too.
    cell->isTempSave = true;
    return cell;
}

std::string StorageGoodInfo::get_list_label() {
    if (isTempSave) {
        tooltip = true;
        isImg_ = true;
        label_ = "Temp save";
    } else {
        tooltip = false;
        isImg_ = false;
    }
    // Runs after the flags are set, so a long name replaces "Temp save" as the label but leaves
    // isImg_ alone. A name of 25 units is returned whole, one of 30 as its first 25 and "(...)".
    if (platform::utf16::length(equipName) > LABEL_UNITS) {
        label_ = equipName;
        tooltip = true;
        return platform::utf16::slice(equipName, 0, LABEL_UNITS) + "(...)";
    }
    return equipName;
}

}  // namespace kestoria
