/*
 * Lays out runs in stages: measure turns them into glyphs, breakLines cuts the glyphs into lines
 * through closeLine, placeLines gives the lines their height and alignment, and stack sets their
 * tops and the text's size. The stages must run in that order, as each reads what earlier ones
 * stored. lines_ and lineGlyphs_ stay parallel, one entry per line. Glyphs point at the formats
 * inside the caller's runs, so those runs must stay alive, and rebase must follow a move.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Utf16.h"

#include <algorithm>
#include <map>
#include <string>

namespace platform {

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFormat& emptyFormat, FontMeasurer& measurer,
                       const Settings& settings) {
    measure(runs, 0, 0, measurer, settings.password);
    breakLines(settings.boxWidth - 2 * GUTTER, settings.wordWrap, 0);
    placeLines(emptyFormat, measurer, settings.boxWidth, 0);
}

void TextLayout::extend(const std::vector<TextRun>& runs, std::size_t run, std::size_t byte,
                        const TextFormat& emptyFormat, FontMeasurer& measurer, const Settings& settings) {
    measure(runs, run, byte, measurer, settings.password);
    // The last line takes the new text's first characters, or ends before them at a break.
    const std::size_t fromLine = lines_.empty() ? 0 : lines_.size() - 1;
    // The glyph at which the reopened line began; if the old text ended in "\r", that line was
    // empty and this is the first new glyph.
    const std::size_t fromGlyph = lineGlyphs_.empty() ? 0 : lineGlyphs_.back().first;
    if (!lines_.empty()) {
        lines_.pop_back();
        lineGlyphs_.pop_back();
    }
    breakLines(settings.boxWidth - 2 * GUTTER, settings.wordWrap, fromGlyph);
    placeLines(emptyFormat, measurer, settings.boxWidth, fromLine);
}

bool TextLayout::dropLeading(std::size_t units, std::size_t droppedRuns, const std::vector<TextRun>& runs) {
    const auto at = std::find_if(lines_.begin(), lines_.end(), [units](const Line& l) { return l.begin == units; });
    // Zero units and a cut at the very end are refused too, so at least one glyph is left.
    if (at == lines_.end() || at == lines_.begin() || units >= this->units()) return false;
    const auto lines = static_cast<std::size_t>(at - lines_.begin());
    const std::size_t glyphs = lineGlyphs_[lines].first;
    if (glyphs_[glyphs - 1].c != '\r') return false;
    glyphs_.erase(glyphs_.begin(), glyphs_.begin() + static_cast<std::ptrdiff_t>(glyphs));
    lines_.erase(lines_.begin(), at);
    lineGlyphs_.erase(lineGlyphs_.begin(), lineGlyphs_.begin() + static_cast<std::ptrdiff_t>(lines));
    for (auto& g : glyphs_) {
        g.unit -= units;
        g.line -= lines;
        g.run -= droppedRuns;
        g.format = &runs[g.run].format;
    }
    for (auto& line : lines_) {
        line.begin -= units;
        line.end -= units;
    }
    for (auto& [first, last] : lineGlyphs_) {
        first -= glyphs;
        last -= glyphs;
    }
    stack();
    return true;
}

void TextLayout::rebase(const std::vector<TextRun>& runs) {
    for (auto& g : glyphs_) g.format = &runs[g.run].format;
}

void TextLayout::measure(const std::vector<TextRun>& runs, std::size_t run, std::size_t byte, FontMeasurer& measurer,
                         bool password) {
    // Kerning below restarts one glyph before the new ones, as the last old glyph had no right
    // neighbour until now.
    const std::size_t before = glyphs_.size();
    std::size_t unit = units();
    for (std::size_t r = run; r < runs.size(); ++r) {
        const TextRun& source = runs[r];
        // `byte` must lie on a character boundary and within the run: substr throws past the end.
        const std::u16string units = utf16::fromUtf8(std::string_view(source.text).substr(r == run ? byte : 0));
        for (std::size_t i = 0; i < units.size();) {
            Glyph g;
            g.unit = unit + i;
            g.format = &source.format;
            g.run = r;
            g.c = utf16::codePointAt(units, i);
            g.units = g.c >= 0x10000 ? 2 : 1;
            i += g.units;
            if (g.c != '\r') {
                // A password is measured as "*" but the glyph keeps its real character, so lines
                // still break at its spaces and "\r".
                g.advance = measurer.advance(password ? U'*' : g.c, source.format) + source.format.letterSpacing.value_or(0);
            }
            glyphs_.push_back(g);
        }
        unit += units.size();
    }
    // Kerning narrows the space between two characters of one run.
    for (std::size_t i = before > 0 ? before - 1 : 0; i + 1 < glyphs_.size(); ++i) {
        Glyph& a = glyphs_[i];
        const Glyph& b = glyphs_[i + 1];
        // Formats are compared by address, so neighbouring runs with equal formats are not kerned
        // against each other.
        if (!password && a.format == b.format && a.c != '\r' && b.c != '\r') {
            a.advance += measurer.kerning(a.c, b.c, *a.format);
        }
    }
}

void TextLayout::breakLines(double available, bool wordWrap, std::size_t first) {
    const bool wraps = wordWrap && available > 0;
    std::size_t i = first;
    double x = 0;
    std::size_t afterSpace = 0;  // 0: no break opportunity on this line yet
    while (i < glyphs_.size()) {
        const Glyph& g = glyphs_[i];
        if (g.c == '\r') {
            closeLine(first, i + 1, false);
            first = ++i;
            x = 0;
            afterSpace = 0;
            continue;
        }
        // A space never forces a break; it may hang past the edge. `i > first` leaves at least one
        // glyph on a line, however narrow the box, so the loop always moves on.
        if (wraps && i > first && x + g.advance > available && g.c != ' ') {
            // With 30 available and 10 per character, "ab cd" overflows at "c" and is cut after
            // the space, at 3; "abcd" has no space and is cut at "d" itself. Glyphs after the cut
            // are gone through again from x 0.
            const std::size_t cut = afterSpace > first ? afterSpace : i;
            closeLine(first, cut, true);
            first = i = cut;
            x = 0;
            afterSpace = 0;
            continue;
        }
        x += g.advance;
        if (g.c == ' ') afterSpace = i + 1;
        ++i;
    }
    // An empty text still gets one line, and "a\r" gets an empty second one.
    if (first < glyphs_.size() || lineGlyphs_.empty() || glyphs_.back().c == '\r') closeLine(first, glyphs_.size(), false);
}

void TextLayout::closeLine(std::size_t first, std::size_t last, bool trimSpaces) {
    Line line;
    line.begin = first < glyphs_.size() ? glyphs_[first].unit : (glyphs_.empty() ? 0 : glyphs_.back().unit + glyphs_.back().units);
    line.end = last > first ? glyphs_[last - 1].unit + glyphs_[last - 1].units : line.begin;
    // `shown` limits only the width: a wrapped "ab " at 10 per character is 20 wide, yet its space
    // still gets x 20.
    std::size_t shown = last;
    while (shown > first && glyphs_[shown - 1].c == '\r') --shown;
    if (trimSpaces) {
        while (shown > first && glyphs_[shown - 1].c == ' ') --shown;
    }
    double x = 0;
    for (std::size_t k = first; k < last; ++k) {
        glyphs_[k].x = x;
        glyphs_[k].line = lines_.size();
        if (k < shown) line.width = x + glyphs_[k].advance;
        x += glyphs_[k].advance;
    }
    lines_.push_back(line);
    lineGlyphs_.emplace_back(first, last);
}

void TextLayout::placeLines(const TextFormat& emptyFormat, FontMeasurer& measurer, double boxWidth, std::size_t from) {
    std::map<const TextFormat*, FontMeasurer::LineBox> boxes;
    const auto boxOf = [&](const TextFormat* f) {
        const auto it = boxes.find(f);
        return it != boxes.end() ? it->second : (boxes[f] = measurer.lineBox(*f));
    };
    // An empty line has no glyph of its own and takes the format of the last character before it,
    // or emptyFormat when there is none.
    const TextFormat* previous = &emptyFormat;
    for (std::size_t n = from; n-- > 0;) {
        if (const auto [first, last] = lineGlyphs_[n]; last > first) {
            previous = glyphs_[last - 1].format;
            break;
        }
    }
    for (std::size_t n = from; n < lines_.size(); ++n) {
        Line& line = lines_[n];
        const auto [first, last] = lineGlyphs_[n];
        const TextFormat* lead = first < last ? glyphs_[first].format : previous;
        for (std::size_t k = first; k < last; ++k) {
            const auto box = boxOf(glyphs_[k].format);
            line.ascent = std::max(line.ascent, box.ascent);
            line.descent = std::max(line.descent, box.descent);
        }
        if (first == last) {
            const auto box = boxOf(lead);
            line.ascent = box.ascent;
            line.descent = box.descent;
        }
        line.leading = lead->leading.value_or(0);
        const double room = std::max(0.0, boxWidth - 2 * GUTTER - line.width);
        switch (lead->align.value_or(TextFormatAlign::Left)) {
            case TextFormatAlign::Center: line.x = GUTTER + room / 2; break;
            case TextFormatAlign::Right: line.x = GUTTER + room; break;
            default: line.x = GUTTER; break;
        }
        if (last > first) previous = glyphs_[last - 1].format;
    }
    stack();
}

void TextLayout::stack() {
    double y = GUTTER;
    textWidth_ = 0;
    textHeight_ = 0;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        Line& line = lines_[n];
        line.y = y;
        y += line.ascent + line.descent + line.leading;
        textWidth_ = std::max(textWidth_, line.width);
        // The last line's leading is not counted: two lines of ascent 10, descent 3 and leading 2
        // start at 2 and 17 and are 28 high.
        textHeight_ += line.ascent + line.descent + (n + 1 < lines_.size() ? line.leading : 0);
    }
    if (glyphs_.empty()) textHeight_ = 0;
}

std::optional<Rectangle> TextLayout::charBoundaries(std::size_t unit) const {
    for (const auto& g : glyphs_) {
        // Either half of a surrogate pair finds the same glyph.
        if (unit < g.unit || unit >= g.unit + g.units) continue;
        const Line& line = lines_[g.line];
        return Rectangle{line.x + g.x, line.y, g.advance, line.ascent + line.descent};
    }
    return std::nullopt;
}

std::optional<std::size_t> TextLayout::charIndexAt(const Point& p) const {
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        if (p.y < line.y || p.y >= line.y + line.ascent + line.descent) continue;
        for (std::size_t k = lineGlyphs_[n].first; k < lineGlyphs_[n].second; ++k) {
            const Glyph& g = glyphs_[k];
            // Half-open ranges give a point on a shared edge to the character on the right.
            if (g.c != '\r' && p.x >= line.x + g.x && p.x < line.x + g.x + g.advance) return g.unit;
        }
    }
    return std::nullopt;
}

}  // namespace platform
