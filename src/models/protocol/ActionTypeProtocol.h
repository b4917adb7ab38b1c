#pragma once

#include <array>
#include <string_view>

namespace kestoria {

// The kinds of the main screen's action list. Each kind is named by a language id that is also
// its key; the server's kind number k (1 to 7) stands for entry k - 1 of ACTION_TYPES.
class ActionTypeProtocol {
public:
    static constexpr std::string_view ACTION = "2012,23016";          // the quest window
    static constexpr std::string_view AREA_FIGHT = "2012,01028";      // the region war
    static constexpr std::string_view FOOD_FIGHT = "2012,23017";      // the farm war
    static constexpr std::string_view MINE_FIGHT = "2012,23018";      // the gold-mine war
    static constexpr std::string_view RANK_TOP = "2012,24010";        // the ranking
    static constexpr std::string_view WORSHIP_SYSTEM = "2012,18016";  // worship
    static constexpr std::string_view FEAST_SYSTEM = "2012,29006";    // the feast

    static constexpr std::array<std::string_view, 7> ACTION_TYPES{
        ACTION, AREA_FIGHT, FOOD_FIGHT, MINE_FIGHT, RANK_TOP, WORSHIP_SYSTEM, FEAST_SYSTEM};
};

}  // namespace kestoria
