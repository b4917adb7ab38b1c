/*
 * Checks that a radio button flips when it stands alone, that a press leaves one button of a group
 * on, and that its label is found or made. Tests put skins on the stage, wrap them in RadioButton
 * objects and press them through the simulated pointer. Groups are looked up by name on the class
 * itself, so buttons built in different places meet in one group and must leave it when destroyed.
 */
#include "views/component/RadioButton.h"

#include "WidgetTest.h"
#include "platform/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::RadioButton;

namespace {

class RadioButtonTest : public widgettest::WidgetTest {
protected:
    // The packaged choice box, with its own label field.
    std::shared_ptr<platform::Sprite> box(const std::string& name) {
        auto skin = std::dynamic_pointer_cast<platform::Sprite>(
            platform::AssetLibrary::instance().create("component.RadioBtnSkin"));
        EXPECT_TRUE(skin);
        skin->setName(name);
        // Spreads the boxes down the stage by the number already there: on an empty stage the
        // first three stand at 0, 50 and 100.
        skin->setY(50.0 * static_cast<double>(stage->numChildren()));
        return stage->addChild(skin);
    }

    // A box of 30 x 30 with no label field of its own.
    std::shared_ptr<platform::Sprite> bareBox(const std::string& name) {
        auto skin = stage->addChild(testsupport::clip(name, 30, 30));
        // The button needs this child: a skin without it is refused, as the last test shows.
        skin->addChild(testsupport::clip("icon_mc", 30, 30, 2));
        return skin;
    }

    static std::vector<bool> selected(const std::vector<RadioButton*>& buttons) {
        std::vector<bool> on;
        for (const auto* b : buttons) on.push_back(b->select());
        return on;
    }
};

}  // namespace

TEST_F(RadioButtonTest, AnUngroupedButtonFlipsOnEachPress) {
    RadioButton check(box("check"), "Auto");
    EXPECT_FALSE(check.select());
    const std::vector<bool> want{true, false, true};
    for (const bool on : want) {
        ui.tap(*check.skin());
        EXPECT_EQ(check.select(), on);
        // The cast to a reference throws std::bad_cast if the skin is not a MovieClip, which fails
        // the test.
        EXPECT_EQ(dynamic_cast<platform::MovieClip&>(*check.skin()).currentFrame(), 1) << "the skin stays on frame 1";
    }
}

TEST_F(RadioButtonTest, APressSelectsOneOfTheGroupAndKeepsTheSelectedOneOn) {
    RadioButton a(box("a"), "A", "sort");
    RadioButton b(box("b"), "B", "sort");
    RadioButton c(box("c"), "C", "sort");
    RadioButton other(box("other"), "X", "filter");
    // Turned on first, so that presses in the other group have something to clear by mistake.
    other.setSelect(true);
    const std::vector<RadioButton*> group{&a, &b, &c};

    // Press and release are kept apart here so the state can be read between them.
    ui.press(*b.skin());
    EXPECT_EQ(selected(group), (std::vector<bool>{false, true, false})) << "the change comes with the press";
    ui.release();
    ui.tap(*c.skin());
    EXPECT_EQ(selected(group), (std::vector<bool>{false, false, true}));
    // Unlike a lone button, a grouped one that is already on does not flip off.
    ui.tap(*c.skin());
    EXPECT_EQ(selected(group), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(other.select()) << "another group is left alone";

    a.setSelect(true);  // by code: this button only
    // Two buttons of one group are on at once: setSelect does not clear c, as a press on a would.
    EXPECT_EQ(selected(group), (std::vector<bool>{true, false, true}));

    b.setEnabled(false);
    ui.tap(*b.skin());
    EXPECT_FALSE(b.select()) << "a disabled button does not select";
}

TEST_F(RadioButtonTest, GroupsAreClassWideAndLastUntilTheirButtonsAreDestroyed) {
    // Held by pointer so that it outlives the second button and can be destroyed at a chosen
    // point.
    auto first = std::make_unique<RadioButton>(box("first"), "", "tab");
    {
        RadioButton second(box("second"), "", "tab");  // of another screen, the same group name
        ASSERT_NE(RadioButton::group("tab"), nullptr);
        // The group holds plain pointers in the order the buttons were built.
        EXPECT_EQ(*RadioButton::group("tab"), (std::vector<RadioButton*>{first.get(), &second}));
        first->setSelect(true);
        ui.tap(*second.skin());
        EXPECT_FALSE(first->select());
    }
    // The end of the block destroyed the second button, which took its pointer out of the group.
    EXPECT_EQ(*RadioButton::group("tab"), (std::vector<RadioButton*>{first.get()}));
    first->destroy();
    // When its last button goes, the group goes too: the lookup gives null, not an empty list.
    EXPECT_EQ(RadioButton::group("tab"), nullptr);
    first.reset();

    RadioButton loose(box("loose"));
    EXPECT_EQ(RadioButton::group("")->size(), 1u) << "the empty name is a key like any other";
    loose.destroy();
    EXPECT_EQ(RadioButton::group(""), nullptr);
}

TEST_F(RadioButtonTest, ALabelOfItsOwnStandsRightOfTheBoxAndAPressOnItSelects) {
    auto skin = bareBox("agree");
    skin->setScaleX(0.5);
    RadioButton button(skin, "I agree to the terms");
    const auto& label = button.textField();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parent(), skin.get());
    // A 30-wide box at scale 0.5 shows 15 wide, so the label starts at 15. The skin's own scale
    // goes back to 1, which keeps the text from being squeezed with it.
    EXPECT_EQ(label->x(), 15) << "right of the box as it was shown";
    EXPECT_EQ(label->text(), "I agree to the terms");
    EXPECT_EQ(label->getTextFormat().size, 22);
    EXPECT_FALSE(label->selectable());
    EXPECT_EQ(skin->scaleX(), 1);

    // Five pixels inside the label's right edge. Plain addition gives the stage point because the
    // skin is back at scale 1.
    const platform::Point onLabel = {skin->x() + label->x() + label->width() - 5, skin->y() + 10};
    EXPECT_EQ(stage->targetAt(onLabel), skin.get());
    ui.tapAt(onLabel);
    EXPECT_TRUE(button.select());
}

TEST_F(RadioButtonTest, TheSkinsOwnLabelFieldIsUsedAndTheBoxIsRequired) {
    auto skin = box("own");
    const auto own = skin->getChildByName("label_txt");
    RadioButton button(skin, "<b>Gold</b>");
    EXPECT_EQ(button.textField(), own);
    EXPECT_EQ(button.textField()->text(), "Gold");

    auto noBox = stage->addChild(testsupport::clip("broken", 30, 30));
    EXPECT_THROW(RadioButton(noBox, "", "g"), std::invalid_argument);
    // The constructor threw, so a pointer left in the group would lead to a button that never
    // existed.
    EXPECT_EQ(RadioButton::group("g"), nullptr) << "a refused button joins no group";
}
