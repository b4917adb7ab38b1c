/*
 * Shows a question with an input field on a skin handed in by the caller, and passes the typed
 * text to okCallBack or a refusal to noCallBack.
 */
#include "views/chat/InputItemScreen.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/component/TextButton.h"

namespace kestoria {

InputItemScreen::InputItemScreen(std::shared_ptr<platform::DisplayObject> skin) {
    setView({}, std::move(skin));
    input_ = dis<platform::TextField>("input_txt");
    if (input_) {
        input_->setType(platform::TextFieldType::Input);
        input_->setMaxChars(MAX_CHARS);
        // Cleared here and not on opening, so an earlier answer survives hide().
        input_->setText("");
    }
    okBtn_ = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,03006");
    noBtn_ = TextButton::labelled(dis<platform::Sprite>("noBtn"), "2012,03007");
    drawBackground();
}

InputItemScreen::~InputItemScreen() = default;

void InputItemScreen::des(std::string_view text) { setChildText("des_txt", text); }

// Without an input field the answer reads as empty, so OK then does nothing.
std::string InputItemScreen::text() const { return input_ ? input_->text() : std::string(); }

void InputItemScreen::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    if (okBtn_ && target == okBtn_->skin().get()) {
        const std::string name = text();
        // Only zero length is refused: a single space counts as an answer and is passed on.
        if (name.empty()) return;
        hide();
        if (okCallBack) okCallBack(name);
    } else if (noBtn_ && target == noBtn_->skin().get()) {
        hide();
        if (noCallBack) noCallBack();
    }
}

void InputItemScreen::destroy() {
    if (okBtn_) okBtn_->destroy();
    if (noBtn_) noBtn_->destroy();
    okCallBack = nullptr;
    noCallBack = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
