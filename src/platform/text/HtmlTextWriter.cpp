/*
 * Turns a list of runs into markup by cutting their text at each "\r" and wrapping what lies
 * between two breaks in its own P. write() gathers the pieces of the open paragraph across runs,
 * then writeParagraph() and writePiece() append them to one output string. Pieces are views and
 * pointers into the caller's runs, so those must stay unchanged until the paragraph is written.
 */
#include "platform/text/HtmlTextWriter.h"

#include "platform/core/Value.h"
#include "platform/text/HtmlColor.h"
#include "platform/text/HtmlEntities.h"

#include <string_view>

namespace platform {

namespace {

// One paragraph: the pieces of runs between two breaks.
struct Piece {
    std::string_view text;
    const TextFormat* format;
};

void writePiece(std::string& out, const Piece& piece) {
    const TextFormat& f = *piece.format;
    // An attribute is written even when the format leaves it unset: size falls back to 12, color
    // and letter spacing to 0, kerning to off.
    out += "<FONT FACE=\"" + HtmlEntities::escape(f.font.value_or("")) + "\" SIZE=\"" +
           numberToString(f.size.value_or(12)) + "\" COLOR=\"" + HtmlColor::format(f.color.value_or(0)) +
           "\" LETTERSPACING=\"" + numberToString(f.letterSpacing.value_or(0)) + "\" KERNING=\"" +
           (f.kerning.value_or(false) ? "1" : "0") + "\">";
    const bool link = !f.url.value_or("").empty();
    if (link) out += "<A HREF=\"" + HtmlEntities::escape(*f.url) + "\" TARGET=\"\">";
    if (f.bold.value_or(false)) out += "<B>";
    if (f.italic.value_or(false)) out += "<I>";
    if (f.underline.value_or(false)) out += "<U>";
    out += HtmlEntities::escape(piece.text);
    // Closed in the reverse of the order they were opened, so the tags nest.
    if (f.underline.value_or(false)) out += "</U>";
    if (f.italic.value_or(false)) out += "</I>";
    if (f.bold.value_or(false)) out += "</B>";
    if (link) out += "</A>";
    out += "</FONT>";
}

void writeParagraph(std::string& out, const std::vector<Piece>& pieces, const TextFormat& first) {
    const double leading = first.leading.value_or(0);
    if (leading != 0) out += "<TEXTFORMAT LEADING=\"" + numberToString(leading) + "\">";
    out += "<P ALIGN=\"";
    out += alignMarkupName(first.align.value_or(TextFormatAlign::Left));
    out += "\">";
    for (const auto& piece : pieces) writePiece(out, piece);
    out += "</P>";
    if (leading != 0) out += "</TEXTFORMAT>";
}

}  // namespace

std::string HtmlTextWriter::write(const std::vector<TextRun>& runs) {
    std::string out;
    std::vector<Piece> pieces;
    const TextFormat* first = nullptr;      // of the open paragraph
    const TextFormat* lastBreak = nullptr;  // of the break that closed the last one
    for (const auto& run : runs) {
        std::string_view rest = run.text;
        while (true) {
            // The first run to reach a paragraph sets its alignment and leading, even when later
            // runs in it differ.
            if (!first) first = &run.format;
            const std::size_t cut = rest.find('\r');
            const std::string_view piece = rest.substr(0, cut);
            if (!piece.empty()) pieces.push_back({piece, &run.format});
            if (cut == std::string_view::npos) break;
            writeParagraph(out, pieces, *first);
            pieces.clear();
            first = nullptr;
            lastBreak = &run.format;
            rest = rest.substr(cut + 1);
            // Leaves first null, so that the next run opens the next paragraph: after "a\r", a run
            // "b" gives its own format to the second one.
            if (rest.empty()) break;
        }
    }
    // A text that ends with a break ends with an empty paragraph.
    if (first || lastBreak) writeParagraph(out, pieces, first ? *first : *lastBreak);
    return out;
}

}  // namespace platform
