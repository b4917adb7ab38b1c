/*
 * Checks a slot whose skin holds two marks, of which at most one may be visible, and which
 * otherwise reacts to the pointer as an icon button. The marks are fetched from the skin
 * beforehand, so their visibility can be read directly, even after the slot is destroyed.
 */
#include "views/component/HPXItem.h"

#include "WidgetTest.h"
#include "platform/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::HPXItem;

namespace {

class HPXItemTest : public widgettest::WidgetTest {};

}  // namespace

TEST_F(HPXItemTest, AtMostOneMarkShows) {
    auto skin = std::dynamic_pointer_cast<platform::Sprite>(platform::AssetLibrary::instance().create("component.HPXItemSkin"));
    ASSERT_TRUE(skin);
    const auto mine = skin->getChildByName("sign_myself_mc");
    const auto theirs = skin->getChildByName("sign_other_mc");
    HPXItem slot(skin);
    // The first row has no call and reads the state left by the constructor. The others run in
    // order on the same slot, so each call must also clear the mark set by the one before.
    const struct {
        void (HPXItem::*call)();
        bool mine;
        bool theirs;
    } steps[] = {
        {nullptr, false, false},  // a new slot
        {&HPXItem::signMyself, true, false},
        {&HPXItem::signOther, false, true},
        {&HPXItem::signMyself, true, false},
        {&HPXItem::hide, false, false},
    };
    for (const auto& s : steps) {
        if (s.call) (slot.*s.call)();
        EXPECT_EQ(mine->visible(), s.mine);
        EXPECT_EQ(theirs->visible(), s.theirs);
    }

    stage->addChild(skin);
    ui.hover(*skin);
    EXPECT_FALSE(skin->filters().empty()) << "an icon button: hover brightens";

    slot.destroy();
    // A call after destroy() must change nothing, so the mark stays hidden as the last step left
    // it.
    slot.signOther();
    EXPECT_FALSE(theirs->visible());
}

TEST_F(HPXItemTest, BothMarksAreRequired) {
    auto skin = testsupport::clip("slot", 90, 90);
    // Only one of the two marks is present, which is enough for the constructor to refuse the
    // skin.
    skin->addChild(testsupport::box("sign_myself_mc", 0, 0, 10, 10));
    EXPECT_THROW(HPXItem{skin}, std::invalid_argument);
}
