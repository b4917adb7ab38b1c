/*
 * Writes a text field's layout as plain text: a summary first, then a row for each line and a row
 * for each glyph.
 */
#include "support/LaidOutText.h"

#include "platform/text/TextField.h"

#include <cstdint>

namespace testsupport {

std::string laidOut(const platform::TextField& f) {
    // The text goes in as it is, so line breaks in it spread this first part over several rows.
    std::string out = f.text() + "|" + std::to_string(f.textWidth()) + "x" + std::to_string(f.textHeight()) + " max " +
                      std::to_string(f.maxScrollV()) + "\n";
    for (const auto& l : f.layout().lines()) {
        out += "line " + std::to_string(l.begin) + "-" + std::to_string(l.end) + " @" + std::to_string(l.x) + "," +
               std::to_string(l.y) + " w" + std::to_string(l.width) + " " + std::to_string(l.ascent) + "/" +
               std::to_string(l.descent) + "/" + std::to_string(l.leading) + "\n";
    }
    for (const auto& g : f.layout().glyphs()) {
        // The character is written as its code number, 'A' as 65, so a line break or an invisible
        // character still shows and keeps to its row.
        out += std::to_string(static_cast<std::uint32_t>(g.c)) + ":" + std::to_string(g.unit) + "+" +
               std::to_string(g.units) + " L" + std::to_string(g.line) + " x" + std::to_string(g.x) + " a" +
               std::to_string(g.advance) + " size " + std::to_string(g.format->size.value_or(0)) + " bold " +
               std::to_string(g.format->bold.value_or(false)) + " spacing " +
               std::to_string(g.format->letterSpacing.value_or(0)) + "\n";
    }
    return out;
}

}  // namespace testsupport
