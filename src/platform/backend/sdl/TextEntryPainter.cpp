/*
 * Paints text-entry fields over whatever the canvas already holds, one after another in the
 * layer's order, so a later field covers an earlier one where they overlap. Each field is drawn
 * from the back forward: background, lines of text, caret if it has the keyboard, then frame.
 * While a field is drawn the canvas clip is narrowed to its visible part, and it must be put back
 * before the next field, which starts from the canvas's current clip.
 */
#include "platform/backend/sdl/TextEntryPainter.h"

#include "platform/input/TextEntryLayer.h"
#include "platform/input/TextEntryTarget.h"
#include "platform/text/TextRun.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t BOX_COLOR = 0xFFFFFF;
constexpr std::uint32_t FRAME_COLOR = 0x808080;
constexpr std::uint32_t FOCUS_COLOR = 0x3070E0;
constexpr double PADDING = 3;

std::vector<Span> boxSpans(const PixelBox& b) {
    std::vector<Span> spans;
    for (int y = b.top; y < b.bottom; ++y) spans.push_back({y, b.left, b.right});
    return spans;
}

std::vector<Span> frameSpans(const PixelBox& b, int width) {
    std::vector<Span> spans;
    for (int y = b.top; y < b.bottom; ++y) {
        // With a box of rows 0 to 4 and a width of 1, rows 0 and 4 become one full span each, and
        // rows 1 to 3 get a one-pixel span at either side.
        if (y < b.top + width || y >= b.bottom - width) {
            spans.push_back({y, b.left, b.right});
        } else {
            spans.push_back({y, b.left, b.left + width});
            spans.push_back({y, b.right - width, b.right});
        }
    }
    return spans;
}

// The result has at least one line, even for empty text, so the caret has a line to stand on. A
// break at the very end adds an empty last line: "ab\r" gives "ab" and "". When not multiline, the
// whole text stays one line.
std::vector<std::string> linesOf(const std::string& text, bool multiline) {
    std::vector<std::string> lines;
    const std::string breaks = TextRun::fieldBreaks(text);
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = multiline ? breaks.find('\r', from) : std::string::npos;
        lines.push_back(breaks.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return lines;
}

}  // namespace

void TextEntryPainter::paint(SdlCanvas& canvas, const Matrix& toPixels, double scale) {
    auto& layer = TextEntryLayer::instance();
    const TextEntryTarget* focused = layer.focused();
    for (const TextEntryTarget* field : layer.targets()) paintField(canvas, *field, toPixels, scale, field == focused);
}

void TextEntryPainter::paintField(SdlCanvas& canvas, const TextEntryTarget& field, const Matrix& toPixels,
                                  double scale, bool focused) {
    const PixelBox outer = canvas.clip();
    const Rectangle area = toPixels.transformBounds(field.viewPort());
    const PixelBox box = outer.intersect(PixelBox::covering(area));
    if (box.empty()) return;
    canvas.setClip(box);
    // The frame and background are measured on the uncut box, so a field that is partly outside
    // the clip shows no false edge where it is cut.
    const PixelBox full = PixelBox::covering(area);
    canvas.fill(boxSpans(full.intersect(box)), Rgba::fromRgb(BOX_COLOR, 1), PaintBlend::Normal);

    const TextEntryLook look = field.look();
    TextFormat format;
    format.size = look.fontSize * scale;
    format.bold = look.bold;
    const auto lines = linesOf(field.displayedText(), look.multiline);
    // A font size of 16 at a scale of 1.5 gives a size of 24 and a line height of 30.
    const double lineHeight = format.size.value_or(12) * 1.25;
    // One line sits in the middle of the box; several start at its top.
    double y = lines.size() == 1 ? area.y + (area.height - lineHeight) / 2 : area.y + PADDING * scale;
    double caretX = area.x + PADDING * scale;
    for (const auto& line : lines) {
        const double width = SdlTextPainter::lineWidth(line, format);
        double x = area.x + PADDING * scale;
        if (look.align == "center") x = area.x + (area.width - width) / 2;
        if (look.align == "right") x = area.right() - PADDING * scale - width;
        text_.paintLine(canvas, line, format, {x, y}, Rgba::fromRgb(look.color, 1));
        caretX = x + width;
        y += lineHeight;
    }
    if (focused) {
        const int cx = static_cast<int>(std::lround(caretX));
        // The loop has moved y one line past the last, so the caret steps back by a line height
        // and trims a tenth at each end: with y at 100 and a line height of 30, it covers rows 73
        // to 96.
        const int top = static_cast<int>(std::lround(y - lineHeight + lineHeight * 0.1));
        const int bottom = static_cast<int>(std::lround(y - lineHeight * 0.1));
        std::vector<Span> caret;
        for (int row = top; row < bottom; ++row) caret.push_back({row, cx, cx + 1});
        canvas.fill(caret, Rgba::fromRgb(look.color, 1), PaintBlend::Normal);
    }
    // Drawn after the text and caret, so that long text running to the edge doesn't cover the
    // frame.
    canvas.fill(frameSpans(full, focused ? 2 : 1), Rgba::fromRgb(focused ? FOCUS_COLOR : FRAME_COLOR, 1),
                PaintBlend::Normal);
    canvas.setClip(outer);
}

}  // namespace platform
