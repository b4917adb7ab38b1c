/*
 * Covers the compose form: the limits applied while typing, the check before sending, and what the
 * fields hold after a success, a refusal or a cancel. SetUp opens the form through the list's
 * newMailBtn, and the recipient's name then picks the server's answer to 300/6. Typing adds to a
 * field's present text, so a test has to empty the fields before filling them a second time.
 */
#include "views/mail/MailSendView.h"

#include "views/mail/MailTest.h"

namespace mailtest {
namespace {

using Lines = std::vector<std::string>;

class MailSendViewTest : public MailTest {
protected:
    // Enters the game and stops on the form with no requests on record. A fatal failure here keeps
    // googletest from running the test body.
    void SetUp() override {
        Scenario s = withMails(Value::array({mailRow("m", 2, true, "Mira", 5)}));
        // Field 0 of 300/6 is the recipient. Nobody is refused, Silent meets a rule with no reply
        // and so stays unanswered, and other names fall through to the success rule, which has to
        // stay last.
        s.game.on(300, 6).when(0, "Nobody").send(300, 6, {false, "No player of that name."});
        s.game.on(300, 6).when(0, "Silent");
        s.game.on(300, 6).send(300, 6, {true, ""});
        enter(std::move(s));
        openFromHud();
        tap(*list(), "newMailBtn");
        ASSERT_EQ(screen()->currentView(), form());
        clear();
    }

    // Goes through typeText, so the length limits apply, and adds to what the fields already hold.
    void fill(std::string_view to, std::string_view subject, std::string_view body) {
        type(*form(), "toPlayer", to);
        type(*form(), "subjectTxt", subject);
        type(*form(), "mailContaintTxt", body);
    }
    [[nodiscard]] Lines fields() const {
        return {text(*form(), "toPlayer"), text(*form(), "subjectTxt"), text(*form(), "mailContaintTxt")};
    }
    // Sets the text directly, since typing could only add to it.
    void emptyAll() {
        for (const std::string name : {"toPlayer", "subjectTxt", "mailContaintTxt"}) {
            form()->dis<platform::TextField>(name)->setText("");
        }
    }
};

// Takes a string rather than a char, since one wide character is several bytes in UTF-8.
std::string times(int n, std::string_view s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Recipient and subject are cut back to a width of 24 (a character above code 255 counts two)
// as they are typed; a name given by the compose entry is not cut.
TEST_F(MailSendViewTest, RecipientAndSubjectAreCutToAWidthOf24AsTyped) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string wide = "中";
    for (const std::string field : {"toPlayer", "subjectTxt"}) {
        // 25 narrow characters lose one; 12 wide ones make 24 and stay; 13 make 26 and lose one.
        // The last case is kept at 23 + 2 = 25: a character that starts below width 24 stays, one
        // that starts at 24 goes.
        for (const Case& c : {Case{times(24, "a"), times(24, "a")}, Case{times(25, "a"), times(24, "a")},
                              Case{times(13, "a"), times(13, "a")}, Case{times(12, wide), times(12, wide)},
                              Case{times(13, wide), times(12, wide)},
                              Case{times(23, "a") + wide, times(23, "a") + wide}}) {
            form()->dis<platform::TextField>(field)->setText("");
            type(*form(), field, c.typed);
            EXPECT_EQ(text(*form(), field), c.kept) << field << " " << c.typed;
        }
        // Typed one at a time: the 25th narrow character is cut away at once.
        form()->dis<platform::TextField>(field)->setText("");
        for (int i = 0; i < 25; ++i) type(*form(), field, "b");
        EXPECT_EQ(text(*form(), field), times(24, "b")) << field;
    }
    form()->setPlayer(times(30, "p"));
    EXPECT_EQ(text(*form(), "toPlayer"), times(30, "p"));
}

TEST_F(MailSendViewTest, TheBodyTakesFiveHundredCharacters) {
    // The limit counts characters, not width: 499 narrow and one wide make 500 characters at a
    // width of 501 and are kept, and the y after them is dropped.
    type(*form(), "mailContaintTxt", times(499, "x") + "中");
    type(*form(), "mailContaintTxt", "y");
    EXPECT_EQ(text(*form(), "mailContaintTxt"), times(499, "x") + "中");
}

TEST_F(MailSendViewTest, AnEmptyFieldSendsNothing) {
    // Each case leaves a different field empty, and the other two must survive the refusal as
    // typed.
    for (const Lines& filled : {Lines{"", "Hi", "Body"}, Lines{"Mira", "", "Body"}, Lines{"Mira", "Hi", ""}}) {
        emptyAll();
        fill(filled[0], filled[1], filled[2]);
        tap(*form(), "okBtn");
        EXPECT_EQ(box(), "Please fill in the recipient, the subject and the message.");
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(fields(), filled);
    }
}

// A refusal keeps what was typed; Send waits for the reply and is enabled again by it.
TEST_F(MailSendViewTest, ARefusedSendKeepsTheFieldsAndASuccessEmptiesThem) {
    fill("Nobody", "Hello", "A long letter");
    tap(*form(), "okBtn");
    EXPECT_EQ(sent(300, 6), (Lines{"Nobody,Hello,A long letter"}));
    EXPECT_EQ(box(), "No player of that name.");
    EXPECT_EQ(fields(), (Lines{"Nobody", "Hello", "A long letter"}));
    EXPECT_TRUE(enabled(form()->okBtn()));
    EXPECT_EQ(screen()->currentView(), form());

    // The refusal left the old text in place, and typing would add to it.
    emptyAll();
    fill("Mira", "Hello", "A long letter");
    clear();
    // ui.tap is used instead of tap(), which also pumps: the reply would then be handled before
    // the disabled button could be seen.
    ui.tap(*form()->dis("okBtn"));
    EXPECT_FALSE(enabled(form()->okBtn())) << "while the send waits";
    // This tap falls on the disabled button; the single 300/6 found below shows that it sent
    // nothing.
    ui.tap(*form()->dis("okBtn"));
    pump();
    EXPECT_EQ(sent(300, 6), (Lines{"Mira,Hello,A long letter"}));
    EXPECT_EQ(box(), "Mail sent!");
    EXPECT_EQ(fields(), (Lines{"", "", ""}));
    EXPECT_TRUE(enabled(form()->okBtn()));
    EXPECT_EQ(screen()->currentView(), list());
    EXPECT_EQ(sent(300, 2), Lines{"0"});
}

// Cancel also ends the wait for an unanswered send.
TEST_F(MailSendViewTest, CancelEmptiesTheFormAndShowsTheList) {
    fill("Silent", "Hello", "Body");
    // tap() pumps, but no reply comes for Silent, so the button stays disabled.
    tap(*form(), "okBtn");
    ASSERT_FALSE(enabled(form()->okBtn()));
    clear();
    tap(*form(), "cancelBtn");
    EXPECT_TRUE(enabled(form()->okBtn()));
    EXPECT_EQ(screen()->currentView(), list());
    EXPECT_EQ(sent(300, 2), Lines{"0"});
    tap(*list(), "newMailBtn");
    EXPECT_EQ(fields(), (Lines{"", "", ""}));
}

// The form holds what it held when the list is shown in between.
TEST_F(MailSendViewTest, NewMailShowsTheFormAsItWasLeft) {
    fill("Mira", "Hello", "Body");
    // The tab leaves the form for the list without emptying it.
    folder(2);
    tap(*list(), "newMailBtn");
    EXPECT_EQ(fields(), (Lines{"Mira", "Hello", "Body"}));
}

}  // namespace
}  // namespace mailtest
