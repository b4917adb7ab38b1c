/*
 * Moves a pointer over registered targets and advances a clock to check when the tooltip appears,
 * what it says and what cancels it. Entering a target starts a wait or shows the tip at once, and
 * the target's placement callback then fills the shared tip. Whether there is a wait depends on
 * state common to all targets: whether a tip has been made yet and how long ago the pointer left
 * one. The order of steps within a test therefore matters.
 */
#include "views/tip/ToolTipRegister.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "support/StageTest.h"
#include "views/tip/ToolTipItemScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::BaseComponet;
using kestoria::ToolTipItemScreen;
using kestoria::ToolTipRegister;

namespace {

// Two targets side by side on the stage, and a log of the placements run.
class ToolTipRegisterTest : public testsupport::ScreenTest {
protected:
    ToolTipRegisterTest() {
        root->addChild(a);
        root->addChild(b);
        advance(1000);  // well past the start: the last show or leave counts from time 0
    }

    // The returned callback holds the fixture's pointer and its own copy of the text, so it must
    // not run after the fixture is gone. The reference cast throws if the tip is of another class.
    ToolTipRegister::Placement labelled(std::string text) {
        return [this, text](const platform::MouseEvent&, BaseComponet& tip) {
            placed.push_back(text);
            dynamic_cast<ToolTipItemScreen&>(tip).setLabel(text);
        };
    }
    void give(const std::shared_ptr<platform::Sprite>& target, const std::string& text) {
        ToolTipRegister::Register(target, labelled(text), ToolTipItemScreen::CLASS_NAME, root);
    }
    // The result is empty both when no tip has been made and when one exists but is off the stage.
    [[nodiscard]] std::string shown() const {
        auto* tip = dynamic_cast<ToolTipItemScreen*>(ToolTipRegister::toolTip());
        return tip && tip->skin()->parent() ? tip->label() : "";
    }
    void leave() { ui.moveTo({900, 600}); }

    std::shared_ptr<platform::Sprite> a = testsupport::box("a", 100, 100, 80, 40);
    std::shared_ptr<platform::Sprite> b = testsupport::box("b", 300, 100, 80, 40);
    std::vector<std::string> placed;
};

}  // namespace

TEST_F(ToolTipRegisterTest, TheFirstTipOfARunShows500MsAfterEnteringAndLeavingBeforeShowsNothing) {
    give(a, "Upgrade Emblem");
    const struct {
        int stayMs;
        std::string shownThen;
    } cases[] = {{499, ""}, {200, ""}};
    for (const auto& c : cases) {
        ui.hover(*a);
        advance(c.stayMs);
        EXPECT_EQ(shown(), c.shownThen) << c.stayMs;
        leave();
        // Waiting on past the 500 ms proves that leaving cancelled the show and did not merely
        // hide it.
        advance(1000);
        EXPECT_EQ(shown(), "") << c.stayMs;
        EXPECT_EQ(ToolTipRegister::toolTip(), nullptr) << "no tip made yet";
    }
    ui.hover(*a);
    advance(499);
    EXPECT_EQ(shown(), "");
    advance(1);
    EXPECT_EQ(shown(), "Upgrade Emblem");
    auto* tip = ToolTipRegister::toolTip();
    EXPECT_EQ(tip->skin()->parent(), root.get());
    EXPECT_EQ(tip->skin()->x(), ui.pointer().x) << "put at the pointer before the placement";
    EXPECT_EQ(tip->skin()->y(), ui.pointer().y);
}

