#include "views/mail/MailLookView.h"

#include "views/mail/MailInfo.h"

namespace kestoria {

MailLookView::MailLookView() { setView(SKIN); }

MailLookView::~MailLookView() = default;

void MailLookView::parseData(std::shared_ptr<MailInfo> mail) {
    if (mail) _mail = std::move(mail);
}

void MailLookView::destroy() {
    _screen = nullptr;
    _mail.reset();
    BaseView::destroy();
}

}  // namespace kestoria
