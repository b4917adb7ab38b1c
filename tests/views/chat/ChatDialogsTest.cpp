/*
 * Tests the dialogs that open from the chat panel: the one behind a name link, the one for typing
 * a name, the blacklist window and the question asked before unblocking. Each test enters the
 * chat, opens the panel and lets lines arrive where it needs name links, then works through taps
 * alone. Results are read from the chat view, which holds the whisper target, the sending and
 * shown channels and the blacklist. Dialogs are children of the chat view while shown and keep
 * their state when hidden, so a hidden one can still be inspected.
 */
#include "views/chat/WhisperView.h"

#include "classes/ViewController.h"
#include "views/chat/BlacklistItemRender.h"
#include "support/Placement.h"
#include "views/chat/ChatTest.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailSendView.h"
#include "views/tip/SimpleAlertTip.h"

using namespace chattest;

namespace {

class ChatDialogsTest : public ChatTest {
protected:
    // Enters, opens the panel and brings a line from each name, so that each has a link.
    void enterWithLinesFrom(const std::vector<std::string>& names) {
        enter();
        openPanel();
        // The arguments begin with the channel id, the sender, the receiver and the text; channel
        // 1 has no receiver.
        for (const auto& name : names) line(1, name, "", "hello", 2);
    }
    // Follows the link in the message list, so a line from that name must be in the channel shown
    // at the time. The dialog belongs to the chat view and is returned by reference.
    kestoria::WhisperView& whisperFor(const std::string& name) {
        ui.followLink(*field("messagelist"), name);
        pump();
        return *chat().whisperView();
    }
    void tapIn(const kestoria::BaseView& dialog, std::string_view child) {
        ui.tap(*of(dialog, child));
        pump();
    }
    // Takes the player's whole route, so it can also be refused: a name already blocked or a full
    // list leaves the blacklist as it was.
    void block(const std::string& name) { tapIn(whisperFor(name), "pingbiBtn"); }
    // The name dialog, opened by the picker's whisper seat.
    kestoria::InputItemScreen& nameDialog() {
        // A dialog already open is returned as it is, since its veil would keep taps from the
        // panel. The picker, too, is opened only when it is not visible yet.
        if (shown(chat().inputItemScreen())) return *chat().inputItemScreen();
        if (!panel("popo_mc")->visible()) tapPanel("currBtn");
        tapPanel("popo_mc/item1");
        return *chat().inputItemScreen();
    }
    [[nodiscard]] std::string currLabel() const { return ui.textOf(*panel("currBtn/labelTxt")); }
    [[nodiscard]] bool shown(const std::shared_ptr<kestoria::BaseView>& dialog) const {
        // Hiding removes a dialog from the chat view without destroying it, so the parent decides
        // and not whether the pointer is set.
        return dialog && dialog->parent() == &chat();
    }
    [[nodiscard]] std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (const auto& cell : chat().blacklistView()->list()->seats()) {
            // The list can have seats without data; those show no name and are left out.
            if (cell->data().isNull()) continue;
            names.push_back(ui.textOf(*ui.get(*cell->skin(), "nameTxt")));
        }
        return names;
    }
    // Works on a hidden window too, which the tests use to see that leaving it disables the
    // button.
    [[nodiscard]] bool unblockEnabled() const { return chat().blacklistView()->okBtn()->enabled(); }
    void pressCell(const std::string& name) {
        for (const auto& cell : chat().blacklistView()->list()->seats()) {
            // Cells are matched by the name in their data, not by the text drawn.
            if (!cell->data().isNull() && cell->data().value()["name"].toString() == name) {
                ui.tap(*cell->skin());
                pump();
                return;
            }
        }
        // FAIL() returns from this helper only, so the calling test records the failure and runs
        // on.
        FAIL() << "no cell " << name;
    }
};

}  // namespace

