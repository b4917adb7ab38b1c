#include "commands/Received_300.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "support/HandlerTest.h"
#include "support/StandInAppTest.h"
#include "support/ValueText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::GameApp;
using kestoria::GameDefine;
using kestoria::ModelLocator;
using platform::Value;
using testsupport::StandInAppTest;
using testsupport::ValueText;

namespace {

// Two mails with markup in their bodies; since the stored list is compared with this one as text,
// the markup has to come through unchanged.
Value mails() {
    return Value::array({Value::array({"17", 2, false, "Birch", "Hi", "Body <b>", "May 3", 1.7e12, ""}),
                         Value::array({"18", 3, true, "System", "Battle", "<font>won</font>", "May 2", 1.6e12, "905"})});
}

class Received300Test : public StandInAppTest {};

// Reads the mark inside the new-mail event, as the head-up display does.
struct MailMarker : platform::Lifetime {
    // Has to be constructed before the mail is delivered, since it records only the events raised
    // while it is registered.
    MailMarker() { GameApp::Instance()->addEventListener(GameDefine::EVENT_RECEIVE_NEW_MAIL, this, &MailMarker::onMail); }
    // Copies the mark at the moment of the event. Were it set only afterwards, this would record
    // false.
    void onMail() { seen.push_back(kestoria::ModelLocator::Instance().collectionProxy().hasNewMail); }
    std::vector<bool> seen;
};

class Received300HandlerTest : public testsupport::HandlerTest {};

}  // namespace

TEST_F(Received300Test, EveryOperationOverTheLink) {
    // The new-mail reply has no flag or text in front: ["Birch", 1] is stored as it stands, and
    // the probe adds the state of the mark. Deleting stores nothing that is checked here, so its
    // row has no probe and relies on the event.
    check({
        {"300/1 new mail", 300, 1, std::nullopt, packet(300, 1, Value::array({"Birch", 1})),
         [](ModelLocator& m) {
             return describe(m.collectionProxy().newMail) + (m.collectionProxy().hasNewMail ? " marked" : " unmarked");
         },
         R"(["Birch", 1] marked)", {"EVENT_RECEIVE_NEW_MAIL"}, {}},
        {"300/2 mail list", 300, 2, Value::array({0}), packet(300, 2, Value::array({true, "", mails()})),
         [](ModelLocator& m) { return describe(m.collectionProxy().getMailList); },
         "[true, \"\", " + describe(mails()) + "]", {"EVENT_MAIL_GETMAILLIST"}, {}},
        {"300/3 mark as read", 300, 3, Value::array({"17"}), packet(300, 3, Value::array({true, "", "17"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().openMailback); }, R"([true, "", "17"])",
         {"EVENT_OPENMAILBACK"}, {}},
        {"300/4 keep", 300, 4, Value::array({"17"}), packet(300, 4, Value::array({true, "Kept"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().saveMailBack); }, R"([true, "Kept"])",
         {"EVENT_SAVEMAILBACK"}, {}},
        {"300/5 delete", 300, 5, Value::array({"17", "18"}), packet(300, 5, Value::array({true, ""})), nullptr, "",
         {"EVENT_DELETEMAILBACK"}, {}},
        // Stored whatever it says: the send view shows the text itself.
        {"300/6 send", 300, 6, Value::array({"Birch", "Hello", "A letter"}),
         packet(300, 6, Value::array({false, "No such player"})),
         [](ModelLocator& m) { return describe(m.collectionProxy().sendMailBack); }, R"([false, "No such player"])",
         {"EVENT_SENDMAILBACK"}, {}},
        {"300/7 accepted and ignored", 300, 7, std::nullopt, packet(300, 7, Value::array({1})), nullptr, "", {}, {}},
    });
}

TEST_F(Received300HandlerTest, NewMailIsMarkedBeforeItsEvent) {
    MailMarker marker;
    // Even an empty reply counts as new mail: the mark does not depend on the fields.
    deliver(300, 1, Value::array());
    // One entry also means that the event was raised exactly once.
    EXPECT_EQ(marker.seen, std::vector<bool>{true});
    EXPECT_EQ(timeline(), (Lines{"EVENT_RECEIVE_NEW_MAIL"}));

    // The mark stays until a screen clears it; a mail opened by the reply does not clear it.
    deliver(300, 3, Value::array({true, ""}));
    EXPECT_TRUE(models().collectionProxy().hasNewMail);
}

TEST_F(Received300HandlerTest, FailuresShowTheServerTextAndKeepTheLastReplies) {
    // Good replies are stored first, so that a refusal which wrongly overwrote them would show at
    // the end.
    deliver(300, 3, Value::array({true, "", "opened"}));
    deliver(300, 4, Value::array({true, "", "kept"}));
    clear();
    deliver(300, 3, Value::array({false, "Mail gone"}));
    deliver(300, 4, Value::array({false, "Folder full"}));
    // The number 1 does not pass for true here, so the reply is treated as a refusal and its text
    // is alerted.
    deliver(300, 5, Value::array({1, "Flag is not a Boolean"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Mail gone", "alert: Folder full", "alert: Flag is not a Boolean"}));
    EXPECT_EQ(ValueText::describe(models().collectionProxy().openMailback), R"([true, "", "opened"])");
    EXPECT_EQ(ValueText::describe(models().collectionProxy().saveMailBack), R"([true, "", "kept"])");

    // The list is stored whatever its flag says; its screen shows the text.
    clear();
    // Unlike the three operations above, the list raises its event and no alert when the flag is
    // false.
    deliver(300, 2, Value::array({false, "Try later"}));
    EXPECT_EQ(timeline(), (Lines{"EVENT_MAIL_GETMAILLIST"}));
    EXPECT_EQ(ValueText::describe(models().collectionProxy().getMailList), R"([false, "Try later"])");
}
