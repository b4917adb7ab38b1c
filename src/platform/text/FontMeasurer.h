#pragma once

#include "platform/text/TextFormat.h"

namespace platform {

// Measures characters for text layout, in pixels, for a format with every field set (its font,
// size, bold and italic). Results depend only on the font files, so layouts are the same
// headless and in the window.
class FontMeasurer {
public:
    struct LineBox {
        double ascent = 0;
        double descent = 0;
    };

    virtual ~FontMeasurer() = default;

    // How far the pen moves past the character (no letter spacing, no kerning).
    [[nodiscard]] virtual double advance(char32_t c, const TextFormat& format) = 0;
    // The adjustment between two neighbouring characters when the format asks for kerning.
    [[nodiscard]] virtual double kerning(char32_t left, char32_t right, const TextFormat& format) = 0;
    // The space a line in that format takes above and below its baseline.
    [[nodiscard]] virtual LineBox lineBox(const TextFormat& format) = 0;
};

}  // namespace platform
