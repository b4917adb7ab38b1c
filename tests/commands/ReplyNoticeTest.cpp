/*
 * Checks the two ways a notice reaches the player, on a screen with a real root container. An
 * alert stays until its close button is tapped, which runs the callback given with it; a box text
 * appears in a toast that goes away by itself. Both also leave a line in the timeline, which is
 * compared next to the text on screen.
 */
#include "commands/ReplyNotice.h"

#include "classes/ViewController.h"
#include "support/ScreenTest.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <gtest/gtest.h>

using kestoria::AlertController;
using kestoria::ReplyNotice;
using platform::Value;

namespace {

class ReplyNoticeTest : public testsupport::ScreenTest {
protected:
    ReplyNoticeTest() { (void)views(); }

    [[nodiscard]] std::string alertText() { return ui.textOf(*AlertController::Instance()->messageField()); }
};

}  // namespace

TEST_F(ReplyNoticeTest, AServerTextShowsInTheAlertWhoseCloseRunsTheCallback) {
    deliver(999, 999, Value::array({"Maintenance at noon"}));
    EXPECT_EQ(timeline(), (Lines{"alert: Maintenance at noon"}));
    clear();
    const auto& alert = AlertController::Instance();
    ASSERT_EQ(alert->parent(), root->getChildAt(4).get());
    EXPECT_EQ(alertText(), "Maintenance at noon");
    ASSERT_TRUE(alert->closeButton());
    EXPECT_EQ(alert->closeButton()->label(), "Close");
    ui.tap(*alert->closeButton()->skin());
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_EQ(timeline(), (Lines{"send 200/23"}));
}

TEST_F(ReplyNoticeTest, ABoxTextShowsInTheToastAndEveryNoticeIsStillRecorded) {
    ReplyNotice::box("Not enough silver");
    const auto& toast = kestoria::SimpleAlertTip::getInstance();
    ASSERT_EQ(toast.board()->parent(), root.get());
    EXPECT_EQ(ui.textOf(*toast.board()->getChildByName("tipsTxt")), "Not enough silver");
    ReplyNotice::box("");  // shows nothing, and is recorded as it came
    ReplyNotice::alert("Refused");
    EXPECT_EQ(timeline(), (Lines{"box: Not enough silver", "box: ", "alert: Refused"}));
    EXPECT_EQ(alertText(), "Refused");
    // After these 2000 ms the toast must have left the root without a tap.
    advance(2000);
    EXPECT_EQ(toast.board()->parent(), nullptr);
}

// A server text shows cut to its first 2,000 characters in the alert and in the box alike.
TEST_F(ReplyNoticeTest, AServerTextLongerThanAnyNoticeIsCut) {
    // The text is 2,000 characters but 2,001 bytes long, so a cut that counted bytes would split
    // the last character. The timeline is expected to hold the shortened text too, not the 101,999
    // characters that were delivered.
    const std::string kept = std::string(1999, 'n') + "\xC3\xA9";  // 2,000 characters, the last of two bytes
    deliver(999, 999, Value::array({kept + std::string(100000, 'x')}));
    EXPECT_EQ(alertText(), kept);
    EXPECT_EQ(timeline(), (Lines{"alert: " + kept}));
    ReplyNotice::box(std::string(5000, 'b'));
    EXPECT_EQ(ui.textOf(*kestoria::SimpleAlertTip::getInstance().board()->getChildByName("tipsTxt")), std::string(2000, 'b'));
}
