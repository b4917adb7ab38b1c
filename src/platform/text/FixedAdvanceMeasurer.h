#pragma once

#include "platform/text/FontMeasurer.h"

namespace platform {

// Measures without any font file: six tenths of the size for every character, the whole size
// for East Asian ones. Used where a font file cannot be opened, so text still lays out.
class FixedAdvanceMeasurer : public FontMeasurer {
public:
    [[nodiscard]] double advance(char32_t c, const TextFormat& format) override;
    [[nodiscard]] double kerning(char32_t, char32_t, const TextFormat&) override { return 0; }
    [[nodiscard]] LineBox lineBox(const TextFormat& format) override;
};

}  // namespace platform
