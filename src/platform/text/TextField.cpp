/*
 * Holds styled text as runs, lays it out in a box, and handles typing, scrolling and links on it.
 * Most text changes go through replaceRuns(), which merges the runs, lays everything out again and
 * puts the caret at the end; appending and removing leading text try to adjust the existing layout
 * instead and finish in textMoved(). Runs store UTF-8, but indices, ranges and limits count UTF-16
 * units, so methods convert at each run. Scroll and caret positions are read from layout_, which
 * therefore has to be brought up to date before measureScroll() and followCaret() run.
 */
#include "platform/text/TextField.h"

#include "platform/core/Utf16.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/text/Fonts.h"
#include "platform/text/HtmlTextParser.h"
#include "platform/text/HtmlTextWriter.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

// What follows this prefix in a link's url is the text of the event: "event:shop" raises LINK with
// "shop".
constexpr std::string_view EVENT_LINK = "event:";

// Adjacent runs in one format become one.
std::vector<TextRun> merged(std::vector<TextRun> runs) {
    std::vector<TextRun> out;
    for (auto& run : runs) {
        // Dropping empty runs first lets equal formats on both sides of one join up. Other methods
        // count on it: setTextFormat() produces empty slices freely, and appendHtmlText() looks at
        // the last run to see whether a line is open.
        if (run.text.empty()) continue;
        if (!out.empty() && out.back().format == run.format) {
            out.back().text += run.text;
        } else {
            out.push_back(std::move(run));
        }
    }
    return out;
}

}  // namespace

// The layout reads runs_ and defaultTextFormat_, so both must stay declared before layout_:
// members are initialized in the order of their declaration.
TextField::TextField() : layout_(runs_, defaultTextFormat_, Fonts::measurer(), {}) {}

std::string TextField::text() const {
    std::string out;
    for (const auto& run : runs_) out += run.text;
    return out;
}

void TextField::setText(std::string_view text) {
    std::vector<TextRun> runs;
    runs.push_back({TextRun::fieldBreaks(text), defaultTextFormat_});
    replaceRuns(std::move(runs));
}

std::string TextField::htmlText() const { return HtmlTextWriter::write(runs_); }

void TextField::setHtmlText(std::string_view markup) {
    auto reading = HtmlTextParser::parseAfter(markup, defaultTextFormat_, {});
    replaceRuns(std::move(reading.runs));
    // Has to follow replaceRuns(), which clears the flag.
    breakPending_ = reading.breakPending;
}

void TextField::appendHtmlText(std::string_view markup) {
    // A line is open when the text ends in anything but a break; the parser needs this to decide
    // whether a new paragraph must start with one.
    const bool lineOpen = !runs_.empty() && !runs_.back().text.ends_with('\r');
    auto reading = HtmlTextParser::parseAfter(markup, defaultTextFormat_, {lineOpen, breakPending_});
    const bool pending = reading.breakPending;
    // With auto size the new text can change the box itself, so the whole text is laid out again.
    if (autoSize_ != TextFieldAutoSize::None) {
        auto runs = runs_;
        runs.insert(runs.end(), std::make_move_iterator(reading.runs.begin()), std::make_move_iterator(reading.runs.end()));
        replaceRuns(std::move(runs));
        breakPending_ = pending;
        return;
    }
    breakPending_ = pending;
    const TextRun* was = runs_.data();
    std::optional<std::pair<std::size_t, std::size_t>> from;  // the run and byte where the new text starts
    for (auto& run : reading.runs) {
        if (run.text.empty()) continue;
        if (!runs_.empty() && runs_.back().format == run.format) {
            // Only the first addition sets the start, in bytes. If the last run is "ab\r" and "cd"
            // has the same format, the start is that run at byte 3; in another format it is a new
            // run at byte 0.
            if (!from) from.emplace(runs_.size() - 1, runs_.back().text.size());
            runs_.back().text += run.text;
        } else {
            if (!from) from.emplace(runs_.size(), 0);
            runs_.push_back(std::move(run));
        }
    }
    if (!from) return;
    // push_back may have moved the runs to new storage, so the layout is pointed at them before it
    // is extended.
    if (runs_.data() != was) layout_.rebase(runs_);
    layout_.extend(runs_, from->first, from->second, defaultTextFormat_, Fonts::measurer(),
                   {boxWidth_, wordWrap_, displayAsPassword_});
    textMoved();
}

