/*
 * Builds shop records from reply rows through a table of member pointers.
 */
#include "views/store/info/ShopEquipInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = ShopEquipInfo;

// The order is the column order. With the position in column 3, the price is column 10, against 9
// in the black-market row.
const RowLayout<S> shopRow{
    &S::equipNmuber, &S::equipName, &S::equipRate, &S::position,                               // 0-3
    &S::equipInterduce, &S::equipLevelDemand,                                                  // 4-5
    &S::equipMajorAttribute, &S::equipMajorAttributeValue,                                     // 6-7
    &S::equipSubAttribute, &S::equipSubAttributeValue, &S::equipBuyPrice,                      // 8-10
};

}  // namespace

std::shared_ptr<ShopEquipInfo> ShopEquipInfo::fromShopRow(const platform::Value& row) { return shopRow.make(row); }

}  // namespace kestoria
