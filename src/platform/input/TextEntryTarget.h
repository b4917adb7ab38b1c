#pragma once

#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// How a text-entry field shows its text over the stage.
struct TextEntryLook {
    double fontSize = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    std::string align = "left";  // "left", "center" or "right"
    bool multiline = false;
    bool displayAsPassword = false;
};

// Where a cursor key moves the caret.
enum class CaretMove { Left, Right, Home, End };

// What the window needs of a field that takes the keyboard: a native text-entry field laid over
// the stage, or an input field on it. Where it lies (stage coordinates), what it shows, and the
// edits the keyboard makes. The field keeps its own rules (maximum length, allowed characters,
// one line or several): the window only forwards to the focused field text typed, pasted or
// composed by an input method, backspace, return and the cursor keys.
class TextEntryTarget {
public:
    virtual ~TextEntryTarget() = default;

    [[nodiscard]] virtual Rectangle viewPort() const = 0;
    [[nodiscard]] virtual std::string text() const = 0;
    // What the field shows of it (a password field: a dot for each character).
    [[nodiscard]] virtual std::string displayedText() const = 0;
    [[nodiscard]] virtual TextEntryLook look() const = 0;

    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // A new line in a multiline field; the "done" key otherwise.
    virtual void pressReturn() = 0;
    // A field whose caret stays at the end ignores the cursor keys.
    virtual void moveCaret(CaretMove /*move*/) {}
    // Whether it takes keys now: a field on the stage only while it is there.
    [[nodiscard]] virtual bool takesKeys() const { return true; }

protected:
    TextEntryTarget() = default;
    TextEntryTarget(const TextEntryTarget&) = default;
    TextEntryTarget& operator=(const TextEntryTarget&) = default;
};

}  // namespace platform
