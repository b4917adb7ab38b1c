/*
 * Checks the message box that the whole game shares: which buttons it shows, where it stands and
 * what a tap on each button sets off. Every test shows an alert, taps a button through the
 * simulated screen and then compares two records, the callbacks in `calls` and the game events in
 * timeline(). Since there is one instance, a later alert takes over from an earlier one, and its
 * buttons must be fetched again after each show.
 */
#include "views/AlertController.h"

#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using kestoria::AlertController;
using kestoria::TextButton;

namespace {

class AlertControllerTest : public testsupport::ScreenTest {
protected:
    // views() is called for its effect alone; clear() then empties the record, so each test starts
    // with no events.
    AlertControllerTest() {
        (void)views();
        clear();
    }
    // The buttons shown, as "kind:label".
    static std::vector<std::string> buttons() {
        // A button that is not shown comes back as null and is left out of the list.
        const auto& alert = AlertController::Instance();
        std::vector<std::string> out;
        if (auto* b = alert->okButton()) out.push_back("ok:" + b->label());
        if (auto* b = alert->noButton()) out.push_back("no:" + b->label());
        if (auto* b = alert->closeButton()) out.push_back("close:" + b->label());
        return out;
    }
    // A failed ASSERT returns from this helper only, so the test itself goes on after a missing
    // button.
    void tap(TextButton* button) {
        ASSERT_TRUE(button);
        ui.tap(*button->skin());
    }

    // Written by the callbacks, which capture the fixture, so their order can be checked.
    std::vector<std::string> calls;
};

using Buttons = std::vector<std::string>;

}  // namespace

TEST_F(AlertControllerTest, TheFlagsChooseTheButtonsByExactValue) {
    // The flags are compared as a whole, not bit by bit: two exact pairs give two buttons, OK
    // alone gives a close button labelled OK, and every other row, even YES, NO and OK together,
    // falls back to a plain Close.
    const struct {
        std::uint32_t flags;
        Buttons shown;
    } cases[] = {
        {AlertController::YES | AlertController::NO, {"ok:Yes", "no:No"}},
        {AlertController::OK | AlertController::CANCEL, {"ok:OK", "no:CANCEL"}},
        {AlertController::OK, {"close:OK"}},
        {AlertController::CANCEL, {"close:Close"}},
        {AlertController::COLSED, {"close:Close"}},
        {AlertController::YES, {"close:Close"}},
        {AlertController::NO, {"close:Close"}},
        {AlertController::YES | AlertController::NO | AlertController::OK, {"close:Close"}},
    };
    for (const auto& c : cases) {
        // No alert is closed between rows, so each row also shows that the buttons of the one
        // before are gone.
        AlertController::show("text", "", c.flags);
        EXPECT_EQ(buttons(), c.shown) << c.flags;
    }
    AlertController::show("default");
    EXPECT_EQ(buttons(), (Buttons{"close:Close"}));
}

TEST_F(AlertControllerTest, ShowsTheMessageOnTopOfTheAlertLayer) {
    const auto alert = AlertController::show("<b>Not enough gold</b>", "title", AlertController::OK);
    EXPECT_EQ(alert, AlertController::Instance());
    // The fifth child of the root is the layer for alerts.
    EXPECT_EQ(alert->parent(), root->getChildAt(4).get());
    EXPECT_EQ(alert->x(), 0);
    // The tags are read as markup and don't appear in the text.
    EXPECT_EQ(ui.textOf(*alert->messageField()), "Not enough gold");
    EXPECT_FALSE(alert->messageField()->selectable());
    EXPECT_EQ(alert->dis()->className(), "AlertSkin");
}

TEST_F(AlertControllerTest, OkRaisesTheEventBeforeItsCallbackAndTheOthersRaiseNothing) {
    // The first callback notes how many events have been raised when it runs. "ok after 1"
    // therefore proves that the event came first; the other order would give "ok after 0".
    AlertController::show("Spend 5 rubies?", "", AlertController::OK | AlertController::CANCEL,
                          [this] { calls.push_back("ok after " + std::to_string(timeline().size())); }, "",
                          [this] { calls.push_back("no"); });
    tap(AlertController::Instance()->okButton());
    EXPECT_EQ(timeline(), (Lines{"EVENT_SMELT_CD_CLEAR"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"ok after 1"}));
    // The tap has also taken the alert off the screen.
    EXPECT_EQ(AlertController::Instance()->parent(), nullptr);

    clear();
    calls.clear();
    AlertController::show("Sure?", "", AlertController::YES | AlertController::NO,
                          [this] { calls.push_back("ok"); }, "", [this] { calls.push_back("no"); });
    tap(AlertController::Instance()->noButton());
    // With a single button, the callback in the ok position runs when Close is tapped.
    AlertController::show("Server says no", "", AlertController::COLSED, [this] { calls.push_back("closed"); });
    tap(AlertController::Instance()->closeButton());
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "closed"}));
    EXPECT_EQ(timeline(), Lines{});
    // A tap on the alert elsewhere does nothing.
    AlertController::show("again");
    ui.tapAt({100, 100});
    // Still on its layer, so only the buttons close it.
    EXPECT_EQ(AlertController::Instance()->parent(), root->getChildAt(4).get());
}

TEST_F(AlertControllerTest, ANewAlertReplacesTheOneUpAndItsCallbacksNeverRun) {
    AlertController::show("Spend 5 rubies?", "", AlertController::OK | AlertController::CANCEL,
                          [this] { calls.push_back("confirmation ok"); }, "",
                          [this] { calls.push_back("confirmation no"); });
    // Goes through the same instance while the confirmation is still up.
    kestoria::ViewController::showAlert1("Server failure");
    EXPECT_EQ(buttons(), (Buttons{"close:Close"}));
    EXPECT_EQ(ui.textOf(*AlertController::Instance()->messageField()), "Server failure");
    tap(AlertController::Instance()->closeButton());
    // Close must not run either callback of the replaced question, or a server message could
    // confirm a purchase.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timeline(), Lines{});
}

TEST_F(AlertControllerTest, ShowAlertOneClosesWithItsCallback) {
    kestoria::ViewController::showAlert1("Maintenance", [this] { calls.push_back("closed"); });
    tap(AlertController::Instance()->closeButton());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    kestoria::ViewController::showAlert2("No callback");
    tap(AlertController::Instance()->closeButton());
    // Still one call: the callback of the alert before was not carried over.
    EXPECT_EQ(calls.size(), 1u);
}
