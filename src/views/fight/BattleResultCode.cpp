/*
 * Finds a result code's emblem label by searching the RESULTS table in order: "4007,0006" gives
 * "DRAW".
 */
#include "views/fight/BattleResultCode.h"

#include <algorithm>

namespace kestoria {

std::string_view BattleResultCode::getBattleResultIcon(std::string_view code) {
    const auto found = std::find_if(RESULTS.begin(), RESULTS.end(), [code](const Result& r) { return r.code == code; });
    return found == RESULTS.end() ? std::string_view() : found->label;
}

}  // namespace kestoria
