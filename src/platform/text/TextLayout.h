#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/text/FontMeasurer.h"
#include "platform/text/TextRun.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// Lines and character places of a field's runs in a box, in the field's coordinates: a gutter
// of 2 pixels on every side, lines broken at "\r" and, with word wrap, after the last space that
// fits (or inside a word too long for a line). Indexes count 16-bit units, as the game does.
class TextLayout {
public:
    static constexpr double GUTTER = 2;

    struct Settings {
        double boxWidth = 100;
        bool wordWrap = false;
        bool password = false;  // every character measured and shown as "*"
    };
    struct Line {
        std::size_t begin = 0;  // units [begin, end), a closing "\r" included
        std::size_t end = 0;
        double x = GUTTER;  // left of the first character, alignment included
        double y = GUTTER;
        double width = 0;  // trailing spaces of a wrapped line left out
        double ascent = 0;
        double descent = 0;
        double leading = 0;
    };

    // `emptyFormat` sizes the one line of an empty text.
    TextLayout(const std::vector<TextRun>& runs, const TextFormat& emptyFormat, FontMeasurer& measurer,
               const Settings& settings);

    // Lays out the text added at the end of `runs`, from byte `byte` of run `run` on; the runs
    // before are those laid out (moved, if at all, with rebase()). Only the last line and the new
    // text are measured and broken; the result is that of laying out all the runs afresh.
    void extend(const std::vector<TextRun>& runs, std::size_t run, std::size_t byte, const TextFormat& emptyFormat,
                FontMeasurer& measurer, const Settings& settings);
    // Takes off the first `units`, which `droppedRuns` whole runs and a part of the next held, and
    // moves the lines after them up, `runs` being what is left. Only where the units end a line
    // (after a "\r"): false, with nothing changed, elsewhere.
    [[nodiscard]] bool dropLeading(std::size_t units, std::size_t droppedRuns, const std::vector<TextRun>& runs);
    // Points the glyphs at `runs`, the same runs moved.
    void rebase(const std::vector<TextRun>& runs);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    // The units laid out.
    [[nodiscard]] std::size_t units() const { return glyphs_.empty() ? 0 : glyphs_.back().unit + glyphs_.back().units; }
    // The widest line, and the lines' heights with the leading between them; 0 for an empty text.
    [[nodiscard]] double textWidth() const { return textWidth_; }
    [[nodiscard]] double textHeight() const { return textHeight_; }
    [[nodiscard]] std::optional<Rectangle> charBoundaries(std::size_t unit) const;
    // The unit under a point of the field, or nothing between and beside the characters.
    [[nodiscard]] std::optional<std::size_t> charIndexAt(const Point& p) const;

    // Each character with its format, its line and its place along it (from the line's x),
    // in text order; for drawing.
    struct Glyph {
        char32_t c = 0;
        std::size_t unit = 0;
        std::size_t units = 1;
        const TextFormat* format = nullptr;
        double advance = 0;
        double x = 0;
        std::size_t line = 0;
        std::size_t run = 0;  // the run whose format it has
    };
    [[nodiscard]] const std::vector<Glyph>& glyphs() const { return glyphs_; }

private:

    // Glyphs of the runs from byte `byte` of run `run` on, after those there are.
    void measure(const std::vector<TextRun>& runs, std::size_t run, std::size_t byte, FontMeasurer& measurer,
                 bool password);
    // Lines from glyph `first` on, after those there are.
    void breakLines(double available, bool wordWrap, std::size_t first);
    void closeLine(std::size_t first, std::size_t last, bool trimSpaces);
    // The boxes and places of lines from `from` on, then every line's height.
    void placeLines(const TextFormat& emptyFormat, FontMeasurer& measurer, double boxWidth, std::size_t from);
    // Each line's top, the text's width and height.
    void stack();

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::vector<std::pair<std::size_t, std::size_t>> lineGlyphs_;  // [first, last) glyph of each line
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace platform
