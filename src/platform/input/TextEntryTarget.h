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

// What the window needs of a native text-entry field laid over the stage: where it lies (stage
// coordinates), what it shows, and the edits the keyboard makes. The field keeps its own rules
// (maximum length, one line or several): the window only forwards to the focused field text
// typed or composed by an input method, backspace and return. The caret stays at the end.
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

protected:
    TextEntryTarget() = default;
    TextEntryTarget(const TextEntryTarget&) = default;
    TextEntryTarget& operator=(const TextEntryTarget&) = default;
};

}  // namespace platform
