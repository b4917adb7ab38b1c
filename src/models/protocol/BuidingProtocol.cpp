/*
 * Defines the fixed table of city buildings and the lookups that find a row in it. A building id
 * is first rewritten as a row name, and the name is then searched for in items, so both lookups
 * end in the same scan and hand out pointers to the same static rows. The rows themselves do not
 * change, but the texts they keep can be dropped by a reset, which walks the same items list. A
 * row that is missing from items can therefore be neither found nor reset.
 */
#include "models/protocol/BuidingProtocol.h"

#include "platform/core/SingletonReset.h"

#include <algorithm>

namespace kestoria {

// constantName_ is only a view of the caller's characters, so the name passed in must outlive the
// row. The rows below pass string literals, which last for the whole program.
BuidingProtocol::BuidingProtocol(std::string_view constantName, std::string_view nameId, std::string_view infoId)
    : constantName_(constantName), name_(nameId), info_(infoId) {}

// Compares whole names and respects case, so "BUILDING_1" does not match BUILDING_10. The pointer
// returned is to a static row: the caller must not delete it and may hold it for as long as the
// program runs.
const BuidingProtocol* BuidingProtocol::getByName(std::string_view constantName) {
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const BuidingProtocol* row) { return row->constantName_ == constantName; });
    return it == items.end() ? nullptr : *it;
}

const BuidingProtocol* BuidingProtocol::getByBuildingId(std::string_view buildingId) {
    // The empty test has to come first, because front() on an empty view is undefined. A
    // lower-case "b12" is turned away here as well.
    if (buildingId.empty() || buildingId.front() != 'B') return nullptr;
    // "B12" loses its first character and becomes "BUILDING_12". A bare "B" becomes "BUILDING_",
    // which no row is called, so it gives null. The joined string is a temporary, which is enough
    // because getByName uses it only during the search.
    return getByName("BUILDING_" + std::string(buildingId.substr(1)));
}

const BuidingProtocol BuidingProtocol::BUILDING_1{"BUILDING_1", "2012,15029", "2012,15030"};
// The description id 2012,15041 is shared by ten rows: 2, 5, 7, 8, 12, 14, 15, 17, 19 and 22.
// Changing that text changes the description of all of them.
const BuidingProtocol BuidingProtocol::BUILDING_2{"BUILDING_2", "2012,15031", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_3{"BUILDING_3", "2012,15042", "2012,15043"};
// Buildings 4, 24 and 25 share the description id 2012,15047 but have names of their own.
const BuidingProtocol BuidingProtocol::BUILDING_4{"BUILDING_4", "2012,15044", "2012,15047"};
const BuidingProtocol BuidingProtocol::BUILDING_5{"BUILDING_5", "2012,15032", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_6{"BUILDING_6", "2012,15048", "2012,15049"};
const BuidingProtocol BuidingProtocol::BUILDING_7{"BUILDING_7", "2012,15033", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_8{"BUILDING_8", "2012,15034", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_9{"BUILDING_9", "2012,15050", "2012,15051"};
const BuidingProtocol BuidingProtocol::BUILDING_10{"BUILDING_10", "2012,15052", "2012,15053"};
const BuidingProtocol BuidingProtocol::BUILDING_11{"BUILDING_11", "2012,15054", "2012,15055"};
const BuidingProtocol BuidingProtocol::BUILDING_12{"BUILDING_12", "2012,15035", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_13{"BUILDING_13", "2012,15056", "2012,15057"};
const BuidingProtocol BuidingProtocol::BUILDING_14{"BUILDING_14", "2012,15036", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_15{"BUILDING_15", "2012,15037", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_16{"BUILDING_16", "2012,15058", "2012,15059"};
const BuidingProtocol BuidingProtocol::BUILDING_17{"BUILDING_17", "2012,15038", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_18{"BUILDING_18", "2012,15060", "2012,15061"};
const BuidingProtocol BuidingProtocol::BUILDING_19{"BUILDING_19", "2012,15039", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_20{"BUILDING_20", "2012,15062", "2012,15063"};
const BuidingProtocol BuidingProtocol::BUILDING_21{"BUILDING_21", "2012,15064", "2012,15065"};
const BuidingProtocol BuidingProtocol::BUILDING_22{"BUILDING_22", "2012,15040", "2012,15041"};
const BuidingProtocol BuidingProtocol::BUILDING_23{"BUILDING_23", "2012,15066", "2012,15067"};
const BuidingProtocol BuidingProtocol::BUILDING_24{"BUILDING_24", "2012,15045", "2012,15047"};
const BuidingProtocol BuidingProtocol::BUILDING_25{"BUILDING_25", "2012,15046", "2012,15047"};
const BuidingProtocol BuidingProtocol::BUILDING_26{"BUILDING_26", "2012,15083", "2012,15084"};
// The notice board and the mail box have no language ids: their name and description are empty.
const BuidingProtocol BuidingProtocol::BUILDING_27{"BUILDING_27", "", ""};
const BuidingProtocol BuidingProtocol::BUILDING_28{"BUILDING_28", "", ""};

// The position is the building number less one, so items[11] is BUILDING_12. A new building needs
// a declaration, a definition, an entry here and a higher ROW_COUNT. Raising the count without
// adding the entry would leave a null pointer at the end, which getByName and forgetTexts would
// dereference.
const std::array<const BuidingProtocol*, BuidingProtocol::ROW_COUNT> BuidingProtocol::items{{
    &BuidingProtocol::BUILDING_1,
    &BuidingProtocol::BUILDING_2,
    &BuidingProtocol::BUILDING_3,
    &BuidingProtocol::BUILDING_4,
    &BuidingProtocol::BUILDING_5,
    &BuidingProtocol::BUILDING_6,
    &BuidingProtocol::BUILDING_7,
    &BuidingProtocol::BUILDING_8,
    &BuidingProtocol::BUILDING_9,
    &BuidingProtocol::BUILDING_10,
    &BuidingProtocol::BUILDING_11,
    &BuidingProtocol::BUILDING_12,
    &BuidingProtocol::BUILDING_13,
    &BuidingProtocol::BUILDING_14,
    &BuidingProtocol::BUILDING_15,
    &BuidingProtocol::BUILDING_16,
    &BuidingProtocol::BUILDING_17,
    &BuidingProtocol::BUILDING_18,
    &BuidingProtocol::BUILDING_19,
    &BuidingProtocol::BUILDING_20,
    &BuidingProtocol::BUILDING_21,
    &BuidingProtocol::BUILDING_22,
    &BuidingProtocol::BUILDING_23,
    &BuidingProtocol::BUILDING_24,
    &BuidingProtocol::BUILDING_25,
    &BuidingProtocol::BUILDING_26,
    &BuidingProtocol::BUILDING_27,
    &BuidingProtocol::BUILDING_28,
}};

// Drops the kept name and description of each row, so that the next name() or info() reads its
// text again. The ids and row names stay, so lookups work the same before and after.
void BuidingProtocol::forgetTexts() {
    for (const BuidingProtocol* row : items) {
        row->name_.forget();
        row->info_.forget();
    }
}

// The bool exists only so that its initialiser runs: the comma operator calls add, discards its
// result and yields true. Being a static member lets the initialiser name the private forgetTexts.
// It stands after the rows because statics of one source file are initialised from top to bottom,
// so the rows are built before the reset is registered.
const bool BuidingProtocol::resetRegistered_ = (platform::SingletonReset::add(&BuidingProtocol::forgetTexts), true);

}  // namespace kestoria
