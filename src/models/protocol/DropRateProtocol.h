#pragma once

#include <array>
#include <string_view>

namespace kestoria {

// A drop chance in per cent put into words: the language id of the first row whose floor the
// chance is above, the last row's for 5 or less.
class DropRateProtocol {
public:
    struct Rate {
        double above;
        std::string_view labelId;
    };
    static constexpr std::array<Rate, 5> RATES{{
        {50, "2012,15082"},
        {30, "2012,15081"},
        {15, "2012,15080"},
        {10, "2012,15079"},
        {5, "2012,15078"},
    }};
    static constexpr std::string_view LOWEST = "2012,15077";

    [[nodiscard]] static std::string_view getRateByValue(double chance);
};

}  // namespace kestoria