TEST_F(ChatDialogsTest, WhisperSetsTheTargetAndTheWhisperChannelAndShowsTheNameWhole) {
    const std::string longName = "Abcdefghijklmnopq";  // 17 narrow characters
    enterWithLinesFrom({longName});
    // A whisper between two others, so that the whisper channel has a line to list after the
    // switch.
    line(0, "Mira", "Alder", "psst", 2);
    auto& dialog = whisperFor(longName);
    EXPECT_TRUE(shown(chat().whisperView()));
    // Centred on the stage (strokes and rounding aside).
    EXPECT_NEAR(dialog.x() + dialog.width() / 2, 480, 3);
    EXPECT_NEAR(dialog.y() + dialog.height() / 2, 320, 3);
    tapIn(dialog, "whisperBtn");
    EXPECT_FALSE(shown(chat().whisperView()));
    EXPECT_EQ(chat().whisperTarget(), longName);
    EXPECT_EQ(chat().sendingChannel().id, 0);
    EXPECT_EQ(chat().shownChannel(), 0);
    // All 17 characters appear here, whereas a name typed in the name dialog is cut to a width of
    // 16 for the same button.
    EXPECT_EQ(currLabel(), longName);
    // Frame 2 marks the tab of the channel shown, frame 1 one that is not.
    EXPECT_EQ(frameOf("whisperBtu"), 2);
    EXPECT_EQ(frameOf("serverBtu"), 1);
    EXPECT_FALSE(panel("popo_mc")->visible());
    // The "hello" from channel 1 is absent: the list holds the lines of the shown channel only.
    EXPECT_EQ(listText(), "[W][Mira] whispers to [Alder]:psst");
    say("a secret");
    // A sent message is the channel id, the target and the text, in that order.
    EXPECT_EQ(sent(), "[0, \"" + longName + "\", \"a secret\"]");

    // Any pick in the picker empties the target again.
    tapPanel("currBtn");
    tapPanel("popo_mc/item2");
    EXPECT_EQ(chat().whisperTarget(), "");
    say("public");
    // Channel 1 is sent with an empty target, so the earlier name does not travel with a public
    // message.
    EXPECT_EQ(sent(), "[1, \"\", \"public\"]");
}

TEST_F(ChatDialogsTest, EmailOpensTheComposeFormAddressedToTheName) {
    enterWithLinesFrom({"Mira"});
    tapIn(whisperFor("Mira"), "eMailBtn");
    EXPECT_FALSE(shown(chat().whisperView()));
    // The mail window opens through the view controller and not inside the chat view, so it is
    // looked up there.
    auto* mail = dynamic_cast<kestoria::MailBaseView*>(app().viewController().levelThirdView().get());
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->currentView(), mail->mailSendView());
    EXPECT_EQ(ui.textOf(*ui.get(*mail->mailSendView()->dis(), "toPlayer")), "Mira");
    // The chat's own state is untouched.
    EXPECT_EQ(chat().sendingChannel().id, 1);
    EXPECT_EQ(chat().whisperTarget(), "");
}

TEST_F(ChatDialogsTest, ABlockedNameIsRefusedByEveryChoiceAndItsLinesAreDropped) {
    enterWithLinesFrom({"Mira", "Bryn"});
    block("Mira");
    EXPECT_EQ(chat().blacklist(), Lines{"Mira"});
    EXPECT_FALSE(shown(chat().whisperView()));
    EXPECT_FALSE(shown(chat().blacklistView()));  // refreshed, not shown
    // The list was filled while its window stayed hidden, so it is already right when the window
    // first opens.
    EXPECT_EQ(rows(), Lines{"Mira"});

    // Blocking leaves the earlier "hello" in the message list, and so Mira's link can still be
    // followed in each round.
    for (const char* choice : {"pingbiBtn", "whisperBtn", "eMailBtn"}) {
        // Empties the third level first, so that the check below shows that this choice opened no
        // mail window.
        app().viewController().setLevelThirdView(nullptr);
        tapIn(whisperFor("Mira"), choice);
        EXPECT_EQ(box(), "This player is on your blacklist.") << choice;
        EXPECT_FALSE(shown(chat().whisperView())) << choice;
        EXPECT_EQ(chat().blacklist(), Lines{"Mira"}) << choice;
        EXPECT_EQ(chat().whisperTarget(), "") << choice;
        EXPECT_EQ(app().viewController().levelThirdView(), nullptr) << choice;
        // Waits until the notice has gone, so that the next round reads its own box and not this
        // one.
        advance(kestoria::SimpleAlertTip::DELAY_MS);
    }

    // A blocked sender's line is neither shown nor stored, and unblocking does not bring it back.
    const auto before = chat().chatLines().size();
    line(1, "Mira", "", "blocked words", 2);
    EXPECT_EQ(chat().chatLines().size(), before);
    EXPECT_EQ(listText().find("blocked words"), std::string::npos);
    tapPanel("blacklistBtn");
    pressCell("Mira");
    // The window's button only asks; the name leaves the blacklist with delBtn in the question
    // that follows.
    tapIn(*chat().blacklistView(), "okBtn");
    tapIn(*chat().confirmView(), "delBtn");
    EXPECT_TRUE(chat().blacklist().empty());
    EXPECT_EQ(chat().chatLines().size(), before);
}

