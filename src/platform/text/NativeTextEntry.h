#pragma once

#include "platform/core/Lifetime.h"
#include "platform/geom/Rectangle.h"
#include "platform/input/TextEntryTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The native text-entry field, over the stage in a viewport in stage coordinates, above every
// display object, while attached. The window feeds it keys; code sets and reads its text. At
// most `maxChars` units are typed (0: no limit; code sets text whole), on one line unless
// multiline. Keyboard type and return key are recorded for the window. A password shows a dot
// per character and is never traced.
//   detached <--attach()/detach()--> attached;  either --dispose()--> disposed (for good)
class NativeTextEntry : public TextEntryTarget, public Lifetime {
public:
    static constexpr std::string_view PASSWORD_DOT = "\xE2\x80\xA2";

    explicit NativeTextEntry(bool multiline = false) : multiline_(multiline) {}
    ~NativeTextEntry() override;
    NativeTextEntry(const NativeTextEntry&) = delete;
    NativeTextEntry& operator=(const NativeTextEntry&) = delete;

    [[nodiscard]] bool multiline() const { return multiline_; }

    [[nodiscard]] Rectangle viewPort() const override { return viewPort_; }
    void setViewPort(const Rectangle& stageRect);

    [[nodiscard]] std::string text() const override { return text_; }
    void setText(std::string text);
    // What the field shows: the text, or a dot for each of its characters in a password field.
    [[nodiscard]] std::string displayedText() const override;

    [[nodiscard]] TextEntryLook look() const override;
    // "default", "number", "email" and the like: recorded for the window's soft keyboard.
    [[nodiscard]] const std::string& softKeyboardType() const { return softKeyboardType_; }
    void setSoftKeyboardType(std::string type) { softKeyboardType_ = std::move(type); }
    // "default", "done", "go" and the like: recorded for the window's return key.
    [[nodiscard]] const std::string& returnKeyLabel() const { return returnKeyLabel_; }
    void setReturnKeyLabel(std::string label) { returnKeyLabel_ = std::move(label); }
    [[nodiscard]] bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool on);
    [[nodiscard]] double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    // "normal" or "bold".
    [[nodiscard]] const std::string& fontWeight() const { return fontWeight_; }
    void setFontWeight(std::string weight);
    // "left", "center" or "right"; anything else counts as "left".
    [[nodiscard]] const std::string& textAlign() const { return textAlign_; }
    void setTextAlign(std::string align);
    [[nodiscard]] std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t units) { maxChars_ = units; }

    // Over the stage, on top of the fields already there; and off it again.
    void attach();
    void detach();
    [[nodiscard]] bool attached() const { return attached_; }
    // Takes it off the stage for good: later calls change nothing.
    void dispose();
    [[nodiscard]] bool disposed() const { return disposed_; }

    // Keyboard edits, from the window.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;

private:
    // Everything it draws lies in its viewport.
    void changed();
    void changed(const Rectangle& box);

    const bool multiline_;
    Rectangle viewPort_;
    std::string text_;
    std::string softKeyboardType_ = "default";
    std::string returnKeyLabel_ = "default";
    bool displayAsPassword_ = false;
    double fontSize_ = 12;
    std::uint32_t color_ = 0x000000;
    std::string fontWeight_ = "normal";
    std::string textAlign_ = "left";
    std::size_t maxChars_ = 0;
    bool attached_ = false;
    bool disposed_ = false;
};

}  // namespace platform
