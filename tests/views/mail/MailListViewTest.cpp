/*
 * Checks the mail list from the outside: a scripted server answers the folder request 300/2, the
 * mail window is opened from the head-up display, and the tests compare the packets sent with the
 * rows drawn. The rows given to withMails come back whole whichever folder is asked for, so
 * sorting and filtering by type are the list's own work. Recorded requests pile up until clear()
 * is called, so it has to stand before a step whose packets are compared on their own.
 */
#include "views/mail/MailListView.h"

#include "classes/ModelLocator.h"
#include "views/mail/MailInfo.h"
#include "views/mail/MailTest.h"

namespace mailtest {
namespace {

using Lines = std::vector<std::string>;

class MailListViewTest : public MailTest {
protected:
    // Read from the shared model rather than from the window, so it can be asked before the window
    // exists.
    [[nodiscard]] bool hasNewMail() const { return kestoria::ModelLocator::Instance().collectionProxy().hasNewMail; }
    [[nodiscard]] std::vector<bool> tabsEnabled() const {
        std::vector<bool> out;
        // Seats are counted from 0 while the tabs are named item1 to item6, so folder f sits at
        // seats()[f]. A seat that is no TextButton fails the cast and reads as disabled.
        for (int n = 1; n <= 6; ++n) {
            out.push_back(enabled(dynamic_cast<kestoria::TextButton*>(screen()->tabList()->seats()[n - 1].get())));
        }
        return out;
    }
};

// Types 0, 1, 4 and 5 at sending times 10, 30, 20 and 40.
Value fourTypes() {
    // Folder 0 shows b before a, as 30 is later than 10; c belongs to the saved folder and d to
    // the deleted one, though they arrive in the same reply.
    return Value::array({mailRow("a", 0, true, "Mira", 10), mailRow("b", 1, false, "System", 30),
                         mailRow("c", 4, true, "Mira", 20), mailRow("d", 5, true, "Tobin", 40)});
}

TEST_F(MailListViewTest, OpeningFromTheHeadUpDisplayAsksForFolderZeroWithAllChosen) {
    enter(withMails(fourTypes()));
    // The push raises the new-mail flag before the window opens; without the check that it is up,
    // the later check that it is down would prove nothing.
    push(300, 1, {"a mail"});
    ASSERT_TRUE(hasNewMail());
    openFromHud();
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(hasNewMail());
    EXPECT_EQ(sent(300, 2), Lines{"0"});
    EXPECT_EQ(screen()->currentView(), list());
    // The chosen tab is the disabled one, so the leading false stands for ALL.
    EXPECT_EQ(tabsEnabled(), (std::vector<bool>{false, true, true, true, true, true}));
    Lines labels;
    for (const auto& seat : screen()->tabList()->seats()) labels.push_back(seat->label());
    EXPECT_EQ(labels, (Lines{"ALL", "System", "Player", "War", "Save", "Delete"}));
}

// Each folder keeps its own types (folder 0 all but the saved and the deleted), newest first;
// delete-all is offered only where there is something to delete outside the deleted folder.
TEST_F(MailListViewTest, EachFolderShowsItsOwnMailsNewestFirst) {
    enter(withMails(fourTypes()));
    openFromHud();
    struct Case {
        int folder;
        Lines shown;
        bool deleteAll;
    };
    // Folder 5 holds d and still offers no delete-all, while folders 2 and 3 offer none because
    // they are empty.
    for (const Case& c : {Case{0, {"b", "a"}, true}, Case{1, {"b"}, true}, Case{2, {}, false}, Case{3, {}, false},
                          Case{4, {"c"}, true}, Case{5, {"d"}, false}}) {
        clear();
        // Folder 0 is already chosen by the opening, yet its tap is expected to send a request
        // like the others.
        folder(c.folder);
        EXPECT_EQ(sent(300, 2), Lines{std::to_string(c.folder)}) << c.folder;
        EXPECT_EQ(shown(), c.shown) << c.folder;
        EXPECT_EQ(enabled(list()->deleteAlllBtn()), c.deleteAll) << c.folder;
        EXPECT_EQ(list()->grid()->getChildByName("pageMc")->visible(), !c.shown.empty()) << c.folder;
    }
    // The chosen tab asks again.
    clear();
    folder(5);
    EXPECT_EQ(sent(300, 2), Lines{"5"});

    folder(0);
    // Frame 1 marks the unread b and frame 2 the read a; the time text is the row's own "timeb",
    // not the sending time 30.
    EXPECT_EQ(row(0), "1 System  timeb | body");
    EXPECT_EQ(row(1), "2 Mira  timea | body");
}

TEST_F(MailListViewTest, ARefusedListShowsTheServersTextAndKeepsTheMails) {
    Scenario s = scenario();
    // Rules are tried in order: this one answers the opening request and is then used up, which
    // leaves the refusal below for the tab's request.
    s.game.on(300, 2).times(1).send(300, 2, {true, "", fourTypes()});
    s.game.on(300, 2).send(300, 2, {false, "The post is closed."});
    enter(std::move(s));
    openFromHud();
    ASSERT_EQ(shown(), (Lines{"b", "a"}));
    folder(1);
    EXPECT_EQ(alert(), "The post is closed.");
    // b and a are still folder 0's rows, although folder 1 was asked for.
    EXPECT_EQ(shown(), (Lines{"b", "a"}));
}

TEST_F(MailListViewTest, DeleteAllAsksThenDeletesEveryShownMailAndAsksForTheFolderAgain) {
    enter(withMails(fourTypes()));
    openFromHud();
    // Disabled in the deleted folder and in an empty one: no question.
    for (const int disabledFolder : {5, 2}) {
        // Choosing the tab sends its own request, so the record is cleared after it and before the
        // tap under test.
        folder(disabledFolder);
        clear();
        tap(*list(), "deleteAlllBtn");
        EXPECT_FALSE(alert().has_value()) << disabledFolder;
        EXPECT_TRUE(requests().empty()) << disabledFolder;
    }
    folder(0);
    clear();
    tap(*list(), "deleteAlllBtn");
    EXPECT_EQ(alert(), "Are you sure you want to delete all mails in this folder?");
    EXPECT_TRUE(requests().empty());
    answerYes();
    // The numbers go out in one packet, joined by commas in the order shown. The saved c and the
    // deleted d are not among folder 0's rows and so are not named.
    EXPECT_EQ(sent(300, 5), Lines{"b,a"});
    EXPECT_EQ(requests(), (Lines{"300/5", "300/2"}));
    EXPECT_EQ(sent(300, 2), Lines{"0"});
}

TEST_F(MailListViewTest, OpeningAnUnreadMailMarksItReadOnceAndItsRowKeepsTheMark) {
    // The later time puts u in row 0 and r in row 1.
    enter(withMails(Value::array({mailRow("u", 2, false, "Mira", 20), mailRow("r", 2, true, "Tobin", 10)})));
    openFromHud();
    clear();
    openRow(0);
    EXPECT_EQ(screen()->currentView(), reader());
    EXPECT_EQ(reader()->mail(), list()->currentMail());
    EXPECT_EQ(list()->currentMail()->mailNumber, "u");
    EXPECT_EQ(sent(300, 3), Lines{"u"});
    EXPECT_EQ(row(0).substr(0, 1), "1") << "unread until drawn again";

    folder(0);
    clear();
    openRow(1);
    EXPECT_EQ(list()->currentMail()->mailNumber, "r");
    // r arrives as read, so opening it has nothing to report to the server.
    EXPECT_TRUE(sent(300, 3).empty());
    EXPECT_EQ(screen()->currentView(), reader());

    // The row opened before opens again once the folder is drawn anew.
    folder(0);
    openRow(1);
    EXPECT_EQ(screen()->currentView(), reader());
}

// Short rows keep the defaults, an unreadable sending time sorts as 0, an unknown type shows in
// folder 0 only and leaves Save and Delete enabled; a field 2 that is no table is an empty folder.
TEST_F(MailListViewTest, AHostileListIsReadByTheRowRules) {
    // The time "soon" is no number and counts as 0, which puts t last: n at 50, z at 5, t at 0.
    const Value rows = Value::array({Value::array({"t", 2, false, "Mira", "", "", "", "soon", ""}),
                                     mailRow("n", 9, false, "Mira", 50), mailRow("z", 2, false, "Mira", 5)});
    Scenario s = scenario();
    // This rule matches a request whose field 0 is folder 0, the next one folder 1. The
    // unconditional rule has to come last, or it would answer those two as well.
    s.game.on(300, 2).when(0, 0).send(300, 2, {true, "", rows});
    s.game.on(300, 2).when(0, 1).send(300, 2, {true, "", Value::array({Value::array({"s1", 1, false})})});
    s.game.on(300, 2).send(300, 2, {true, "", "no table"});
    enter(std::move(s));
    openFromHud();
    EXPECT_EQ(shown(), (Lines{"n", "z", "t"}));
    // Row 0 is n, whose type 9 belongs to no tab.
    openRow(0);
    EXPECT_TRUE(enabled(reader()->saveBtn()));
    EXPECT_TRUE(enabled(reader()->delateBtn()));

    folder(1);
    ASSERT_EQ(shown(), Lines{"s1"});
    const auto& shortRow = *list()->mails()[0];
    // Just the two separators are left when sender, subject and body are all empty.
    EXPECT_EQ(shortRow.sendPlayer + "|" + shortRow.mailTitle + "|" + shortRow.mailContaint, "||");
    EXPECT_EQ(shortRow.sendTime, 0);
    for (const int other : {2, 3, 4, 5}) {
        folder(other);
        EXPECT_TRUE(shown().empty()) << other;
    }
}

// A player's body shows as typed; the system's and war mail's as the markup they are.
TEST_F(MailListViewTest, APlayersMarkupShowsAsTypedBesideTheSystemsMarkup) {
    // Both mails carry the same body, so the rows differ in how it is treated, not in the text
    // sent.
    enter(withMails(Value::array({mailRow("p", 2, true, "<i>Mira</i>", 20, "<b>hi</b>"),
                                  mailRow("s", 1, true, "System", 10, "<b>hi</b>")})));
    openFromHud();
    EXPECT_EQ(row(0), "2 <i>Mira</i>  timep | <b>hi</b>");
    EXPECT_EQ(row(1), "2 System  times | hi");
    openRow(0);
    EXPECT_EQ(text(*reader(), "contantTxt"), "<b>hi</b>");
    EXPECT_EQ(text(*reader(), "sendMainPlayerNameTxt"), "<i>Mira</i>   timep");
    folder(0);
    openRow(1);
    EXPECT_EQ(text(*reader(), "contantTxt"), "hi");
}

}  // namespace
}  // namespace mailtest
