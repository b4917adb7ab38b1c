/*
 * Maps four server layouts onto the same item record, each through a constant table that ties a
 * position to a field. A field its layout does not list keeps its default, so which fields are
 * usable depends on the builder that made the item.
 */
#include "models/train/Equipment.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = Equipment;
using L = RowLayout<S>;

// A skip uses up a column without storing it; two of them here move Position on to column 4.
const L wornRow{&S::Id, &S::Code, L::Skip{}, L::Skip{}, &S::Position};

const L heroItemsRow{
    &S::Id, &S::Code, &S::Name, &S::Position, &S::Rate, &S::RequireLv,                         // 0-5
    &S::StrengLv, &S::MainCode, &S::MainProp, &S::SubCode, &S::SubProp, &S::Price,             // 6-11
};

// Rate comes before Position, the reverse of heroItemsRow. Both are texts, so swapping them would
// still compile.
const L wearableRow{
    &S::Id, &S::Code, &S::Name, &S::Rate, &S::Position, L::Skip{}, &S::RequireLv,              // 0-6
    &S::StrengLv, &S::MainCode, &S::MainProp, &S::SubCode, &S::SubProp, &S::Price,             // 7-12
};

// The closing 2 is the field of the first entry, so enchantValue, the fourteenth entry, reads
// field 15.
const L detailsReply{
    {
        &S::Name, &S::Rate, &S::Position, &S::desc, &S::RequireLv,                             // 2-6
        &S::MainCode, &S::MainProp, &S::SubCode, &S::SubProp, &S::Price, &S::StrengLv,         // 7-12
        &S::isEnchant, &S::enchantClass, &S::enchantValue,                                     // 13-15
    },
    2};

}  // namespace

std::shared_ptr<Equipment> Equipment::fromWornRow(const platform::Value& row) { return wornRow.make(row); }

std::shared_ptr<Equipment> Equipment::fromHeroItemsRow(const platform::Value& row) { return heroItemsRow.make(row); }

std::shared_ptr<Equipment> Equipment::fromWearableRow(const platform::Value& row) { return wearableRow.make(row); }

std::shared_ptr<Equipment> Equipment::fromDetailsReply(const platform::Value& fields) {
    return detailsReply.make(fields);
}

}  // namespace kestoria
