#include "views/mail/MailBaseView.h"

namespace kestoria {

MailBaseView::MailBaseView() { setView("mail.MailBaseMC"); }

}  // namespace kestoria
