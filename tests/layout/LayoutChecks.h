#pragma once

#include "platform/geom/Rectangle.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class Stage;
class TextField;
}  // namespace platform

namespace testsupport {
struct SweptScreen;
}

namespace layouttest {

// Two texts allowed to overlap, by their names and their parents' names ("parent/name"), and why.
struct OverlapException {
    std::string first;
    std::string second;
    std::string reason;
};

// A text allowed to run out of its own field (a line of any length shown in a box of one line),
// by its name and its parent's name ("parent/name"), and why.
struct CutException {
    std::string text;
    std::string reason;
};

// A text drawn scaled on purpose, by its name and its parent's name ("parent/name"), and why.
struct ScaleException {
    std::string text;
    std::string reason;
};

// What the player would see wrong on one screen, once laid out: texts broken inside a word, cut
// by their box, out of their window or of the 960 x 640 stage, fields too small for a glyph,
// texts drawn stretched or squashed,
// texts over each other, texts whose typeface changes with their next text, tap targets lying under another, and a window's close control missing,
// off the stage or covered. Each report names the screen, the tab, the objects and their boxes
// in stage pixels.
class LayoutChecks {
public:
    LayoutChecks(const platform::Stage& stage, std::vector<OverlapException> overlaps,
                 std::vector<CutException> cuts, std::vector<ScaleException> scales = {});

    [[nodiscard]] std::vector<std::string> check(const testsupport::SweptScreen& screen) const;

    // The checks one at a time, for the checks' own tests; `where` heads each report.
    void checkTexts(const platform::DisplayObject& window, bool framed, const std::string& where,
                    std::vector<std::string>& out) const;
    void checkTaps(const platform::DisplayObject& window, const std::string& where, std::vector<std::string>& out) const;
    void checkClose(const platform::DisplayObject& window, const std::string& where, std::vector<std::string>& out) const;

    // A text's characters as drawn, one box a line in stage pixels, clipped by its field (top and
    // bottom) and by the masks over it; empty for a hidden or empty text.
    [[nodiscard]] std::vector<platform::Rectangle> lineBoxes(const platform::TextField& field) const;
    // "parent/name", the form the exceptions use.
    [[nodiscard]] static std::string nameOf(const platform::DisplayObject& object);

private:
    [[nodiscard]] bool allowedOverlap(const platform::TextField& a, const platform::TextField& b) const;
    [[nodiscard]] bool allowedCut(const platform::TextField& field) const;
    [[nodiscard]] bool allowedScale(const platform::TextField& field) const;
    [[nodiscard]] static bool allowedOverhang(const platform::TextField& field, const platform::Rectangle& line,
                                              const platform::Rectangle& button);

    const platform::Stage& stage_;
    std::vector<OverlapException> overlaps_;
    std::vector<CutException> cuts_;
    std::vector<ScaleException> scales_;
};

}  // namespace layouttest
