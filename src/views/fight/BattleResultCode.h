#pragma once

#include <array>
#include <string_view>

namespace kestoria {

// How a battle ended, from the heaviest defeat through a draw to the most complete victory. Each
// code's name is also the frame label of the result panel's emblem.
class BattleResultCode {
public:
    static constexpr std::string_view PWEND = "4007,0001";
    static constexpr std::string_view OVER_WHEL_MED = "4007,0002";
    static constexpr std::string_view LOSE = "4007,0003";
    static constexpr std::string_view MINOR_DEFEAT = "4007,0004";
    static constexpr std::string_view NARROW_DEFEAT = "4007,0005";
    static constexpr std::string_view DRAW = "4007,0006";
    static constexpr std::string_view NARROW_VICTORY = "4007,0007";
    static constexpr std::string_view MINOR_VICTORY = "4007,0008";
    static constexpr std::string_view VICTORY = "4007,0009";
    static constexpr std::string_view OVER_WHEL_MING = "4007,0010";
    static constexpr std::string_view PERFECT = "4007,0011";

    struct Result {
        std::string_view code;
        std::string_view label;
    };
    static constexpr std::array<Result, 11> RESULTS{{
        {PWEND, "PWEND"},
        {OVER_WHEL_MED, "OVER_WHEL_MED"},
        {LOSE, "LOSE"},
        {MINOR_DEFEAT, "MINOR_DEFEAT"},
        {NARROW_DEFEAT, "NARROW_DEFEAT"},
        {DRAW, "DRAW"},
        {NARROW_VICTORY, "NARROW_VICTORY"},
        {MINOR_VICTORY, "MINOR_VICTORY"},
        {VICTORY, "VICTORY"},
        {OVER_WHEL_MING, "OVER_WHEL_MING"},
        {PERFECT, "PERFECT"},
    }};

    // The emblem's frame label of a result code; the empty text for a code not in the table.
    [[nodiscard]] static std::string_view getBattleResultIcon(std::string_view code);
};

}  // namespace kestoria