TEST_F(ChatDialogsTest, TheTwentyFirstNameIsRefusedAndTheDialogStays) {
    enterWithLinesFrom({});
    // Each name's line arrives just before block() follows its link.
    for (int i = 1; i <= 20; ++i) {
        line(1, "P" + std::to_string(i), "", "hello", 2);
        block("P" + std::to_string(i));
    }
    ASSERT_EQ(chat().blacklist().size(), 20u);
    line(1, "P21", "", "hello", 2);
    block("P21");
    EXPECT_EQ(box(), "Your blacklist is full: it holds at most 20 names.");
    // With a full list the dialog stays open, unlike the refusal of a name already blocked, which
    // closes it.
    EXPECT_TRUE(shown(chat().whisperView()));
    EXPECT_EQ(chat().blacklist().size(), 20u);
    // The oldest or newest name is not pushed out to make room: the list is unchanged.
    EXPECT_EQ(chat().blacklist().back(), "P20");
}

TEST_F(ChatDialogsTest, TheNameDialogWhispersToATypedNameCutForTheButton) {
    enter();
    openPanel();
    auto& dialog = nameDialog();
    EXPECT_TRUE(shown(chat().inputItemScreen()));
    EXPECT_TRUE(panel("popo_mc")->visible());  // the picker stays open beneath
    EXPECT_EQ(ui.textOf(*of(dialog, "des_txt")), "Please input the player's name:");
    EXPECT_EQ(of<platform::TextField>(dialog, "input_txt")->maxChars(), 50);

    // The veil beneath keeps the taps from the panel.
    EXPECT_THROW(ui.tap(*panel("enterBtn")), std::runtime_error);
    // An empty name does nothing.
    tapIn(dialog, "okBtn");
    EXPECT_TRUE(shown(chat().inputItemScreen()));

    // A Latin letter counts 1 and a Chinese character 2. "Ab" and seven characters make 2 + 14 =
    // 16, so the eighth is dropped from the button. Here shown is the text expected on the button,
    // while the target stays the full name.
    const struct {
        std::string name;
        std::string shown;
    } names[] = {
        {"Abcdefghijklmnop", "Abcdefghijklmnop"},   // width 16: whole
        {"Abcdefghijklmnopq", "Abcdefghijklmnop"},  // width 17: the first 16
        {"中文名字很长的人", "中文名字很长的人"},   // width 16
        {"中文名字很长的人啊", "中文名字很长的人"}, // width 18
        {"Ab中文名字很长的人", "Ab中文名字很长的"}, // width 18: the shortest beginning reaching 16
    };
    for (const auto& n : names) {
        auto& d = nameDialog();
        const auto input = of<platform::TextField>(d, "input_txt");
        // The field keeps what was typed in the round before, so it is emptied before typing.
        input->setText("");
        input->typeText(n.name);
        tapIn(d, "okBtn");
        EXPECT_FALSE(shown(chat().inputItemScreen())) << n.name;
        EXPECT_EQ(chat().whisperTarget(), n.name);
        EXPECT_EQ(currLabel(), n.shown);
        const auto button = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel("currBtn"));
        const auto label = ui.get<platform::TextField>(*button, "labelTxt");
        // Both boxes are in stage coordinates; the text as drawn must lie inside the button's
        // background, not just be short enough by count.
        EXPECT_TRUE(testsupport::within(testsupport::drawnText(*label), button->getChildAt(0)->getBounds(*stage))) << n.name;
        EXPECT_EQ(chat().sendingChannel().id, 0);
        EXPECT_EQ(chat().shownChannel(), 0);
        EXPECT_FALSE(panel("popo_mc")->visible());
    }
    // What was typed is there at the next opening.
    EXPECT_EQ(of<platform::TextField>(nameDialog(), "input_txt")->text(), "Ab中文名字很长的人");
}

TEST_F(ChatDialogsTest, CancellingTheNameDialogKeepsTheChannelWithAnEmptyTarget) {
    enterWithLinesFrom({"Mira"});
    // Sets a target first, so that the empty one after cancelling is a change and not just the
    // starting state.
    tapIn(whisperFor("Mira"), "whisperBtn");
    ASSERT_EQ(chat().whisperTarget(), "Mira");
    auto& dialog = nameDialog();
    tapIn(dialog, "noBtn");
    EXPECT_FALSE(shown(chat().inputItemScreen()));
    EXPECT_FALSE(panel("popo_mc")->visible());
    // Cancelling leaves the player on the whisper channel with nobody to whisper to.
    EXPECT_EQ(chat().sendingChannel().id, 0);
    EXPECT_EQ(chat().whisperTarget(), "");

    // A blocked name typed there is refused.
    tapPanel("serverBtu");
    block("Mira");
    auto& again = nameDialog();
    of<platform::TextField>(again, "input_txt")->typeText("Mira");
    tapIn(again, "okBtn");
    EXPECT_EQ(box(), "This player is on your blacklist.");
    // A refused name closes the dialog, while an empty one keeps it open.
    EXPECT_FALSE(shown(chat().inputItemScreen()));
    EXPECT_EQ(chat().whisperTarget(), "");
}

