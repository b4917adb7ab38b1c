/*
 * Checks where a text tooltip stands and when it goes away, using one registered button and a
 * simulated pointer. Moving onto the button brings the tip up after a delay, and moving off it
 * ends that showing, so each position is tried as a separate visit. The tip hangs on the root
 * container and not in a layer, which is why opening a battle has to remove it explicitly.
 */
#include "classes/ViewController.h"

#include "platform/core/Value.h"
#include "support/ScreenTest.h"
#include "support/StageTest.h"
#include "views/tip/ToolTipItemScreen.h"
#include "views/tip/ToolTipRegister.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kestoria::ToolTipItemScreen;
using kestoria::ToolTipRegister;
using platform::Point;

namespace {

// A wide button running past the stage's right edge and low enough to reach its bottom.
class ViewControllerToolTipTest : public testsupport::ScreenTest {
protected:
    ViewControllerToolTipTest() {
        vc.levelThirdLayer()->addChild(button);
        vc.showToolTip(button, "Upgrade Emblem");
        advance(1000);
    }

    // The tip at once, once the first one of the run has waited its 500 ms.
    ToolTipItemScreen& tipAt(const Point& pointer) {
        ui.moveTo(pointer);
        // A tip that is already up needs no waiting; advancing regardless would add time the later
        // cases do not need.
        if (!ToolTipRegister::toolTip()) advance(500);
        auto* tip = dynamic_cast<ToolTipItemScreen*>(ToolTipRegister::toolTip());
        if (!tip) throw std::runtime_error("no text tip");
        return *tip;
    }
    // The button starts at 50, 50, so this point lies outside it.
    void leave() { ui.moveTo({5, 5}); }

    kestoria::ViewController& vc = views();
    // It spans 50 to 1050 across and 50 to 650 down, so pointers at x 1000 or y 640 still hit it.
    std::shared_ptr<platform::Sprite> button = testsupport::box("emblemBtn", 50, 50, 1000, 600);
};

}  // namespace

TEST_F(ViewControllerToolTipTest, TheTextTipStandsFivePixelsBelowThePointerWithinTheStage) {
    ToolTipItemScreen& tip = tipAt({100, 100});
    ASSERT_EQ(tip.label(), "Upgrade Emblem");
    // Measured instead of fixed, because the size depends on how the text is laid out.
    const double w = tip.skin()->width();
    const double h = tip.skin()->height();
    ASSERT_GT(w, 50);
    leave();

    // With a tip 100 wide and 20 high, the last row gives x = 960 - 100 = 860 and y = 640 - 20 - 5
    // = 615. The third row is the exact fit, where the tip still starts at the pointer.
    const struct {
        Point pointer;
        Point want;
    } cases[] = {
        {{100, 100}, {100, 105}},
        {{1000, 300}, {960 - w, 305}},  // past the right edge: against it (100 wide: 860), not 1024
        {{960 - w, 300}, {960 - w, 305}},
        {{400, 630}, {400, 640 - h - 5}},  // past the bottom: 5 pixels above it
        {{1000, 640}, {960 - w, 640 - h - 5}},
    };
    for (const auto& c : cases) {
        const auto& skin = *tipAt(c.pointer).skin();
        EXPECT_NEAR(skin.x(), c.want.x, 1e-9) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(skin.y(), c.want.y, 1e-9) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(skin.parent(), root.get()) << "on the root container, above every layer";
        leave();
    }
}

TEST_F(ViewControllerToolTipTest, RemovingTheTooltipLeavesTheObjectWithoutOneAndOthersUnaffected) {
    auto other = testsupport::box("other", 0, 0, 10, 10);
    // Nothing was registered for this object, so the call must pass quietly and leave the button's
    // entry alone.
    kestoria::ViewController::removeToolTip(other.get());
    EXPECT_NE(ToolTipRegister::registrationOf(button.get()), nullptr);
    kestoria::ViewController::removeToolTip(button.get());
    EXPECT_EQ(ToolTipRegister::registrationOf(button.get()), nullptr);
    ui.moveTo({100, 100});
    // Twice the 500 ms delay, so a tip that was merely late would have appeared.
    advance(1000);
    EXPECT_EQ(ToolTipRegister::toolTip(), nullptr);
}

TEST_F(ViewControllerToolTipTest, OpeningABattleTakesTheShownTipAway) {
    const auto& skin = tipAt({100, 100}).skin();
    ASSERT_EQ(skin->parent(), root.get());
    vc.showFight(platform::Value::array());
    EXPECT_EQ(skin->parent(), nullptr);
}
