/*
 * Exercises the reader, the view that shows one mail and offers Reply, Save and Delete. A mail
 * gets there by opening a row of the list, whose current mail the reader then shows. Reply leads
 * on to the form, while Save and Delete lead back to the list once the server agrees. The mails
 * are sent as already read, so opening them adds no 300/3 request.
 */
#include "views/mail/MailLookView.h"

#include "views/mail/MailTest.h"

#include <algorithm>

namespace mailtest {
namespace {

using Lines = std::vector<std::string>;

class MailLookViewTest : public MailTest {
protected:
    // Opens the only mail of folder 0 in the reader.
    void read(const Value& mail) {
        // The mail must be of a type that folder 0 shows, so not 4 or 5; being alone, it is row 0
        // whatever its time. The last clear() drops the requests made on the way, leaving the
        // tests with what follows from the reader's buttons.
        enter(withMails(Value::array({mail})));
        openFromHud();
        openRow(0);
        ASSERT_EQ(screen()->currentView(), reader());
        clear();
    }
};

// Which actions a mail offers, and that a disabled one does nothing when tapped.
TEST_F(MailLookViewTest, TheMailsFolderAndSenderDecideWhatCanBeDone) {
    struct Case {
        std::string number;
        int folder;
        bool reply, save, remove;
    };
    // The two system rows have type 1 as well as a system sender, so they do not show which of the
    // two turns Reply off.
    enter(withMails(Value::array({mailRow("player", 2, true, "Mira", 50), mailRow("saved", 4, true, "Mira", 40),
                                  mailRow("deleted", 5, true, "Mira", 30), mailRow("system", 1, true, "System", 20),
                                  mailRow("系统", 1, true, "系统", 10)})));
    openFromHud();
    for (const Case& c : {Case{"player", 0, true, true, true}, Case{"saved", 4, true, false, true},
                          Case{"deleted", 5, true, false, false}, Case{"system", 0, false, true, true},
                          Case{"系统", 0, false, true, true}}) {
        SCOPED_TRACE(c.number);
        folder(c.folder);
        const Lines numbers = shown();
        // The row is looked up by number because its place depends on the sort: in folder 0
        // "system" is row 1, right after "player", since the saved and the deleted mail are left
        // out.
        const auto at = std::find(numbers.begin(), numbers.end(), c.number);
        ASSERT_NE(at, numbers.end());
        openRow(static_cast<int>(at - numbers.begin()));
        clear();
        EXPECT_EQ(enabled(reader()->replayBtn()), c.reply);
        EXPECT_EQ(enabled(reader()->saveBtn()), c.save);
        EXPECT_EQ(enabled(reader()->delateBtn()), c.remove);
        // An enabled Reply is not tapped, as it would leave the reader for the form.
        if (c.reply) continue;
        tap(*reader(), "replayBtn");
        EXPECT_EQ(screen()->currentView(), reader());
    }
    // A deleted mail's disabled Save and Delete send nothing.
    folder(5);
    openRow(0);
    clear();
    tap(*reader(), "saveBtn");
    tap(*reader(), "delateBtn");
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(screen()->currentView(), reader());
}

TEST_F(MailLookViewTest, ShowsSenderTimeSubjectAndBody) {
    // mailRow takes the body before the subject, the reverse of their order in the packet.
    read(mailRow("m", 2, true, "Mira", 5, "See you at noon.", "Plans"));
    // The time text "timem" is shown, not the sending time 5.
    EXPECT_EQ(text(*reader(), "sendMainPlayerNameTxt"), "Mira   timem");
    EXPECT_EQ(text(*reader(), "mailTitleTxt"), "Plans");
    EXPECT_EQ(text(*reader(), "contantTxt"), "See you at noon.");
    EXPECT_FALSE(reader()->dis<platform::TextField>("sendMainPlayerNameTxt")->selectable());
    EXPECT_FALSE(reader()->dis<platform::TextField>("mailTitleTxt")->selectable());
    EXPECT_EQ(text(*reader(), "StitelTxt"), "From:");
}

// Reply addresses the form to the sender and keeps the unsent subject and body.
TEST_F(MailLookViewTest, ReplyReplacesOnlyTheRecipient) {
    read(mailRow("m", 2, true, "Mira", 5));
    tap(*reader(), "replayBtn");
    EXPECT_EQ(screen()->currentView(), form());
    EXPECT_EQ(text(*form(), "toPlayer"), "Mira");
    // Alters the recipient so that the second Reply has something to replace.
    type(*form(), "toPlayer", "x");
    type(*form(), "subjectTxt", "Draft");
    type(*form(), "mailContaintTxt", "Half a letter");
    // Going to the list by its tab leaves the form's fields alone, unlike Cancel.
    folder(0);
    openRow(0);
    tap(*reader(), "replayBtn");
    EXPECT_EQ(text(*form(), "toPlayer"), "Mira");
    EXPECT_EQ(text(*form(), "subjectTxt"), "Draft");
    EXPECT_EQ(text(*form(), "mailContaintTxt"), "Half a letter");
}

// Delete asks nothing; the list and the reader both ask for the folder after it.
TEST_F(MailLookViewTest, DeleteSendsAtOnceAndTheFolderIsAskedTwice) {
    read(mailRow("m7", 2, true, "Mira", 5));
    tap(*reader(), "delateBtn");
    // A single delete differs here from delete-all, which waits for a YES.
    EXPECT_FALSE(alert().has_value());
    EXPECT_EQ(sent(300, 5), Lines{"m7"});
    EXPECT_EQ(sent(300, 2), (Lines{"0", "0"}));
    EXPECT_EQ(screen()->currentView(), list());
}

TEST_F(MailLookViewTest, SaveGoesBackToTheFolderList) {
    read(mailRow("m7", 2, true, "Mira", 5));
    tap(*reader(), "saveBtn");
    EXPECT_EQ(sent(300, 4), Lines{"m7"});
    // One folder request follows a save, where a delete is followed by two.
    EXPECT_EQ(sent(300, 2), Lines{"0"});
    EXPECT_EQ(screen()->currentView(), list());
}

TEST_F(MailLookViewTest, ARefusedSaveLeavesTheReaderOnTheMail) {
    Scenario s = scenario();
    // The scenario is built by hand because withMails already answers 300/4 with success, and a
    // refusal added after that rule would not be reached.
    s.game.on(300, 2).send(300, 2, {true, "", Value::array({mailRow("m7", 2, true, "Mira", 5)})});
    s.game.on(300, 4).send(300, 4, {false, "The saved folder is full."});
    enter(std::move(s));
    openFromHud();
    openRow(0);
    tap(*reader(), "saveBtn");
    EXPECT_EQ(alert(), "The saved folder is full.");
    EXPECT_EQ(screen()->currentView(), reader());
}

}  // namespace
}  // namespace mailtest
