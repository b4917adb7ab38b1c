/*
 * Runs the compose form: finds the skin's fields and buttons, checks what was typed, sends it and
 * handles the reply. A tap on the ok button goes to send(), which disables that button and makes
 * the request; the answer arrives through EVENT_SENDMAILBACK in onSendBack(), which reads it from
 * the collection proxy. The cancel button takes another path, through onClick(). A successful send
 * and a cancel end alike, with the fields emptied and the screen asked for its list.
 */
#include "views/mail/MailSendView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/StringUtils.h"
#include "views/component/TextButton.h"
#include "views/mail/MailBaseView.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : std::string(); }

void setField(const std::shared_ptr<platform::TextField>& field, std::string_view text) {
    if (field) field->setText(text);
}

// Finds the named field in the skin, makes it typable and clears the text it came with. A skin
// without the field gives null, which textOf() reads as an empty string and setField() passes
// over.
std::shared_ptr<platform::TextField> inputField(const MailSendView& view, std::string_view name) {
    auto field = view.dis<platform::TextField>(name);
    if (field) {
        field->setType(platform::TextFieldType::Input);
        field->setText("");
    }
    return field;
}

}  // namespace

MailSendView::MailSendView() {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("StitelTxt").get(), "2012,14012");
    Language::setTxtByLanID(dis<platform::TextField>("SsubjectTxt").get(), "2012,14011");
    _toPlayer = inputField(*this, "toPlayer");
    _subjectTxt = inputField(*this, "subjectTxt");
    _mailContaintTxt = inputField(*this, "mailContaintTxt");
    if (_mailContaintTxt) _mailContaintTxt->setMaxChars(BODY_LIMIT);
    // Walks over pointers to the members, so the shared pointers are not copied. The body is not
    // in the list, as setMaxChars() limits it instead.
    for (const auto* field : {&_toPlayer, &_subjectTxt}) {
        // The fields are this view's own: a strong listener would keep the view alive.
        if (*field) {
            (*field)->addEventListener(platform::Event::CHANGE, this, &MailSendView::onNameChange, false, 0, true);
        }
    }
    _okBtn = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,03004");
    if (_okBtn) _okBtn->onTap([this] { send(); });
    _cancelBtn = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "2012,14004");
    listen(GameDefine::EVENT_SENDMAILBACK, &MailSendView::onSendBack);
}

MailSendView::~MailSendView() = default;

void MailSendView::setPlayer(std::string_view name) { setField(_toPlayer, name); }

std::string MailSendView::toPlayer() const { return textOf(_toPlayer); }

std::string MailSendView::subject() const { return textOf(_subjectTxt); }

std::string MailSendView::content() const { return textOf(_mailContaintTxt); }

void MailSendView::onNameChange(platform::Event& event) {
    auto* field = event.targetAs<platform::TextField>();
    // Only the field that raised the event is cut, so typing a subject never touches the
    // recipient.
    if (!field || (field != _toPlayer.get() && field != _subjectTxt.get())) return;
    const std::string text = field->text();
    // Over the limit of 12, the text is cut back to a width of 24 (a wide character counts 2), to
    // its shortest beginning that reaches 24: StringUtils' cut at twice the limit.
    if (StringUtils::getStringLength(text) > NAME_LIMIT) {
        field->setText(StringUtils::cutStringToLength(text, 2 * NAME_LIMIT));
    }
}

void MailSendView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (_cancelBtn && target == _cancelBtn->skin().get()) cancel();
}

void MailSendView::send() {
    const std::string to = toPlayer();
    const std::string title = subject();
    const std::string body = content();
    if (to.empty() || title.empty() || body.empty()) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,14006"));
        return;
    }
    if (!GameApp::Instance()) return;
    // Disabled before the request leaves, so a second tap cannot send the same mail again;
    // onSendBack() or cancel() enables it. The button exists here because send() runs from its own
    // tap handler.
    _okBtn->setEnabled(false);
    request(Mail::FAMILY, Mail::SEND_MAIL, platform::Value::array({to, title, body}));
}

void MailSendView::onSendBack() {
    // Enabled before the result is looked at, so that a refused mail can be corrected and sent
    // again.
    if (_okBtn) _okBtn->setEnabled(true);
    const platform::Value& reply = ModelLocator::Instance().collectionProxy().sendMailBack;
    // A refusal carries its text in element 1. Returning here keeps the fields filled and the form
    // open.
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    SimpleAlertTip::showMsg(Language::getLanguage("2012,14005"));
    emptyFields();
    backToList();
}

void MailSendView::cancel() {
    // A request may still be waiting for its reply, and the form needs a working button when it is
    // next used.
    if (_okBtn) _okBtn->setEnabled(true);
    emptyFields();
    backToList();
}

void MailSendView::emptyFields() {
    for (const auto* field : {&_toPlayer, &_subjectTxt, &_mailContaintTxt}) setField(*field, "");
}

void MailSendView::backToList() {
    if (_screen) _screen->showView(MailBaseView::LIST_VIEW);
}

void MailSendView::destroy() {
    for (const auto* field : {&_toPlayer, &_subjectTxt}) {
        if (*field) (*field)->removeEventListener(platform::Event::CHANGE, this, &MailSendView::onNameChange);
    }
    if (_okBtn) _okBtn->destroy();
    if (_cancelBtn) _cancelBtn->destroy();
    // Reset as well as destroyed, so okBtn() returns null from here on and the null tests in
    // onClick(), cancel() and onSendBack() skip the buttons.
    _okBtn.reset();
    _cancelBtn.reset();
    _screen = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