void TextField::removeLeadingText(int units) {
    const auto total = layout_.units();
    // A negative count becomes 0 and one past the end becomes the whole text.
    const std::size_t cut = std::min(static_cast<std::size_t>(std::max(0, units)), total);
    if (cut == 0) return;
    std::size_t dropped = 0;
    std::size_t left = cut;
    while (dropped < runs_.size()) {
        const std::size_t inRun = utf16::length(runs_[dropped].text);
        // Runs that lie wholly in the cut are dropped, and left is what remains to take from the
        // next one. With runs of 3 and 5 units and a cut of 4, the first goes and the second loses
        // 1 unit. A run used up exactly is dropped too, so no empty run stays behind.
        if (inRun > left) break;
        left -= inRun;
        ++dropped;
    }
    runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(dropped));
    // front() needs a run to be there: as the cut is at most the whole text, left is 0 once all
    // the runs have gone.
    if (left > 0) runs_.front().text = utf16::slice(runs_.front().text, left);
    // dropLeading() is tried only without auto size; when it reports false, everything is laid out
    // afresh.
    if (autoSize_ != TextFieldAutoSize::None || !layout_.dropLeading(cut, dropped, runs_)) {
        caretIndex_ = length();
        relayout();
        followCaret();
        return;
    }
    textMoved();
}

void TextField::textMoved() {
    lookChanged();
    caretIndex_ = static_cast<int>(layout_.units());
    // Comes before followCaret() and pulls scrollV_ back into range if there are now fewer lines.
    measureScroll();
    followCaret();
}

int TextField::length() const {
    std::size_t units = 0;
    for (const auto& run : runs_) units += utf16::length(run.text);
    return static_cast<int>(units);
}

std::string TextField::shownText() const {
    if (!displayAsPassword_) return text();
    std::string out;
    // One star per code point, so a surrogate pair shows as one; breaks are kept so that the lines
    // stay apart.
    for (const char32_t c : utf16::codePoints(text())) out += c == U'\r' ? '\r' : '*';
    return out;
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultTextFormat_.apply(format);
    relayout();
}

// Turns the public begin and end into a pair within the text. For 10 units, (8, 20) gives 8 to 10,
// (4, -1) gives 4 to 5, and (6, 3) gives the empty range 6 to 6.
std::pair<std::size_t, std::size_t> TextField::range(int begin, int end) const {
    const auto total = static_cast<std::size_t>(length());
    if (begin < 0) return {0, total};
    const auto b = std::min(static_cast<std::size_t>(begin), total);
    const auto e = end < 0 ? b + 1 : static_cast<std::size_t>(std::max(end, begin));
    return {b, std::min(e, total)};
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    const auto [b, e] = range(begin, end);
    if (b >= e) return;
    std::vector<TextRun> out;
    std::size_t at = 0;
    for (const auto& run : runs_) {
        const std::size_t units = utf16::length(run.text);
        // The range is clamped to this run and made relative to its start. For runs of 4 and 6
        // units and the range 3 to 5, the first run changes from 3 to 4 and the second from 0 to
        // 1.
        const std::size_t from = std::clamp(b, at, at + units) - at;
        const std::size_t to = std::clamp(e, at, at + units) - at;
        if (from >= to) {
            out.push_back(run);
        } else {
            TextRun inside{utf16::slice(run.text, from, to), run.format};
            inside.format.apply(format);
            // The slices before and after may be empty; replaceRuns() drops them and joins
            // neighbors that ended up alike.
            out.push_back({utf16::slice(run.text, 0, from), run.format});
            out.push_back(std::move(inside));
            out.push_back({utf16::slice(run.text, to), run.format});
        }
        at += units;
    }
    replaceRuns(std::move(out));
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    const auto [b, e] = range(begin, end);
    std::optional<TextFormat> found;
    std::size_t at = 0;
    for (const auto& run : runs_) {
        const std::size_t units = utf16::length(run.text);
        // Each run that overlaps the range narrows the answer to the fields it shares with the
        // ones before.
        if (at < e && at + units > b) found = found ? found->common(run.format) : run.format;
        at += units;
    }
    return found.value_or(defaultTextFormat_);
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    autoSize_ = mode;
    relayout();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    // Without this the text would wrap at the width auto size had left: a field given 200 and
    // narrowed to 80 wraps at 200 again.
    if (on && givenWidth_) boxWidth_ = *givenWidth_;
    relayout();
}