TEST_F(ToolTipRegisterTest, OnceMadeTheTipShowsAtOnceOnEveryTarget) {
    give(a, "A");
    give(b, "B");
    ui.hover(*a);
    advance(500);
    leave();
    EXPECT_EQ(shown(), "");
    // Five seconds away is far beyond the 100 ms grace after a leave, so the immediate show on b
    // comes from the tip already existing.
    advance(5000);
    ui.hover(*b);
    EXPECT_EQ(shown(), "B");
    ui.hover(*a);
    EXPECT_EQ(shown(), "A");
    EXPECT_EQ(placed, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(ToolTipRegisterTest, BeforeAnyTipALeaveLessThan100MsAgoLetsTheNextTipShowAtOnce) {
    give(a, "A");
    give(b, "B");
    const struct {
        int gapMs;
        bool atOnce;
    } cases[] = {{150, false}, {50, true}};
    // The 150 ms case has to run first: the 50 ms case makes the tip, and from then on every
    // target would show at once. The closing 1000 ms keeps one case's last leave from counting in
    // the next.
    for (const auto& c : cases) {
        ui.hover(*a);
        advance(100);
        leave();
        advance(c.gapMs);
        ui.hover(*b);
        EXPECT_EQ(shown(), c.atOnce ? "B" : "") << c.gapMs;
        leave();
        advance(1000);
    }
}

TEST_F(ToolTipRegisterTest, ATargetHasOneRegistrationAndAMissingPlacementChangesNothing) {
    give(a, "first");
    give(a, "second");
    EXPECT_EQ(ToolTipRegister::count(), 1u);
    // A missing placement or target returns null and leaves the earlier registration in force, so
    // "second" still shows below.
    EXPECT_EQ(ToolTipRegister::Register(a, nullptr, ToolTipItemScreen::CLASS_NAME, root), nullptr);
    EXPECT_EQ(ToolTipRegister::Register(nullptr, labelled("x"), ToolTipItemScreen::CLASS_NAME, root), nullptr);
    EXPECT_EQ(ToolTipRegister::count(), 1u);
    ui.hover(*a);
    advance(500);
    EXPECT_EQ(shown(), "second");
    leave();

    ToolTipRegister::UnRegister(a.get());
    // Removing a target twice, or removing null, does nothing.
    ToolTipRegister::UnRegister(a.get());
    ToolTipRegister::UnRegister(nullptr);
    EXPECT_EQ(ToolTipRegister::count(), 0u);
    // A tip exists by now, so a target still registered would show without any wait.
    ui.hover(*a);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(placed, std::vector<std::string>{"second"});
}

TEST_F(ToolTipRegisterTest, AWaitingShowIsCancelledWhenItsTargetIsUnregisteredOrGone) {
    give(a, "A");
    ui.hover(*a);
    ToolTipRegister::UnRegister(a.get());
    EXPECT_FALSE(ToolTipRegister::showPending());
    advance(1000);
    EXPECT_EQ(shown(), "");

    auto gone = testsupport::box("gone", 500, 300, 80, 40);
    root->addChild(gone);
    give(gone, "gone");
    ui.hover(*gone);
    ASSERT_TRUE(ToolTipRegister::showPending());
    // The stage and the local pointer both let go, so the target dies while its show is still
    // waiting.
    root->removeChild(gone.get());
    gone.reset();
    advance(1000);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(ToolTipRegister::count(), 0u) << "a gone target's registration is dropped";
    EXPECT_TRUE(placed.empty());
}

TEST_F(ToolTipRegisterTest, RemoveToolTipTakesTheTipOffAndCancelsAWaitingShow) {
    give(a, "A");
    ui.hover(*a);
    ToolTipRegister::RemoveToolTip();
    advance(1000);
    EXPECT_EQ(shown(), "");
    // The registration outlives the removal, so entering the target again brings up its tip.
    leave();
    ui.hover(*a);
    advance(500);
    ASSERT_EQ(shown(), "A");
    ToolTipRegister::RemoveToolTip();
    EXPECT_EQ(shown(), "");
}

TEST_F(ToolTipRegisterTest, LeavingRunsTheLeaveCallback) {
    int leaves = 0;
    ToolTipRegister::Register(a, labelled("A"), ToolTipItemScreen::CLASS_NAME, root, [&leaves] { ++leaves; });
    ui.hover(*a);
    // No time passes between entering and leaving, so the callback runs even though no tip has
    // appeared.
    leave();
    EXPECT_EQ(leaves, 1);
}

TEST_F(ToolTipRegisterTest, TheLabelsBackgroundKeepsTheSameMarginOnBothSides) {
    ToolTipItemScreen tip;
    // One tip takes all three texts in turn, so the background has to shrink for "OK" as well as
    // grow; the extra 12 in width is 6 on each side.
    for (const std::string text : {"Upgrade Emblem", "OK", "A longer tooltip text than the others"}) {
        tip.setLabel(text);
        const auto& label = *tip.skin()->getChildByName("labelTxt");
        const auto& bg = *tip.skin()->getChildByName("bg_mc");
        EXPECT_EQ(label.x() - bg.x(), 6) << text;
        EXPECT_EQ(bg.width(), label.width() + 12) << text;
    }
}
