/*
 * Turns a drop chance into a language id by scanning floors from high to low.
 */
#include "models/protocol/DropRateProtocol.h"

namespace kestoria {

std::string_view DropRateProtocol::getRateByValue(double chance) {
    for (const auto& rate : RATES) {
        // Strictly above: 50 takes the 30 row, 50.1 the 50 row.
        if (chance > rate.above) return rate.labelId;
    }
    return LOWEST;
}

}  // namespace kestoria
