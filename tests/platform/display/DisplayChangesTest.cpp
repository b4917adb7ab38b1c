/*
 * Checks the global change counter and its one-shot watcher. Edits to display objects, their
 * graphics and bitmap data raise DisplayChanges::revision(), while the watcher is called for the
 * first change and then stays quiet until rearm(). The watcher is static state shared by the whole
 * process, so the fixture installs its own for each test and takes it away afterwards.
 */
#include "platform/display/DisplayChanges.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/filters/GlowFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::DisplayChanges;

namespace {

class DisplayChangesTest : public ::testing::Test {
protected:
    DisplayChangesTest() {
        DisplayChanges::setWatcher([this] { ++told; });
    }
    // The watcher captures this, so it must be cleared before the fixture is gone or a later
    // change would call into a dead object.
    ~DisplayChangesTest() override { DisplayChanges::setWatcher({}); }

    int told = 0;
};

}  // namespace

TEST_F(DisplayChangesTest, EveryChangeToWhatIsDrawnCounts) {
    auto parent = std::make_shared<platform::Sprite>();
    auto child = std::make_shared<platform::Sprite>();
    auto other = std::make_shared<platform::Shape>();
    parent->addChild(child);
    parent->addChild(other);
    auto bitmap = std::make_shared<platform::Bitmap>();
    // The edits run in this order on the same objects, and later ones lean on earlier ones. The
    // width is set after a rect is drawn, since an object with nothing drawn has no size to scale.
    // The re-order finds the child at index 0 and moves it to 1, the swap needs both children
    // still in the parent, and the last edit draws into the data set just before it.
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"x", [&] { child->setX(3); }},
        {"y", [&] { child->setY(3); }},
        {"scaleX", [&] { child->setScaleX(2); }},
        {"scaleY", [&] { child->setScaleY(2); }},
        {"rotation", [&] { child->setRotation(45); }},
        {"alpha", [&] { child->setAlpha(0.5); }},
        {"visible", [&] { child->setVisible(false); }},
        {"blend mode", [&] { child->setBlendMode(platform::BlendMode::Screen); }},
        {"mask", [&] { child->setMask(other); }},
        {"filters", [&] { child->setFilters({std::make_shared<platform::GlowFilter>()}); }},
        {"class name", [&] { child->setClassName("UIBase.Panel"); }},
        {"fill", [&] { other->graphics().beginFill(0xFF0000); }},
        {"line style", [&] { other->graphics().lineStyle(2, 0); }},
        {"rect", [&] { other->graphics().drawRect(0, 0, 5, 5); }},
        {"width", [&] { other->setWidth(10); }},
        {"round rect", [&] { other->graphics().drawRoundRect(0, 0, 5, 5, 2); }},
        {"circle", [&] { other->graphics().drawCircle(0, 0, 5); }},
        {"ellipse", [&] { other->graphics().drawEllipse(0, 0, 5, 3); }},
        {"move to", [&] { other->graphics().moveTo(1, 1); }},
        {"line to", [&] { other->graphics().lineTo(4, 4); }},
        {"end fill", [&] { other->graphics().endFill(); }},
        {"clear", [&] { other->graphics().clear(); }},
        {"add", [&] { parent->addChild(std::make_shared<platform::Shape>()); }},
        {"re-order", [&] { parent->setChildIndex(child.get(), 1); }},
        {"swap", [&] { parent->swapChildren(child.get(), other.get()); }},
        {"remove", [&] { parent->removeChild(child.get()); }},
        {"bitmap data", [&] { bitmap->setBitmapData(std::make_shared<platform::BitmapData>(4, 4)); }},
        {"drawn into", [&] { bitmap->bitmapData()->draw(*parent); }},
    };
    for (const auto& [what, edit] : edits) {
        // The revision is read afresh before each edit, so an edit that goes uncounted fails under
        // its own name and cannot hide behind an earlier one.
        const auto before = DisplayChanges::revision();
        edit();
        EXPECT_GT(DisplayChanges::revision(), before) << what;
    }
}

TEST_F(DisplayChangesTest, TheWatcherHearsOnlyTheFirstChangeUntilItRearms) {
    auto s = std::make_shared<platform::Sprite>();
    s->setX(1);
    s->setY(2);
    s->graphics().drawRect(0, 0, 1, 1);
    EXPECT_EQ(told, 1);
    DisplayChanges::rearm();
    // Rearming makes no call of its own, even though two more changes came after the one that was
    // reported.
    EXPECT_EQ(told, 1);
    s->setAlpha(0.5);
    EXPECT_EQ(told, 2);
    // Reading the tree changes nothing.
    DisplayChanges::rearm();
    (void)s->width();
    (void)s->getBounds(*s);
    EXPECT_EQ(told, 2);
}
