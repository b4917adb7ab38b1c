/*
 * Shows the shared red toast on a test stage and moves a clock by hand to check where the box
 * stands, how long it stays and what takes it off early. The fixture keeps a reference to the one
 * instance, so its showMSG and the static showMsg act on the same box. A showing therefore affects
 * the next one in the same test, and several tests depend on that.
 */
#include "views/tip/SimpleAlertTip.h"

#include "platform/display/Sprite.h"
#include "platform/geom/Rectangle.h"
#include "platform/text/NativeTextEntry.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

using kestoria::SimpleAlertTip;

namespace {

class SimpleAlertTipTest : public testsupport::ScreenTest {
protected:
    // Only the root counts as a parent here, so a toast placed in a panel reads as not shown.
    [[nodiscard]] bool shown() const { return toast.board()->parent() == root.get(); }
    [[nodiscard]] std::string text() { return ui.textOf(*toast.board()->getChildByName("tipsTxt")); }

    SimpleAlertTip& toast = SimpleAlertTip::getInstance();
};

}  // namespace

TEST_F(SimpleAlertTipTest, ARedBoxCentredOnTheStageAboveTheLayersFor2000Ms) {
    toast.showMSG("Not enough food");
    ASSERT_TRUE(shown());
    const auto& board = *toast.board();
    EXPECT_EQ(board.x(), (960 - board.width()) / 2);
    EXPECT_EQ(board.y(), (640 - board.height()) / 2);
    EXPECT_EQ(text(), "Not enough food");
    const auto field = std::dynamic_pointer_cast<platform::TextField>(board.getChildByName("tipsTxt"));
    EXPECT_EQ(field->getTextFormat(0, 1).color, 0xFF0000u);
    advance(1999);
    EXPECT_TRUE(shown());
    advance(1);
    EXPECT_FALSE(shown());
}

TEST_F(SimpleAlertTipTest, ANewTextDoesNotLengthenTheToast) {
    SimpleAlertTip::showMsg("first");
    // The end counts from the first text: the second arrives at 1500 ms, the toast is still up at
    // 1999 and goes at 2000.
    advance(1500);
    SimpleAlertTip::showMsg("second");
    EXPECT_EQ(text(), "second");
    EXPECT_EQ(toast.board()->x(), (960 - toast.board()->width()) / 2);
    advance(499);
    EXPECT_TRUE(shown());
    advance(1);
    EXPECT_FALSE(shown());
    // The next text starts a timer of its own.
    toast.showMSG("third");
    advance(1999);
    EXPECT_TRUE(shown());
}

TEST_F(SimpleAlertTipTest, AnEmptyTextShowsNothingAndLeavesAShownToastAlone) {
    toast.showMSG("");
    EXPECT_FALSE(shown());
    toast.showMSG("shown");
    advance(1000);
    // An empty text halfway through neither replaces the words nor restarts the time, so the toast
    // still ends at 2000 ms.
    toast.showMSG("");
    EXPECT_EQ(text(), "shown");
    advance(1000);
    EXPECT_FALSE(shown());
}

TEST_F(SimpleAlertTipTest, TheCloseButtonClosesAtOnce) {
    toast.showMSG("tap me");
    ui.tap(*toast.board()->getChildByName("closeBtn"));
    EXPECT_FALSE(shown());
    toast.showMSG("again");
    advance(1999);
    EXPECT_TRUE(shown());
    advance(1);
    EXPECT_FALSE(shown());
}

TEST_F(SimpleAlertTipTest, AGivenParentHoldsTheBox) {
    const auto panel = std::make_shared<platform::Sprite>();
    root->addChild(panel);
    // The given 400 by 300 replaces the 960 by 640 stage in the centring; the panel has nothing
    // drawn in it that could supply a size.
    toast.showMSG("inside", 400, 300, panel);
    EXPECT_EQ(toast.board()->parent(), panel.get());
    EXPECT_EQ(toast.board()->x(), (400 - toast.board()->width()) / 2);
}

// Native entries lie over the whole stage: a form's tip stands above its entries, else below
// them where the top has no room, and centred again once they are gone.
TEST_F(SimpleAlertTipTest, ATipStandsClearOfTheNativeEntriesOverTheStage) {
    const struct {
        const char* form;
        platform::Rectangle entries;  // the two entries' viewports, one above the other
        bool above;
    } cases[] = {
        {"entries in the middle", {400, 280, 240, 90}, true},
        {"entries from the top", {400, 4, 240, 316}, false},
    };
    // In the first case the entries span y 280 to 370, which leaves room above. In the second they
    // span 4 to 320, and the 4 pixels above cannot hold the box, so it goes below 320.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        platform::NativeTextEntry account;
        platform::NativeTextEntry password;
        account.setViewPort({c.entries.x, c.entries.y, c.entries.width, 34});
        password.setViewPort({c.entries.x, c.entries.bottom() - 34, c.entries.width, 34});
        account.attach();
        password.attach();
        toast.showMSG("Wrong password");
        const auto& board = *toast.board();
        if (c.above) {
            EXPECT_EQ(board.y() + board.height() + SimpleAlertTip::ENTRY_GAP, c.entries.y);
        } else {
            EXPECT_EQ(board.y(), c.entries.bottom() + SimpleAlertTip::ENTRY_GAP);
        }
        // Both entries must go before the next case, or they would still push its tip aside; the
        // 2000 ms then let this toast run out.
        account.dispose();
        password.dispose();
        advance(2000);
    }
    toast.showMSG("Saved");
    EXPECT_EQ(toast.board()->y(), (640 - toast.board()->height()) / 2);
}