void TextField::setDisplayAsPassword(bool on) {
    displayAsPassword_ = on;
    relayout();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
    restrict_ = std::move(pattern);
    // The parsed form is rebuilt with the pattern, and is left empty when there is none, which
    // typeText() takes as no restriction.
    restriction_.reset();
    if (restrict_) restriction_.emplace(*restrict_);
}

void TextField::typeText(std::string_view typed) {
    if (type_ != TextFieldType::Input) return;
    // A text that code has set beyond the limit leaves room 0 instead of a negative number.
    std::size_t room = maxChars_ > 0 ? static_cast<std::size_t>(std::max(0, maxChars_ - length())) : SIZE_MAX;
    std::string taken;
    for (const char32_t c : utf16::codePoints(TextRun::fieldBreaks(typed))) {
        if (restriction_ && !restriction_->accepts(c)) continue;
        const std::size_t units = c >= 0x10000 ? 2 : 1;
        // Stops instead of skipping, so that no later, shorter character slips in. With room for 1
        // unit, a surrogate pair followed by "a" adds nothing. Refused characters were passed over
        // above and use up no room.
        if (units > room) break;
        room -= units;
        taken += utf16::fromCodePoint(c);
    }
    if (taken.empty()) return;
    const auto caret = static_cast<std::size_t>(caretIndex_);
    std::vector<TextRun> runs = runsBetween(0, caret);
    // Worked out before taken is moved from, and handed to edited() because replaceRuns() sends
    // the caret to the end. Typing "X" at 2 in "abcd" gives "abXcd" with the caret at 3.
    const int after = caretIndex_ + static_cast<int>(utf16::length(taken));
    runs.push_back({std::move(taken), defaultTextFormat_});
    for (auto& run : runsBetween(caret, static_cast<std::size_t>(length()))) runs.push_back(std::move(run));
    edited(std::move(runs), after);
}

void TextField::deleteBackward() {
    if (type_ != TextFieldType::Input || caretIndex_ == 0) return;
    const auto caret = static_cast<std::size_t>(caretIndex_);
    // Removes the units from here up to the caret, two of them for a surrogate pair. The test for
    // caret 0 above keeps caret - 1 from wrapping.
    const std::size_t from = utf16::floorBoundary(utf16::fromUtf8(text()), caret - 1);
    std::vector<TextRun> runs = runsBetween(0, from);
    for (auto& run : runsBetween(caret, static_cast<std::size_t>(length()))) runs.push_back(std::move(run));
    edited(std::move(runs), static_cast<int>(from));
}

void TextField::pressReturn() {
    // Goes through typeText(), so the limit and the restriction apply to the break as well.
    if (multiline_) typeText("\r");
}

void TextField::moveCaret(CaretMove move) {
    if (type_ != TextFieldType::Input) return;
    const std::u16string units = utf16::fromUtf8(text());
    const auto caret = static_cast<std::size_t>(caretIndex_);
    std::size_t to = caret;
    switch (move) {
    // Left and Right step over a surrogate pair as one character. Home and End go to the ends of
    // the whole text, not of the line.
    case CaretMove::Left: to = caret == 0 ? 0 : utf16::floorBoundary(units, caret - 1); break;
    case CaretMove::Right: to = caret >= units.size() ? units.size() : utf16::ceilBoundary(units, caret + 1); break;
    case CaretMove::Home: to = 0; break;
    case CaretMove::End: to = units.size(); break;
    }
    if (to == caret) return;
    caretIndex_ = static_cast<int>(to);
    followCaret();
    // Needed even when followCaret() scrolled nothing, since the caret itself has moved.
    lookChanged();
}

bool TextField::takesKeys() const { return type_ == TextFieldType::Input && stage() != nullptr; }

bool TextField::focused() const { return TextEntryLayer::instance().focused() == this; }

Rectangle TextField::viewPort() const {
    // Off the stage there are no stage coordinates to give, so the box is empty.
    const DisplayObject* top = stage();
    return top ? getBounds(*top) : Rectangle{};
}

TextEntryLook TextField::look() const {
    // Taken from the default format, the one typed text gets, and not from the runs. Unset size
    // and color keep the defaults of TextEntryLook.
    TextEntryLook look;
    look.fontSize = defaultTextFormat_.size.value_or(look.fontSize);
    look.color = defaultTextFormat_.color.value_or(look.color);
    look.bold = defaultTextFormat_.bold.value_or(false);
    const auto align = defaultTextFormat_.align.value_or(TextFormatAlign::Left);
    look.align = align == TextFormatAlign::Center ? "center" : align == TextFormatAlign::Right ? "right" : "left";
    look.multiline = multiline_;
    look.displayAsPassword = displayAsPassword_;
    return look;
}

