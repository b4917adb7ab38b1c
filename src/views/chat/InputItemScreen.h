#pragma once

#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class TextButton;

// A question with a one-line answer, on a white veil at 20 % that keeps the taps from what lies
// beneath. OK closes it and hands over the answer, unless the answer is empty (then nothing
// happens); CANCEL closes it. What was typed stays for the next opening.
class InputItemScreen : public BaseView {
public:
    static constexpr int MAX_CHARS = 50;

    explicit InputItemScreen(std::shared_ptr<platform::DisplayObject> skin);
    ~InputItemScreen() override;

    // The question.
    void des(std::string_view text);
    [[nodiscard]] std::string text() const;

    std::function<void(const std::string&)> okCallBack;
    std::function<void()> noCallBack;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::shared_ptr<platform::TextField> input_;
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> noBtn_;
};

}  // namespace kestoria
