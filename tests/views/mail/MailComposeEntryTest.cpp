#include "views/mail/MailSendView.h"

#include "support/ScriptPacket.h"
#include "views/mail/MailTest.h"

namespace mailtest {
namespace {

class MailComposeEntryTest : public MailTest {};

// The compose entry of the screens that write to a player: a new window on the compose form
// addressed to the name, which still asks for folder 0 behind the form.
TEST_F(MailComposeEntryTest, OpensTheFormAddressedToTheNameAndAsksForFolderZero) {
    enter(withMails(Value::array({mailRow("m", 2, false, "Mira", 5)})));
    for (const std::string name : {"Mira", ""}) {
        clear();
        auto mail = std::make_shared<kestoria::MailBaseView>();
        app().viewController().setLevelThirdView(mail);
        mail->showView(kestoria::MailBaseView::SEND_VIEW);
        mail->mailSendView()->setPlayer(name);
        pump();
        EXPECT_EQ(mail->currentView(), mail->mailSendView()) << name;
        EXPECT_EQ(text(*mail->mailSendView(), "toPlayer"), name);
        EXPECT_EQ(sent(300, 2), std::vector<std::string>{"0"}) << name;
        EXPECT_NE(mail->parent(), nullptr);
        // The list behind the form is filled from that reply.
        EXPECT_EQ(mail->mailListView()->mails().size(), 1u) << name;
        EXPECT_EQ(mail->mailListView()->parent(), nullptr) << name;
    }
}

}  // namespace
}  // namespace mailtest
