/*
 * Turns a row of the slave list into a record through a fixed table of fields.
 */
#include "views/army/BelongInfo.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = BelongInfo;

// The position in this list is the column number: heroNumber takes column 0, upGoldTime column 8.
const RowLayout<S> belongRow{&S::heroNumber, &S::heroName,  &S::city,        &S::level,     &S::heroPlace,
                             &S::heroCrops,  &S::heroLocal, &S::totalUpGold, &S::upGoldTime};

}  // namespace

std::shared_ptr<BelongInfo> BelongInfo::fromRow(const platform::Value& row) { return belongRow.make(row); }

}  // namespace kestoria