// Keeps the overlap of each run with the range and skips runs without one. Both ends should stand
// on character boundaries, because each part is turned back into UTF-8 on its own.
std::vector<TextRun> TextField::runsBetween(std::size_t from, std::size_t to) const {
    std::vector<TextRun> out;
    std::size_t at = 0;
    for (const auto& run : runs_) {
        const std::u16string units = utf16::fromUtf8(run.text);
        const std::size_t begin = std::max(from, at);
        const std::size_t end = std::min(to, at + units.size());
        if (begin < end) out.push_back({utf16::toUtf8(std::u16string_view(units).substr(begin - at, end - begin)), run.format});
        at += units.size();
    }
    return out;
}

// The caret is set after replaceRuns(), which moves it to the end. The event goes out last, so
// listeners find the text, layout and caret already final.
void TextField::edited(std::vector<TextRun> runs, int caret) {
    replaceRuns(std::move(runs));
    caretIndex_ = std::clamp(caret, 0, length());
    followCaret();
    dispatchEvent(Event(Event::CHANGE, true));
}

void TextField::takeFocus(const MouseEvent& press) {
    int caret = getCharIndexAtPoint(press.localX(), press.localY());
    if (caret < 0) {
        // A press that hits no character puts the caret at the end. Otherwise the half of the
        // character pressed decides: with a box at x 10 and width 8, a press at 13 puts it before
        // the character and one at 15 after.
        caret = length();
    } else if (const auto box = getCharBoundaries(caret); box && press.localX() > box->x + box->width / 2) {
        ++caret;
    }
    caretIndex_ = std::clamp(caret, 0, length());
    followCaret();
    TextEntryLayer::instance().focusOnStage(*this, weak_from_this());
    DisplayChanges::changed();
}

void TextField::setWidth(double v) {
    // The width asked for includes the scale, the box does not: 200 at a scale of 2 or -2 makes a
    // box of 100. A scale of 0 counts as 1 to avoid dividing by it.
    boxWidth_ = std::max(0.0, v / (scaleX() == 0 ? 1 : std::abs(scaleX())));
    givenWidth_ = boxWidth_;
    relayout();
}

void TextField::setHeight(double v) {
    // Lasts only without auto size; otherwise relayout() sets the height from the text.
    boxHeight_ = std::max(0.0, v / (scaleY() == 0 ? 1 : std::abs(scaleY())));
    relayout();
}

void TextField::replaceRuns(std::vector<TextRun> runs) {
    runs_ = merged(std::move(runs));
    breakPending_ = false;
    caretIndex_ = length();
    relayout();
    followCaret();
}

void TextField::followCaret() {
    const double was = scrollH_;
    if (multiline_ || type_ != TextFieldType::Input) {
        scrollH_ = 0;
    } else {
        // The width left for text between the two gutters.
        const double room = std::max(0.0, boxWidth_ - 2 * TextLayout::GUTTER);
        // The caret's place in the laid-out text, the gutter left out.
        double caret = 0;
        // The caret stands at the right edge of the character before it, or at the left edge of
        // the first one when it is at 0. With no text it stays at 0.
        if (const auto before = layout_.charBoundaries(static_cast<std::size_t>(std::max(0, caretIndex_ - 1)));
            before && caretIndex_ > 0) {
            caret = before->x + before->width - TextLayout::GUTTER;
        } else if (const auto first = layout_.charBoundaries(0)) {
            caret = first->x - TextLayout::GUTTER;
        }
        // Scrolls just far enough to show the caret. With room 90 and the caret at 130 the scroll
        // becomes 40; when the caret then goes to 0, so does the scroll. The clamp below brings
        // the text back when it has become shorter, leaving no needless gap at the right.
        if (caret - scrollH_ > room) scrollH_ = caret - room;
        if (caret < scrollH_) scrollH_ = caret;
        scrollH_ = std::clamp(scrollH_, 0.0, std::max(0.0, layout_.textWidth() - room));
    }
    if (scrollH_ != was) lookChanged();
}

