#include "views/mail/MailSendView.h"

#include "support/ScriptPacket.h"
#include "views/mail/MailTest.h"

namespace mailtest {
namespace {

class MailComposeEntryTest : public MailTest {};

// The compose entry of the screens that write to a player: a new window on the compose form
// addressed to the name, which still asks for folder 0 behind the form.
TEST_F(MailComposeEntryTest, OpensTheFormAddressedToTheNameAndAsksForFolderZero) {
    enter(scenario());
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
    }
}

}  // namespace
}  // namespace mailtest
