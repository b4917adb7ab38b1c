/*
 * Shows the view controller's shared mask, moves simulated time on and checks when it leaves the
 * root, by ticks or by hide(). The ticker's handler count proves that the mask also unregisters
 * itself.
 */
#include "views/mask/GameMask.h"

#include "classes/ViewController.h"
#include "support/ScreenTest.h"
#include "utils/TimerController.h"

#include <gtest/gtest.h>

namespace {

class GameMaskTest : public testsupport::ScreenTest {
protected:
    [[nodiscard]] bool shown() const { return mask->parent() == root.get(); }

    std::shared_ptr<kestoria::GameMask> mask = views().gameMask();
};

}  // namespace

TEST_F(GameMaskTest, BlocksTapsOnItsSheetUntilTheSixthTickAfterTheLastShow) {
    // The ticker runs from the app's start; its ticks fall on whole seconds.
    auto& ticker = kestoria::TimerController::getInstance();
    const auto handlers = ticker.handlerCount();
    mask->show();
    EXPECT_EQ(ticker.handlerCount(), handlers + 1);
    EXPECT_TRUE(mask->contains(ui.stage()->targetAt({900, 600})));
    // The first show alone would end at 6000. Showing again at 3000 moves the end to 9000, so 3000
    // + 5999 falls one millisecond short.
    advance(3000);
    mask->show();
    advance(5999);
    EXPECT_TRUE(shown());
    advance(1);
    EXPECT_FALSE(shown());
    EXPECT_EQ(ticker.handlerCount(), handlers);
}

TEST_F(GameMaskTest, HideTakesItOffAtOnce) {
    mask->show();
    mask->hide();
    EXPECT_FALSE(shown());
    advance(10000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(mask->dis()->className(), "GameMaskMc");
}
