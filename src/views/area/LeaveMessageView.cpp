/*
 * Runs a small dialog with one input field and two buttons. The constructor dresses the skin and
 * empties the title and the field; a tap on OK reads the field, sends its text and hides the
 * dialog, while the other button only hides it. The buttons are null when they could not be made,
 * so each is tested before use.
 */
#include "views/area/LeaveMessageView.h"

#include "net/CommandCodes.h"
#include "platform/core/Utf16.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view OK_LABEL = "2012,03006";
constexpr std::string_view CANCEL_LABEL = "2012,03007";

}  // namespace

LeaveMessageView::LeaveMessageView() {
    setView(SKIN);
    drawBackground();
    okBtn_ = TextButton::labelled(dis<platform::Sprite>("okBtn"), OK_LABEL);
    noBtn_ = TextButton::labelled(dis<platform::Sprite>("noBtn"), CANCEL_LABEL);
    setTitle("");
    setInput("");
}

LeaveMessageView::~LeaveMessageView() = default;

void LeaveMessageView::setTitle(std::string_view text) { setChildText("title_txt", text); }

void LeaveMessageView::setInput(std::string_view text) {
    if (auto field = dis<platform::TextField>("input_txt")) {
        field->setText(std::string(text));
        field->setSelectable(true);
    }
}

// A skin without the field reads as empty text, which OK then refuses to send.
std::string LeaveMessageView::input() const {
    auto field = dis<platform::TextField>("input_txt");
    return field ? field->text() : std::string();
}

void LeaveMessageView::onClick(platform::MouseEvent& event) {
    if (okBtn_ && event.target() == okBtn_->skin().get()) {
        const std::string text = input();
        // Empty text sends nothing and leaves the dialog open. Blanks are not trimmed, so they
        // count as text.
        if (text.empty()) return;
        // Cut in whole characters: a pair of surrogates is never split.
        request(Player::FAMILY, Player::CITY_MESSAGE,
                platform::Value::array({platform::utf16::slice(text, 0, MESSAGE_LIMIT)}));
        // Hides at once, without waiting for the reply.
        hide();
        return;
    }
    if (noBtn_ && event.target() == noBtn_->skin().get()) hide();
}

void LeaveMessageView::destroy() {
    if (okBtn_) okBtn_->destroy();
    okBtn_.reset();
    if (noBtn_) noBtn_->destroy();
    noBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
