#pragma once

#include "platform/geom/Point.h"
#include "platform/input/TextEntryTarget.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// The native text-entry fields attached over the stage, above every display object, the last
// attached on top, and the one field that takes the keyboard: an attached one, or an input
// field on the stage (focusOnStage), so two fields never both take keys. A press inside an
// attached field's viewport focuses it and goes no further; a press elsewhere takes the focus
// away and goes on to the stage, where an input field pressed takes it back. A field is held by
// a liveness token and forgotten once that expires, so one destroyed without detaching is never
// called; a focused field that stops taking keys (one off the stage) loses the focus. Attaching,
// detaching and the focus are whole display changes. Keys go to the field, which tells its own
// change: a field on the stage as any display object does, an attached one as a change inside
// its viewport (changed(box)), so that a keystroke redraws only the field.
class TextEntryLayer {
public:
    static TextEntryLayer& instance();

    void attach(TextEntryTarget& target, std::weak_ptr<void> alive);
    void detach(const TextEntryTarget& target);
    // The attached fields, bottom first.
    [[nodiscard]] std::vector<TextEntryTarget*> targets();

    // An attached field, or none.
    void focus(TextEntryTarget* target);
    // A field on the stage, which draws itself and is never attached.
    void focusOnStage(TextEntryTarget& target, std::weak_ptr<void> alive);
    [[nodiscard]] TextEntryTarget* focused();

    // A press at a stage point: whether a field took it.
    bool pointerDown(const Point& at);

    // Keyboard input for the focused field; nothing happens without one.
    void type(std::string_view utf8);
    void backspace();
    void pressReturn();
    void moveCaret(CaretMove move);
    // Types the clipboard's text.
    void paste();

    static void changed();
    static void changed(const Rectangle& box);

private:
    struct Entry {
        TextEntryTarget* target;
        std::weak_ptr<void> alive;
    };

    TextEntryLayer() = default;
    [[nodiscard]] bool attached(const TextEntryTarget* target) const;
    void prune();

    std::vector<Entry> entries_;
    TextEntryTarget* focused_ = nullptr;
    bool focusedOnStage_ = false;
    std::weak_ptr<void> focusedAlive_;
};

}  // namespace platform
