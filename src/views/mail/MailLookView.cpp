/*
 * Shows one mail and lets the user answer, save or delete it. parseData stores the mail in _mail,
 * and the three buttons act on that record. Saving and deleting only send a request; the window
 * goes back to the list when the matching event arrives, whereas a reply opens the compose form at
 * once.
 */
#include "views/mail/MailLookView.h"

#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailInfo.h"
#include "views/mail/MailSendView.h"

namespace kestoria {

using namespace CommandCodes;

const std::array<MailLookView::BusListener, 2> MailLookView::BUS_LISTENERS{{
    {GameDefine::EVENT_SAVEMAILBACK, &MailLookView::onDone},
    {GameDefine::EVENT_DELETEMAILBACK, &MailLookView::onDone},
}};

MailLookView::MailLookView() {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("StitelTxt").get(), "2012,14010");
    Language::setTxtByLanID(dis<platform::TextField>("SsubjectTxt").get(), "2012,14011");
    _replayBtn = TextButton::labelled(dis<platform::Sprite>("replayBtn"), "2012,14007");
    _saveBtn = TextButton::labelled(dis<platform::Sprite>("saveBtn"), "2012,14008");
    _delateBtn = TextButton::labelled(dis<platform::Sprite>("delateBtn"), "2012,14009");
    if (_replayBtn) _replayBtn->onTap([this] { reply(); });
    if (_saveBtn) _saveBtn->onTap([this] { keep(Mail::SAVE_MAIL); });
    if (_delateBtn) _delateBtn->onTap([this] { keep(Mail::DELETE_MAIL); });
    // Heard from construction on, so a delete started from the list also runs onDone once this
    // view has been made.
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
}

MailLookView::~MailLookView() = default;

void MailLookView::parseData(std::shared_ptr<MailInfo> mail) {
    // A null mail leaves the earlier one shown and still the target of the buttons.
    if (!mail) return;
    _mail = std::move(mail);
    setChildText("sendMainPlayerNameTxt", _mail->senderLine("   "));
    setChildText("mailTitleTxt", MarkupText::escape(_mail->mailTitle));
    Language::setTextWithSelect(dis<platform::TextField>("contantTxt").get(), _mail->contentMarkup());
    const bool deleted = _mail->mailType == MailBaseView::DELATE_MAIL;
    if (_replayBtn) _replayBtn->setEnabled(!_mail->isSystemSender());
    if (_delateBtn) _delateBtn->setEnabled(!deleted);
    // A mail of type 2 can be saved and deleted, one of type 4 only deleted, and one of type 5
    // neither. Whether it can be answered depends on the sender alone.
    if (_saveBtn) _saveBtn->setEnabled(!deleted && _mail->mailType != MailBaseView::SAVED_MAIL);
}

// Saves or deletes the mail shown.
void MailLookView::keep(std::uint32_t command) {
    if (_mail) request(Mail::FAMILY, command, platform::Value::array({_mail->mailNumber}));
}

void MailLookView::reply() {
    if (!_mail || !_screen) return;
    _screen->showView(MailBaseView::SEND_VIEW);
    // Passes the name as it came, not the escaped form that senderLine makes for display.
    _screen->mailSendView()->setPlayer(_mail->sendPlayer);
}

void MailLookView::onDone() {
    if (_screen) _screen->showView(MailBaseView::LIST_VIEW);
}

void MailLookView::destroy() {
    // Goes through the addresses of the members, because a unique_ptr cannot be copied into the
    // list and reset has to act on the member itself.
    for (auto* button : {&_replayBtn, &_saveBtn, &_delateBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    // With this null, an event that still arrives makes onDone do nothing.
    _screen = nullptr;
    _mail.reset();
    BaseView::destroy();
}

}  // namespace kestoria
