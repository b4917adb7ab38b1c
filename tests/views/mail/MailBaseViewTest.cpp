#include "views/mail/MailBaseView.h"

#include "views/mail/MailTest.h"

namespace mailtest {
namespace {

using Lines = std::vector<std::string>;

class MailBaseViewTest : public MailTest {
protected:
    void SetUp() override {
        enter(withMails(Value::array({mailRow("m", 2, false, "Mira", 5)})));
        openFromHud();
        clear();
    }
};

// One view at a time under the tabs; each made once and kept; an unknown mode changes nothing.
TEST_F(MailBaseViewTest, ShowViewSwitchesBetweenTheThreeViewsMadeOnce) {
    const auto first = list();
    screen()->showView(kestoria::MailBaseView::SEND_VIEW);
    screen()->showView(kestoria::MailBaseView::LOOK_VIEW);
    screen()->showView(7);
    EXPECT_EQ(screen()->currentView(), reader());
    EXPECT_EQ(list()->parent(), nullptr);
    EXPECT_EQ(form()->parent(), nullptr);
    EXPECT_EQ(reader()->parent(), screen().get());
    screen()->showView(kestoria::MailBaseView::LIST_VIEW);
    pump();
    EXPECT_EQ(list(), first);
    EXPECT_EQ(reader()->parent(), nullptr);
    EXPECT_EQ(sent(300, 2), Lines{"0"});
    // A tab chosen while the reader is shown goes back to the list.
    openRow(0);
    folder(3);
    EXPECT_EQ(screen()->currentView(), list());
    EXPECT_EQ(screen()->currentMailType(), 3);
}

// Close only takes the window off the stage: it stays the level-three window and its views go on
// hearing their replies.
TEST_F(MailBaseViewTest, CloseTakesTheWindowOffTheStageOnly) {
    tap(*screen(), "closeBtn");
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->parent(), nullptr);
    push(300, 5, {true, ""});
    EXPECT_EQ(sent(300, 2), Lines{"0"});
}

// A new mail changes nothing in an open window; a destroyed window hears nothing more.
TEST_F(MailBaseViewTest, NeitherANewMailNorADestroyedWindowAsksForTheFolder) {
    push(300, 1, {"a mail"});
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(shown(), Lines{"m"});

    const auto old = screen();
    screen()->showView(kestoria::MailBaseView::LOOK_VIEW);
    app().viewController().setLevelThirdView(std::make_shared<kestoria::MailBaseView>());
    pump();
    clear();
    push(300, 5, {true, ""});
    push(300, 4, {true, ""});
    // Only the new window's list asks.
    EXPECT_EQ(sent(300, 2), Lines{"0"});
    EXPECT_EQ(old->dis(), nullptr);
}

}  // namespace
}  // namespace mailtest
