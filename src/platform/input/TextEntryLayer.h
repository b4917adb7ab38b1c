#pragma once

#include "platform/geom/Point.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class TextEntryTarget;
class TextField;

// The native text-entry fields attached over the stage, above every display object, the last
// attached on top, and the one field that takes the keyboard: a native one, or an input text
// field of the stage. A press inside a native field's viewport focuses it and goes no further;
// a press elsewhere takes the focus away and goes on to the stage, where a press on an input
// text field focuses that field (focusField). A field is held by a liveness token and forgotten once that expires, so one destroyed
// without detaching is never called. Keys forwarded count as display changes; a field
// whose text or place code changes tells changed().
class TextEntryLayer {
public:
    static TextEntryLayer& instance();

    void attach(TextEntryTarget& target, std::weak_ptr<void> alive);
    void detach(const TextEntryTarget& target);
    // The attached fields, bottom first.
    [[nodiscard]] std::vector<TextEntryTarget*> targets();

    void focus(TextEntryTarget* target);
    [[nodiscard]] TextEntryTarget* focused();
    // The stage's input text field that takes the keyboard while no native field has it; null,
    // or a field that is not of the input type, takes it from the stage field. A native field
    // focused takes it too.
    void focusField(const std::shared_ptr<TextField>& field);
    [[nodiscard]] TextField* focusedField();

    // A press at a stage point: whether a field took it.
    bool pointerDown(const Point& at);

    // Keyboard input for the focused field; nothing happens without one.
    void type(std::string_view utf8);
    void backspace();
    void pressReturn();

    static void changed();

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
    std::weak_ptr<TextField> field_;
};

}  // namespace platform
