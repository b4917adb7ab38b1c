/*
 * Prices cooldowns and looks up action pauses from the two constant tables of the class. Each
 * public price method only picks a kind and leaves the sum to costOf, so a price changes through
 * its divisor alone.
 */
#include "models/protocol/CDProtocol.h"

#include "platform/core/Value.h"
#include "utils/CodeName.h"

#include <algorithm>

namespace kestoria {

// The kind must have a row in divisors_, since the search result is used untested; the callers
// below pass only listed kinds. The 1 is added before the cut, so 7.9 minutes of building (divisor
// 8) cost 1 and 8 minutes cost 2.
std::int32_t CDProtocol::costOf(std::int32_t kind, double minutes) {
    const auto row = std::find_if(divisors_.begin(), divisors_.end(), [&](const Divisor& d) { return d.kind == kind; });
    // The original's int(): the fraction is cut off toward zero.
    return platform::doubleToInt32(minutes / row->divisor + 1);
}

std::int32_t CDProtocol::getLevyCdCost(double minutes) { return costOf(CD_COLLECTION, minutes); }
std::int32_t CDProtocol::getTechCdCost(double minutes) { return costOf(CD_TECHNOLOGY, minutes); }
std::int32_t CDProtocol::getOrderCdCost(double minutes) { return costOf(CD_ORDER, minutes); }
std::int32_t CDProtocol::getBuildingCdCost(double minutes) { return costOf(CD_BUIDING, minutes); }
std::int32_t CDProtocol::getEnhanceCdCost(double minutes) { return costOf(CD_STRENGTHEN, minutes); }
std::int32_t CDProtocol::getTrainCdCost(double minutes) { return costOf(CD_TRAIN, minutes); }
std::int32_t CDProtocol::getSmeltingCdCost(double minutes) { return costOf(CD_SMELTING, minutes); }
// 0 is the key of the zeppelin row in divisors_, not one of the CD_ kinds.
std::int32_t CDProtocol::getZeppelinCdCost(double minutes) { return costOf(0, minutes); }

std::int32_t CDProtocol::getActionCdById(std::string_view actionId) {
    // The table is keyed by constant name, so the id is turned into that form before the search.
    const std::string name = CodeName::of("ACTION_", actionId);
    const auto row = std::find_if(actionPauses_.begin(), actionPauses_.end(),
                                  [&](const ActionPause& p) { return p.constantName == name; });
    return row == actionPauses_.end() ? 0 : row->ticks;
}

}  // namespace kestoria
