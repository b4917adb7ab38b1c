#pragma once

#include "platform/core/Lifetime.h"
#include "platform/input/TextEntryTarget.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// A minimal text-entry field for tests of the keyboard path: it keeps its text, takes at most
// `maxChars` characters, drops the last character on backspace, counts presses of return (a new
// line when multiline) and attaches itself over the stage at `viewPort` while it lives.
class TextEntryStandIn : public platform::TextEntryTarget, public platform::Lifetime {
public:
    explicit TextEntryStandIn(const platform::Rectangle& viewPort, std::size_t maxChars = 16,
                              platform::TextEntryLook look = {});
    ~TextEntryStandIn() override;

    [[nodiscard]] platform::Rectangle viewPort() const override { return viewPort_; }
    [[nodiscard]] std::string text() const override { return text_; }
    [[nodiscard]] platform::TextEntryLook look() const override { return look_; }
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;

    void setText(std::string text);
    [[nodiscard]] int returns() const { return returns_; }

private:
    platform::Rectangle viewPort_;
    std::size_t maxChars_;
    platform::TextEntryLook look_;
    std::string text_;
    int returns_ = 0;
};

}  // namespace testsupport
