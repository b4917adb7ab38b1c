#include "platform/input/TextEntryLayer.h"

#include "platform/display/DisplayChanges.h"
#include "support/ManualClock.h"
#include "support/TextEntryStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Point;
using platform::Rectangle;
using platform::TextEntryLayer;
using testsupport::TextEntryStandIn;

namespace {

class TextEntryLayerTest : public testsupport::ManualClockTest {
protected:
    TextEntryLayer& layer = TextEntryLayer::instance();
};

}  // namespace

TEST_F(TextEntryLayerTest, APressFocusesTheTopFieldThereAndAPressElsewhereGoesOnToTheStage) {
    TextEntryStandIn account(Rectangle{100, 100, 200, 30});
    TextEntryStandIn overlapping(Rectangle{250, 110, 200, 30});
    EXPECT_EQ(layer.targets(), (std::vector<platform::TextEntryTarget*>{&account, &overlapping}));

    EXPECT_TRUE(layer.pointerDown({120, 115}));
    EXPECT_EQ(layer.focused(), &account);
    // Where both lie, the one attached last is on top.
    EXPECT_TRUE(layer.pointerDown({260, 115}));
    EXPECT_EQ(layer.focused(), &overlapping);
    EXPECT_FALSE(layer.pointerDown({10, 10}));
    EXPECT_EQ(layer.focused(), nullptr);
    // The right and bottom edges lie outside.
    EXPECT_FALSE(layer.pointerDown({100, 130}));
}

TEST_F(TextEntryLayerTest, KeysGoToTheFocusedFieldOnly) {
    TextEntryStandIn name(Rectangle{0, 0, 100, 20}, 5);
    TextEntryStandIn other(Rectangle{0, 40, 100, 20});
    layer.type("lost");
    EXPECT_EQ(name.text(), "");

    layer.focus(&name);
    layer.type("Ab");
    layer.type("\xE5\x90\x8D\xE5\xAD\x97");  // two CJK characters, as an input method commits them
    layer.type("xyz");  // the field keeps its own maximum of 5
    EXPECT_EQ(name.text(), "Ab\xE5\x90\x8D\xE5\xAD\x97x");
    layer.backspace();
    layer.backspace();
    EXPECT_EQ(name.text(), "Ab\xE5\x90\x8D");
    layer.pressReturn();
    EXPECT_EQ(name.returns(), 1);
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(other.returns(), 0);
}

TEST_F(TextEntryLayerTest, ADetachedOrDestroyedFieldLosesTheFocusAndIsNeverCalled) {
    TextEntryStandIn kept(Rectangle{0, 0, 100, 20});
    {
        TextEntryStandIn gone(Rectangle{0, 40, 100, 20});
        layer.focus(&gone);
        EXPECT_EQ(layer.focused(), &gone);
    }
    EXPECT_EQ(layer.focused(), nullptr);
    layer.type("x");
    EXPECT_EQ(layer.targets(), (std::vector<platform::TextEntryTarget*>{&kept}));

    layer.focus(&kept);
    layer.detach(kept);
    EXPECT_EQ(layer.focused(), nullptr);
    // Only an attached field can take the focus.
    layer.focus(&kept);
    EXPECT_EQ(layer.focused(), nullptr);
    EXPECT_FALSE(layer.pointerDown({10, 10}));
}

TEST_F(TextEntryLayerTest, FocusAndKeysCountAsChangesToWhatIsShown) {
    TextEntryStandIn field(Rectangle{0, 0, 100, 20});
    auto before = platform::DisplayChanges::revision();
    layer.focus(&field);
    EXPECT_GT(platform::DisplayChanges::revision(), before);
    before = platform::DisplayChanges::revision();
    layer.type("a");
    EXPECT_GT(platform::DisplayChanges::revision(), before);
    before = platform::DisplayChanges::revision();
    layer.focus(&field);  // already focused
    EXPECT_EQ(platform::DisplayChanges::revision(), before);
}
