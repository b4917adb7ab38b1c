#pragma once

#include "platform/core/Lifetime.h"
#include "platform/text/NativeTextEntry.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace kestoria {

// The native text entry laid over a placeholder field of a screen's layout, which gives it its
// place, size, font size and colour and then leaves the layout. The field is always bold with
// the "done" return key, and floats above every display object while shown. Its place:
//   waiting for the stage: the placeholder's bounds on the stage once it is there
//   not waiting, stage bounds: the same, at once
//   not waiting: the placeholder's own x, y, width and height, taken as stage coordinates
// Its text is never traced, and is wiped when the entry is destroyed.
class InputText : public platform::Lifetime {
public:
    struct Options {
        bool multiline = false;
        std::string keyboardType = "default";
        bool password = false;
        std::size_t maxChars = 16;
        std::string align = "center";
        bool waitForStage = true;
        bool stageBounds = false;
    };

    explicit InputText(std::shared_ptr<platform::TextField> placeholder);
    InputText(std::shared_ptr<platform::TextField> placeholder, Options options);
    ~InputText();
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    [[nodiscard]] std::string text() const { return entry_.text(); }
    void setText(std::string text) { entry_.setText(std::move(text)); }

    // Over the stage again, and off it.
    void show() { entry_.attach(); }
    void hide() { entry_.detach(); }

    // Wipes the text and disposes of the native field; later calls change nothing.
    void destroy();

    [[nodiscard]] const platform::NativeTextEntry& entry() const { return entry_; }

private:
    void onAddedToStage();
    // The viewport from the placeholder's bounds on its stage, then the placeholder leaves.
    void placeOnStage();
    void stopWaiting();

    platform::NativeTextEntry entry_;
    std::shared_ptr<platform::TextField> placeholder_;
};

}  // namespace kestoria
