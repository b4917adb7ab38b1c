/*
 * Follows a floating text through its whole run: placed by its middle, rising while it fades in,
 * resting, then fading out and leaving the stage. The shared instance restarts its single board on
 * every showMSG, while the static showMsg makes a separate board per call.
 */
#include "views/tip/SimpleTxtTip.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

using kestoria::SimpleTxtTip;

namespace {

class SimpleTxtTipTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(SimpleTxtTipTest, ATextRisesFromItsMiddleOnThePointFadingInThenFadesOutAndGoes) {
    auto& tip = SimpleTxtTip::getInstance();
    tip.showMSG("+ 120", 500, 300);
    const auto& board = tip.board();
    const auto& field = *tip.field();
    ASSERT_EQ(board->parent(), root.get());
    EXPECT_EQ(board->x(), 500 - field.textWidth() / 2);
    EXPECT_EQ(board->y(), 300 - field.textHeight() / 2);
    EXPECT_EQ(board->alpha(), 0);
    EXPECT_EQ(field.getTextFormat(0, 1).color, 0xFF0000u);
    EXPECT_EQ(field.getTextFormat(0, 1).size, 24);
    EXPECT_FALSE(field.selectable());
    EXPECT_FALSE(field.mouseEnabled());

    advance(250);
    const double x = board->x();
    // With a text 30 high the rise starts at 285 and covers 35 pixels, so more than 17.5 must
    // remain here.
    EXPECT_GT(board->y() - 250, (300 - field.textHeight() / 2 - 250) / 2);  // ease-in: slow at first
    advance(300);
    EXPECT_EQ(board->y(), 250);
    EXPECT_EQ(board->x(), x);
    EXPECT_NEAR(board->alpha(), 1, 0.01);  // the fade-out has just begun
    // This reaches 2450 ms with the board still on the stage; it is gone by 2650.
    advance(1900);
    EXPECT_EQ(board->parent(), root.get());
    advance(200);
    EXPECT_EQ(board->parent(), nullptr);
}

TEST_F(SimpleTxtTipTest, TheSharedTipRestartsWhileEachShowMsgFloatsItsOwn) {
    const int layers = root->numChildren();  // the view controller's
    auto& tip = SimpleTxtTip::getInstance();
    tip.showMSG("one", 200, 200);
    advance(2000);
    tip.showMSG("two", 600, 400, nullptr, {}, 0, 0x00FF00);
    EXPECT_EQ(tip.board()->alpha(), 0);
    EXPECT_EQ(tip.field()->getTextFormat(0, 1).color, 0x00FF00u);
    // The clock is now 4400 ms past the first showing, long after that run would have removed the
    // board.
    advance(2400);
    EXPECT_EQ(tip.board()->parent(), root.get());  // the first run's fade-out was stopped

    const auto a = SimpleTxtTip::showMsg("- 5", 30, 10);
    const auto b = SimpleTxtTip::showMsg("+ 5", 30, 10);
    EXPECT_NE(a->board(), b->board());
    EXPECT_EQ(a->board()->parent(), root.get());
    EXPECT_EQ(b->board()->parent(), root.get());
    SimpleTxtTip::showMsg("");
    tip.showMSG("");
    EXPECT_EQ(root->numChildren(), layers + 3);  // the shared tip, a and b
}
