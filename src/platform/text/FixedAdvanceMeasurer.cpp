#include "platform/text/FixedAdvanceMeasurer.h"

#include <cmath>

namespace platform {

namespace {

// From the CJK radicals on, characters are set square.
constexpr char32_t FIRST_WIDE = 0x2E80;

}  // namespace

double FixedAdvanceMeasurer::advance(char32_t c, const TextFormat& format) {
    const double size = format.size.value_or(12);
    return c >= FIRST_WIDE ? std::round(size) : std::round(size * 0.6);
}

FontMeasurer::LineBox FixedAdvanceMeasurer::lineBox(const TextFormat& format) {
    const double size = format.size.value_or(12);
    return {std::round(size), std::ceil(size / 5)};
}

}  // namespace platform