TEST_F(ChatDialogsTest, UnblockingAsksFirstAndReturnsToTheWindow) {
    enterWithLinesFrom({"Mira", "Bryn", "Cato"});
    for (const char* name : {"Mira", "Bryn", "Cato"}) block(name);
    tapPanel("currBtn");
    tapPanel("popo_mc/item3");  // the guild channel, which unblocking leaves alone
    tapPanel("blacklistBtn");
    auto window = chat().blacklistView();
    EXPECT_TRUE(shown(window));
    // The rows stand in the order in which the names were blocked.
    EXPECT_EQ(rows(), (Lines{"Mira", "Bryn", "Cato"}));
    EXPECT_FALSE(unblockEnabled());
    tapIn(*window, "okBtn");  // nothing picked: nothing happens
    EXPECT_TRUE(shown(window));

    pressCell("Bryn");
    EXPECT_TRUE(unblockEnabled());
    EXPECT_EQ(window->picked(), "Bryn");
    tapIn(*window, "okBtn");
    // The window makes way for the question and comes back after either answer.
    EXPECT_FALSE(shown(window));
    EXPECT_FALSE(unblockEnabled());
    ASSERT_TRUE(shown(chat().confirmView()));
    EXPECT_EQ(ui.textOf(*of(*chat().confirmView(), "messageTxt")), "Remove Bryn from your blacklist?");
    tapIn(*chat().confirmView(), "cancelBtn");
    EXPECT_FALSE(shown(chat().confirmView()));
    EXPECT_TRUE(shown(window));
    EXPECT_EQ(rows(), (Lines{"Mira", "Bryn", "Cato"}));
    // Cancelling keeps all names but drops the pick, which is why Bryn has to be pressed again
    // below.
    EXPECT_EQ(window->picked(), "");

    pressCell("Bryn");
    tapIn(*window, "okBtn");
    tapIn(*chat().confirmView(), "delBtn");
    EXPECT_EQ(chat().blacklist(), (Lines{"Mira", "Cato"}));
    EXPECT_TRUE(shown(window));
    EXPECT_EQ(rows(), (Lines{"Mira", "Cato"}));

    // Close and back disable unblock and drop the pick.
    for (const char* leave : {"backBtn", "closeBtn"}) {
        pressCell("Cato");
        tapIn(*window, leave);
        EXPECT_FALSE(shown(window)) << leave;
        EXPECT_FALSE(unblockEnabled()) << leave;
        EXPECT_EQ(window->picked(), "") << leave;
        tapPanel("blacklistBtn");
    }
    // Channel 2 is the guild channel picked before the window was opened.
    EXPECT_EQ(chat().sendingChannel().id, 2);
    EXPECT_EQ(chat().whisperTarget(), "");
}

TEST_F(ChatDialogsTest, ACellLightsUnderThePointerAndStaysLitWhilePicked) {
    enterWithLinesFrom({"Mira", "Bryn"});
    block("Mira");
    block("Bryn");
    tapPanel("blacklistBtn");
    const auto& cells = chat().blacklistView()->list()->seats();
    // Must stop the test here when it fails, as cells[0] and cells[1] are read next.
    ASSERT_GE(cells.size(), 2u);
    auto* mira = dynamic_cast<kestoria::BlacklistItemRender*>(cells[0].get());
    auto* bryn = dynamic_cast<kestoria::BlacklistItemRender*>(cells[1].get());
    ASSERT_TRUE(mira && bryn);
    // The pointer is moved over the button inside the cell, the part whose frame shows the light:
    // 2 is lit, 1 is not.
    const auto buttonOf = [this](kestoria::BlacklistItemRender& cell) { return ui.get(*cell.skin(), "iconSeat"); };
    ui.hover(*buttonOf(*mira));
    EXPECT_EQ(mira->buttonFrame(), 2);
    ui.hover(*buttonOf(*bryn));
    // Moving on to the other cell puts this one out, since nothing is picked yet.
    EXPECT_EQ(mira->buttonFrame(), 1);
    pressCell("Mira");
    EXPECT_EQ(mira->buttonFrame(), 2);
    ui.hover(*buttonOf(*bryn));
    EXPECT_EQ(mira->buttonFrame(), 2);  // the picked cell ignores the pointer
    pressCell("Bryn");
    // Only one cell is picked at a time: picking Bryn releases Mira, and her light goes out.
    EXPECT_EQ(mira->buttonFrame(), 1);
    EXPECT_EQ(bryn->buttonFrame(), 2);
}
