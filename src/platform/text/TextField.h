#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/input/TextEntryTarget.h"
#include "platform/text/TextFieldAutoSize.h"
#include "platform/text/TextFieldType.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRestrict.h"
#include "platform/text/TextRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MouseEvent;

// A box of styled text on the display tree, laid out with the installed fonts. Its text is
// runs of formats; `text` and `htmlText` replace them all in the default format, which applies
// only to text set after it. Plain text keeps line breaks as "\r". The whole box takes the
// pointer; a click on an "event:" link raises TextEvent::LINK after the click. `maxChars` and
// `restrict` limit what the player types (typeText), never what code sets. A text taller than
// the box shows from line `scrollV` on; the wheel over the field scrolls it by the wheel's lines.
//
// An input field takes the keyboard from a press on it (TextEntryLayer::focusOnStage), its
// caret at the character pressed, and keeps it until a press elsewhere or until it leaves the
// stage. Typing goes in at the caret, which code that sets the text puts at the end.
class TextField : public InteractiveObject, public TextEntryTarget {
public:
    TextField();

    [[nodiscard]] std::string text() const override;
    void setText(std::string_view text);
    // Read back as markup written from the runs (HtmlTextWriter), not as it was given.
    [[nodiscard]] std::string htmlText() const;
    void setHtmlText(std::string_view markup);
    // Adds markup at the end, read as if it followed the markup given before (whose tags are
    // taken as closed); only the last line and the new text are laid out.
    void appendHtmlText(std::string_view markup);
    // Takes off the first units of the text. When they end with a line break, the lines after
    // them move up as they were laid out.
    void removeLeadingText(int units);
    // The text in 16-bit units.
    [[nodiscard]] int length() const;
    // What the field shows: the text, or one "*" per character of a password field.
    [[nodiscard]] std::string shownText() const;
    [[nodiscard]] const std::vector<TextRun>& runs() const { return runs_; }

    [[nodiscard]] const TextFormat& defaultTextFormat() const { return defaultTextFormat_; }
    // Takes the fields the format sets; the text already there keeps its formats.
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the fields the format sets to units [begin, end): the whole text when begin is -1,
    // the one unit at begin when only end is -1. Out-of-range parts are ignored.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The fields that are the same over the range (same reading of begin and end); the default
    // format for an empty range.
    [[nodiscard]] TextFormat getTextFormat(int begin = -1, int end = -1) const;

    [[nodiscard]] TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    [[nodiscard]] bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    [[nodiscard]] bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    [[nodiscard]] bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool on);
    [[nodiscard]] TextFieldType type() const { return type_; }
    void setType(TextFieldType type) { type_ = type; }
    // 0: no limit.
    [[nodiscard]] int maxChars() const { return maxChars_; }
    void setMaxChars(int units) { maxChars_ = units < 0 ? 0 : units; }
    // Nothing: every character is accepted.
    [[nodiscard]] const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern);

    // What the player types at the caret of an input field, in the default format: characters
    // `restrict` refuses are dropped, and typing stops at `maxChars`. Raises Event::CHANGE when
    // the text changed; a dynamic field takes nothing.
    void typeText(std::string_view typed);
    // The unit the caret stands before: 0 to length().
    [[nodiscard]] int caretIndex() const { return caretIndex_; }
    // Whether it has the keyboard.
    [[nodiscard]] bool focused() const;

    // The keyboard, from TextEntryLayer: in stage coordinates, what it shows, and the edits.
    [[nodiscard]] Rectangle viewPort() const override;
    [[nodiscard]] std::string displayedText() const override { return shownText(); }
    [[nodiscard]] TextEntryLook look() const override;
    void insertText(std::string_view utf8) override { typeText(utf8); }
    // The character before the caret.
    void deleteBackward() override;
    // A line break in a multiline field; nothing in a one-line field.
    void pressReturn() override;
    void moveCaret(CaretMove move) override;
    [[nodiscard]] bool takesKeys() const override;

    // The box, in the field's own coordinates (a new field is 100 x 100).
    void setWidth(double v) override;
    void setHeight(double v) override;

    [[nodiscard]] double textWidth() const { return layout_.textWidth(); }
    [[nodiscard]] double textHeight() const { return layout_.textHeight(); }
    [[nodiscard]] int numLines() const { return static_cast<int>(layout_.lines().size()); }

    // The first line shown, from 1. Setting it keeps it within 1 to maxScrollV, and a text that
    // gets shorter pulls it back there.
    [[nodiscard]] int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    // The highest first line from which the rest of the text still fills the box: 1 while the
    // text fits, the last line when that line alone is taller than the box.
    [[nodiscard]] int maxScrollV() const { return maxScrollV_; }
    // Whether the wheel scrolls the field (it does by default).
    [[nodiscard]] bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool on) { mouseWheelEnabled_ = on; }
    // How far the text is drawn above its laid-out place: the top of line scrollV less the
    // gutter's. Drawing and hit tests take it off the layout's y.
    [[nodiscard]] double scrollOffset() const;
    // How far a one-line input field's text is drawn left of its laid-out place, so that its
    // caret stays in the box; 0 for every other field. Drawing and hit tests take it off x.
    [[nodiscard]] double scrollH() const { return scrollH_; }
    // Its lines and characters as laid out in the box, for drawing.
    [[nodiscard]] const TextLayout& layout() const { return layout_; }
    // The box of the unit's character in the field's coordinates (where it is drawn, scrolled),
    // or nothing past the text.
    [[nodiscard]] std::optional<Rectangle> getCharBoundaries(int index) const;
    // The unit drawn under a point of the field, or -1.
    [[nodiscard]] int getCharIndexAtPoint(double x, double y) const;

    bool dispatchEvent(Event& event) override;
    using DisplayObject::dispatchEvent;

protected:
    [[nodiscard]] std::optional<Rectangle> contentBounds(bool /*withStrokes*/) const override {
        return Rectangle{0, 0, boxWidth_, boxHeight_};
    }
    [[nodiscard]] bool contentHit(const Point& local) const override {
        return Rectangle{0, 0, boxWidth_, boxHeight_}.containsPoint(local);
    }

private:
    [[nodiscard]] std::pair<std::size_t, std::size_t> range(int begin, int end) const;
    void replaceRuns(std::vector<TextRun> runs);
    // After the text changed where the layout followed it: the scroll, the caret, the look.
    void textMoved();
    // The runs cut to the units [from, to).
    [[nodiscard]] std::vector<TextRun> runsBetween(std::size_t from, std::size_t to) const;
    void edited(std::vector<TextRun> runs, int caret);
    void takeFocus(const MouseEvent& press);
    void relayout();
    void followLinkAt(const Point& local);
    void scrollByWheel(int lines);
    void measureScroll();
    // Brings the caret of a one-line input field back into the box.
    void followCaret();

    std::vector<TextRun> runs_;
    bool breakPending_ = false;  // the markup given last closed a paragraph
    TextFormat defaultTextFormat_ = TextFormat::fieldDefaults();
    double boxWidth_ = 100;
    // The width last given, which word wrap takes up again where the auto size had narrowed it.
    std::optional<double> givenWidth_;
    double boxHeight_ = 100;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool selectable_ = true;
    bool displayAsPassword_ = false;
    TextFieldType type_ = TextFieldType::Dynamic;
    int maxChars_ = 0;
    int caretIndex_ = 0;
    std::optional<std::string> restrict_;
    std::optional<TextRestrict> restriction_;
    TextLayout layout_;
    int scrollV_ = 1;
    int maxScrollV_ = 1;
    double scrollH_ = 0;
    bool mouseWheelEnabled_ = true;
};

}  // namespace platform
