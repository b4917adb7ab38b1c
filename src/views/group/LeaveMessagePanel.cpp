/*
 * Fills a skin with its captions and buttons, then sorts each click by comparing its target with
 * the skins of those parts. A part looked up by name may be absent, so it is tested before use.
 * The typed text lives only in the text field, and contentMessage gives an empty string without
 * it.
 */
#include "views/group/LeaveMessagePanel.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/component/TextButton.h"

namespace kestoria {

LeaveMessagePanel::LeaveMessagePanel(std::function<void()> onOk, std::string_view title, std::string_view cancelLabel,
                                     std::string_view okLabel)
    : _onOk(std::move(onOk)) {
    setView(SKIN);
    setChildText("titelTxt", title);
    _contentTxt = dis<platform::TextField>("contentTxt");
    if (_contentTxt) {
        _contentTxt->setType(platform::TextFieldType::Input);
        _contentTxt->setMaxChars(WORDS_LIMIT);
        _contentTxt->setText("");
    }
    _cancelBtn = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "");
    if (_cancelBtn) _cancelBtn->setLabel(cancelLabel);
    _okBtn = TextButton::labelled(dis<platform::Sprite>("okBtn"), "");
    if (_okBtn) _okBtn->setLabel(okLabel);
}

LeaveMessagePanel::~LeaveMessagePanel() = default;

std::string LeaveMessagePanel::contentMessage() const { return _contentTxt ? _contentTxt->text() : std::string(); }

void LeaveMessagePanel::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const auto closeBtn = dis<platform::DisplayObject>("closeBtn");
    if ((closeBtn && target == closeBtn.get()) || (_cancelBtn && target == _cancelBtn->skin().get())) {
        hide();
    } else if (_okBtn && target == _okBtn->skin().get()) {
        // Hiding comes before the callback, so a callback that shows this panel again is not
        // undone by a later hide.
        hide();
        if (_onOk) _onOk();
    }
}

void LeaveMessagePanel::destroy() {
    if (_cancelBtn) _cancelBtn->destroy();
    if (_okBtn) _okBtn->destroy();
    _cancelBtn.reset();
    _okBtn.reset();
    _contentTxt.reset();
    // Dropping the callback also frees whatever it captured.
    _onOk = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