void TextField::relayout() {
    lookChanged();
    const auto lay = [this] {
        layout_ = TextLayout(runs_, defaultTextFormat_, Fonts::measurer(), {boxWidth_, wordWrap_, displayAsPassword_});
    };
    lay();
    if (autoSize_ == TextFieldAutoSize::None) {
        measureScroll();
        return;
    }
    // With word wrap the width stays as given and only the height follows the text.
    const double width = wordWrap_ ? boxWidth_ : layout_.textWidth() + 2 * TextLayout::GUTTER;
    if (!wordWrap_) {
        // Read before boxWidth_ changes. Going from 100 to 60 gives 40, so a centered field moves
        // right by 20 and a right-aligned one by 40, times the scale; growing moves it left.
        const double shift = boxWidth_ - width;
        if (autoSize_ == TextFieldAutoSize::Center) setX(x() + shift / 2 * scaleX());
        if (autoSize_ == TextFieldAutoSize::Right) setX(x() + shift * scaleX());
    }
    boxHeight_ = layout_.textHeight() + 2 * TextLayout::GUTTER;
    if (width != boxWidth_) {
        boxWidth_ = width;
        // The first pass measured the text in the old box; the lines have to be placed again in
        // the new one.
        lay();
    }
    measureScroll();
}

void TextField::measureScroll() {
    const auto& lines = layout_.lines();
    maxScrollV_ = 1;
    if (!lines.empty()) {
        const auto& last = lines.back();
        const double bottom = last.y + last.ascent + last.descent;
        const double room = boxHeight_ - TextLayout::GUTTER;
        // Finds the first line from which the rest fits. Taking a gutter of 2, five lines of 20
        // and a box of 64, room is 62 and the last bottom 102; starting at the third line takes
        // off 40, which leaves 62, so maxScrollV_ is 3.
        std::size_t first = 0;
        while (first + 1 < lines.size() && bottom - (lines[first].y - TextLayout::GUTTER) > room) ++first;
        maxScrollV_ = static_cast<int>(first) + 1;
    }
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV_);
}

void TextField::setScrollV(int line) {
    const int kept = std::clamp(line, 1, maxScrollV_);
    if (kept == scrollV_) return;
    scrollV_ = kept;
    lookChanged();
}

double TextField::scrollOffset() const {
    const auto& lines = layout_.lines();
    const auto first = static_cast<std::size_t>(scrollV_ - 1);
    return first < lines.size() ? lines[first].y - TextLayout::GUTTER : 0;
}

void TextField::scrollByWheel(int lines) {
    if (mouseWheelEnabled_) setScrollV(scrollV_ - lines);
}

std::optional<Rectangle> TextField::getCharBoundaries(int index) const {
    if (index < 0) return std::nullopt;
    auto box = layout_.charBoundaries(static_cast<std::size_t>(index));
    if (box) {
        // The layout knows nothing of scrolling, so it is taken off here and added back in
        // getCharIndexAtPoint(); the two must stay opposites.
        box->y -= scrollOffset();
        box->x -= scrollH_;
    }
    return box;
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    const auto unit = layout_.charIndexAt({x + scrollH_, y + scrollOffset()});
    return unit ? static_cast<int>(*unit) : -1;
}

bool TextField::dispatchEvent(Event& event) {
    // Listeners may let go of the field, so it is held until its own handling below is done.
    const auto hold = holdOf(this);
    const bool result = DisplayObject::dispatchEvent(event);
    // Listeners have run by now. The target test leaves out events aimed at other objects.
    if (event.type() == MouseEvent::MOUSE_DOWN && event.target() == this && type_ == TextFieldType::Input) {
        if (const auto* press = dynamic_cast<const MouseEvent*>(&event)) takeFocus(*press);
    }
    if (event.target() == this) {
        if (const auto* mouse = dynamic_cast<const MouseEvent*>(&event)) {
            if (event.type() == MouseEvent::CLICK) followLinkAt({mouse->localX(), mouse->localY()});
            if (event.type() == MouseEvent::MOUSE_WHEEL) scrollByWheel(mouse->delta());
        }
    }
    return result;
}

void TextField::followLinkAt(const Point& local) {
    const int index = getCharIndexAtPoint(local.x, local.y);
    if (index < 0) return;
    // Asks for the format of the one unit clicked. A url without the prefix raises nothing.
    const std::string url = getTextFormat(index, index + 1).url.value_or("");
    if (!url.starts_with(EVENT_LINK)) return;
    dispatchEvent(TextEvent(TextEvent::LINK, true, url.substr(EVENT_LINK.size())));
}

}  // namespace platform
