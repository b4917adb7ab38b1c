#include "platform/text/TtfFontMeasurer.h"

#include "platform/text/FixedAdvanceMeasurer.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>

using platform::FontFaceTable;
using platform::TextFormat;
using platform::TtfFontMeasurer;

namespace {

TextFormat format(const std::string& font, double size, bool bold = false) {
    TextFormat f = TextFormat::fieldDefaults();
    f.font = font;
    f.size = size;
    f.bold = bold;
    return f;
}

double widthOf(platform::FontMeasurer& m, const std::u32string& text, const TextFormat& f) {
    double w = 0;
    for (const char32_t c : text) w += m.advance(c, f);
    return w;
}

}  // namespace

TEST(TtfFontMeasurer, MeasuresTheMappedDebianFaces) {
    TtfFontMeasurer fonts;
    // DejaVu Sans 12, hinted: a fixed font file gives fixed widths.
    EXPECT_EQ(widthOf(fonts, U"Hello", format("Arial", 12)), 29);
    EXPECT_EQ(widthOf(fonts, U"Hello", format("Arial", 12, true)), 34);  // DejaVuSans-Bold
    // An unknown name is set in the default face.
    EXPECT_EQ(widthOf(fonts, U"Hello", format("Times New Roman", 12)), 29);
    const auto box = fonts.lineBox(format("Arial", 12));
    EXPECT_EQ(box.ascent, 12);
    EXPECT_EQ(box.descent, 2);
    // Sizes beyond what any field asks are measured at the largest size.
    EXPECT_EQ(fonts.advance(U'H', format("Arial", 1e9)), fonts.advance(U'H', format("Arial", 1000)));
}

TEST(TtfFontMeasurer, TakesCharactersTheFaceLacksFromTheCjkFallback) {
    TtfFontMeasurer fonts;
    const TextFormat arial = format("Arial", 12);
    const TextFormat heiti = format("黑体", 12);
    // DejaVu Sans has no Han characters: they come from WenQuanYi Micro Hei, square.
    EXPECT_EQ(fonts.advance(U'中', arial), 12);
    EXPECT_EQ(fonts.advance(U'中', arial), fonts.advance(U'中', heiti));
    EXPECT_EQ(fonts.advance(U'文', format("宋体", 20)), 20);
    // Latin letters of a CJK face stay in that face.
    EXPECT_NE(widthOf(fonts, U"Hello", heiti), widthOf(fonts, U"Hello", arial));
}

TEST(TtfFontMeasurer, KernsOnlyWhenTheFormatAsksForIt) {
    TtfFontMeasurer fonts;
    TextFormat f = format("Arial", 40);
    EXPECT_EQ(fonts.kerning(U'A', U'V', f), 0);
    f.kerning = true;
    EXPECT_LT(fonts.kerning(U'A', U'V', f), 0);
    EXPECT_EQ(fonts.kerning(U'A', U'中', f), 0);  // two different font files
}

TEST(TtfFontMeasurer, MissingFontFilesMeasureWithFixedAdvancesAndAreTracedOnce) {
    const FontFaceTable::Face missing{"/nonexistent/Missing.ttf", "", 0};
    TtfFontMeasurer fonts(FontFaceTable({{"Arial", missing}}, missing, missing));
    platform::FixedAdvanceMeasurer fixed;
    testsupport::TraceCapture trace;
    const TextFormat f = format("Arial", 20);
    EXPECT_EQ(widthOf(fonts, U"Hello中", f), widthOf(fixed, U"Hello中", f));
    EXPECT_EQ(fonts.lineBox(f).ascent, fixed.lineBox(f).ascent);
    EXPECT_EQ(fonts.kerning(U'A', U'V', f), 0);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.mentions("/nonexistent/Missing.ttf"));
}
