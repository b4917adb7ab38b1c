#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/TextRun.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Turns the field markup the game writes and receives into runs of text. Tags and attribute
// names are read in any case, values in single or double quotes (or bare). Known: b, i, u, br,
// p (align), font (color, size, face, letterSpacing, kerning), a (href), textformat (leading).
// Other tags are dropped with their content kept; a "<" that opens no well-formed tag, and an
// "&" that starts no known reference, are text. Nothing is ever loaded. Paragraphs and <br>
// become "\r"; a paragraph's end adds its break only when something follows it. Tags nest at
// most MAX_NESTING deep: a deeper one is text, as is the closing tag that pairs with it, so no
// markup can make the reading keep thousands of formats.
class HtmlTextParser {
public:
    static constexpr std::size_t MAX_NESTING = 32;

    // The runs of `markup`, each in `base` (every field set) changed by the tags around it.
    [[nodiscard]] static std::vector<TextRun> parse(std::string_view markup, const TextFormat& base);

    // Where the markup read before ended, its tags all closed: whether its last line holds
    // something, and whether a paragraph closed last, so that what follows starts a new line.
    struct Before {
        bool lineOpen = false;
        bool breakPending = false;
    };
    struct Reading {
        std::vector<TextRun> runs;
        bool breakPending = false;  // a paragraph closed last
    };
    // The runs of `markup` read on after markup that ended as `before` says: the runs of both
    // read as one are the runs before and these.
    [[nodiscard]] static Reading parseAfter(std::string_view markup, const TextFormat& base, const Before& before);
};

}  // namespace platform
