/*
 * Drives the pop-up controller and checks the state its calls share: the current window, the back
 * stack and the children of the pop-up layer. Opening a tracked window over another destroys the
 * earlier one and stacks its class name and parent. Going back makes a new window from that name,
 * so the classes have to be registered first. The fixture keeps its own pointers to the windows,
 * which lets a test read their destroyed count after the controller has let go of them.
 */
#include "classes/PopWiewController.h"

#include "classes/ViewController.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "support/ProbeView.h"
#include "support/ScreenTest.h"
#include "views/base/BaseView.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::BaseView;
using kestoria::PopWiewController;

namespace {

// Windows of 200 x 100, made by name when the stack goes back.
class Window : public testsupport::ProbeView {
public:
    Window() : ProbeView(200, 100) {}
};
// Two types rather than two objects of one, because a window is found again by its class name
// alone.
class WindowA : public Window {};
class WindowB : public Window {};

class PopWiewControllerTest : public testsupport::ScreenTest {
protected:
    PopWiewControllerTest() {
        // The names under which the back stack records the two classes; without them a replaced
        // window could not be made again.
        platform::ClassRegistry::registerClass<WindowA>("test.WindowA");
        platform::ClassRegistry::registerClass<WindowB>("test.WindowB");
        (void)views();
    }

    PopWiewController& pop = PopWiewController::Instance();
    std::shared_ptr<WindowA> a = std::make_shared<WindowA>();
    std::shared_ptr<WindowB> b = std::make_shared<WindowB>();
};

}  // namespace

TEST_F(PopWiewControllerTest, ATrackedWindowReplacesTheCurrentOneAndGoingBackMakesItAnew) {
    const auto panel = std::make_shared<platform::Sprite>();
    root->addChild(panel);
    PopWiewController::PopViewLeftToCenter(a, panel);
    EXPECT_EQ(a->parent(), panel.get());
    // The position fits a window of 200 x 100 centred in 960 x 640: (960 - 200) / 2 = 380 and (640
    // - 100) / 2 = 270.
    EXPECT_EQ(a->x(), 380);
    EXPECT_EQ(a->y(), 270);

    PopWiewController::PopViewLeftToCenter(b);
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(pop.currView(), b);
    EXPECT_EQ(b->parent(), pop.root().get());
    ASSERT_EQ(pop.backStack().size(), 1u);
    EXPECT_EQ(pop.backStack()[0].viewClassName, "test.WindowA");
    // The stack holds its parent weakly, so an entry does not keep a panel alive.
    EXPECT_EQ(pop.backStack()[0].parent.lock(), panel);

    PopWiewController::PopPreviousViewLeftToCenter();
    EXPECT_EQ(b->destroyed, 1);
    const auto again = std::dynamic_pointer_cast<WindowA>(pop.currView());
    ASSERT_TRUE(again);
    // The fixture still owns the destroyed window, so its address cannot be reused and a different
    // pointer proves a new object.
    EXPECT_NE(again, a);
    EXPECT_EQ(again->parent(), panel.get());
    EXPECT_EQ(again->x(), 380);
    EXPECT_TRUE(pop.backStack().empty());

    PopWiewController::PopPreviousViewLeftToCenter();  // nothing to go back to: closes
    EXPECT_EQ(again->destroyed, 1);
    EXPECT_EQ(pop.currView(), nullptr);
}

TEST_F(PopWiewControllerTest, WithoutTheRememberFlagTheCurrentWindowStays) {
    PopWiewController::PopViewLeftToCenter(a);
    // With false as the third argument the new window is shown but does not become the current
    // one, so nothing is replaced or stacked.
    PopWiewController::PopViewLeftToCenter(b, nullptr, false);
    EXPECT_EQ(pop.currView(), a);
    EXPECT_EQ(a->destroyed, 0);
    EXPECT_EQ(a->parent(), pop.root().get());
    EXPECT_EQ(b->parent(), pop.root().get());
    EXPECT_TRUE(pop.backStack().empty());
}

TEST_F(PopWiewControllerTest, ClosingAllLeavesTheUntrackedWindows) {
    const auto first = std::make_shared<WindowB>();
    PopWiewController::PopViewLeftToCenter(first);
    PopWiewController::PopViewLeftToCenter(a);
    // PopView shows a window without tracking it. At this point the stack holds the first window's
    // class and a is current; closing all clears both and passes b by.
    PopWiewController::PopView(b);
    PopWiewController::RemovAllWin();
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(pop.currView(), nullptr);
    EXPECT_TRUE(pop.backStack().empty());
    EXPECT_EQ(b->destroyed, 0);
    EXPECT_EQ(b->parent(), pop.root().get());
    // Null is accepted by both calls and leaves no current window.
    PopWiewController::PopView(nullptr);
    PopWiewController::PopViewLeftToCenter(nullptr);
    EXPECT_EQ(pop.currView(), nullptr);
}

TEST_F(PopWiewControllerTest, GoingBackToAParentThatLeftTheScreenOpensInThePopUpLayer) {
    const auto panel = std::make_shared<platform::Sprite>();
    root->addChild(panel);
    PopWiewController::PopViewLeftToCenter(a, panel);
    PopWiewController::PopViewLeftToCenter(b);
    // The local pointer keeps the panel alive, so the stacked parent can still be locked; being
    // off the screen is what sends the window to the pop-up layer.
    root->removeChild(panel.get());
    PopWiewController::PopPreviousViewLeftToCenter();
    ASSERT_TRUE(pop.currView());
    EXPECT_EQ(pop.currView()->parent(), pop.root().get());
}

TEST_F(PopWiewControllerTest, ShowingTheCurrentWindowAgainPutsItBackOnTop) {
    PopWiewController::PopViewLeftToCenter(a);
    PopWiewController::PopView(b);
    PopWiewController::PopViewLeftToCenter(a);
    EXPECT_EQ(a->destroyed, 0);
    EXPECT_EQ(pop.currView(), a);
    // The layer holds a at 0 and b at 1 before the repeated call; afterwards a is at 1, above b,
    // and was neither destroyed nor stacked.
    EXPECT_EQ(pop.root()->getChildIndex(a.get()), 1);
    EXPECT_TRUE(pop.backStack().empty());
}

TEST_F(PopWiewControllerTest, AWindowOfAClassNotRegisteredDoesNotComeBack) {
    const auto plain = std::make_shared<Window>();  // its class has no name
    PopWiewController::PopViewLeftToCenter(plain);
    PopWiewController::PopViewLeftToCenter(a);
    // Only the two derived classes are registered, so there is nothing to make here: a is closed
    // and no window takes its place.
    PopWiewController::PopPreviousViewLeftToCenter();
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(pop.currView(), nullptr);
}

TEST_F(PopWiewControllerTest, ALevelThreeWindowLeavesThePopUpsAndASceneClosesThem) {
    PopWiewController::PopViewLeftToCenter(a);
    views().setLevelThirdView(std::make_shared<Window>());
    EXPECT_EQ(pop.currView(), a);
    // Setting the second level closes the current pop-up, while setting the third level just
    // before left it alone.
    views().setLevelSecondView(std::make_shared<Window>());
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(pop.currView(), nullptr);
}
