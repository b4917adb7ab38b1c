#pragma once

#include "platform/text/FontFaceTable.h"
#include "platform/text/FontFiles.h"
#include "platform/text/FontMeasurer.h"

#include <memory>

namespace platform {

// Measures with the font files of a face table through SDL_ttf and FreeType (no window
// needed). A file that cannot be opened is traced once and its texts are measured with fixed
// advances instead.
class TtfFontMeasurer : public FontMeasurer {
public:
    explicit TtfFontMeasurer(FontFaceTable faces = FontFaceTable::debian());
    ~TtfFontMeasurer() override;
    TtfFontMeasurer(const TtfFontMeasurer&) = delete;
    TtfFontMeasurer& operator=(const TtfFontMeasurer&) = delete;

    [[nodiscard]] double advance(char32_t c, const TextFormat& format) override;
    [[nodiscard]] double kerning(char32_t left, char32_t right, const TextFormat& format) override;
    [[nodiscard]] LineBox lineBox(const TextFormat& format) override;
    // The files it measures with, for drawing the same characters.
    [[nodiscard]] FontFiles& files();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
