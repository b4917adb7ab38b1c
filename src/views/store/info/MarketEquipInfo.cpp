/*
 * Builds black-market records through a table of member pointers, then sets the position, which
 * the table leaves out.
 */
#include "views/store/info/MarketEquipInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = MarketEquipInfo;

// A member's place in the table is the column it is read from; inserting one shifts those behind
// it.
const RowLayout<S> marketRow{
    &S::equipNmuber, &S::equipName, &S::equipRate,                                             // 0-2
    &S::equipInterduce, &S::equipLevelDemand,                                                  // 3-4
    &S::equipMajorAttribute, &S::equipMajorAttributeValue,                                     // 5-6
    &S::equipSubAttribute, &S::equipSubAttributeValue, &S::equipBuyPrice,                      // 7-9
    &S::equipLeftCount, &S::equipTotalCount,                                                   // 10-11
};

}  // namespace

std::shared_ptr<MarketEquipInfo> MarketEquipInfo::fromMarketRow(const platform::Value& row) {
    auto item = marketRow.make(row);
    item->position = BLACK_MARKET_POSITION;
    return item;
}

}  // namespace kestoria
