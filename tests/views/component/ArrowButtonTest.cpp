/*
 * Checks the arrow button on a skin from the asset library and on a plain clip: where its label
 * stands, which frame and filter it shows while disabled, and that its pointer looks are those of
 * the text button. The fixture puts the library skin on the stage, and each test wraps a skin in a
 * button, changes its state and reads the outcome back from the skin and the label.
 */
#include "views/component/ArrowButton.h"

#include "WidgetTest.h"
#include "platform/assets/AssetLibrary.h"
#include "views/component/IconButton.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::ArrowButton;
using kestoria::IconButton;
using kestoria::TextButton;
using widgettest::matrixOf;

namespace {

class ArrowButtonTest : public widgettest::WidgetTest {
protected:
    std::shared_ptr<platform::MovieClip> arrow() {
        auto skin = std::dynamic_pointer_cast<platform::MovieClip>(
            platform::AssetLibrary::instance().create("component.ArrowBtnSkin"));
        EXPECT_TRUE(skin);
        skin->setName("next");
        return stage->addChild(skin);
    }
};

}  // namespace

TEST_F(ArrowButtonTest, ALabelStaysWhereTheEditorPutItInItsOwnFormat) {
    auto skin = arrow();
    ArrowButton button(skin);
    const auto& label = button.textField();
    ASSERT_EQ(label, skin->getChildByName("labelTxt"));
    // The markup carries only the colour, so the place (-15, 62) and the size 16 checked below
    // must come from the label in the skin and survive the new text.
    button.setLabel(R"(<font color="#FF0000">2/5</font>)");
    EXPECT_EQ(button.label(), "2/5");
    EXPECT_EQ(label->x(), -15);
    EXPECT_EQ(label->y(), 62);
    EXPECT_EQ(label->getTextFormat().color, 0xFF0000u) << "the markup stays";
    EXPECT_EQ(label->getTextFormat().size, 16);
}

TEST_F(ArrowButtonTest, DisabledShowsFrameFourAndAGreyLabelWhateverTheFrames) {
    auto four = arrow();
    auto one = stage->addChild(testsupport::clip("prev", 60, 60));
    one->setX(200);
    ArrowButton framed(four);
    ArrowButton flat(one);
    for (ArrowButton* button : {&framed, &flat}) {
        const auto& skin = *button->skin();
        // The plain clip is expected to stay on frame 1, so there the grey filter on the label is
        // all that shows it is disabled.
        const int disabledFrame = button == &framed ? 4 : 1;
        button->setEnabled(false);
        EXPECT_EQ(dynamic_cast<const platform::MovieClip&>(skin).currentFrame(), disabledFrame) << skin.name();
        EXPECT_EQ(matrixOf(*button->textField()), IconButton::Matrix_Default) << skin.name();
        // The grey goes on the label alone; the skin itself gets no filter.
        EXPECT_TRUE(skin.filters().empty()) << skin.name();
        button->setEnabled(true);
        EXPECT_EQ(dynamic_cast<const platform::MovieClip&>(skin).currentFrame(), 1) << skin.name();
        EXPECT_TRUE(button->textField()->filters().empty()) << skin.name();
    }

    // Under the pointer it follows the text button: frames on four frames, filters on one.
    ui.hover(*four);
    EXPECT_EQ(four->currentFrame(), 2);
    ui.hover(*one);
    EXPECT_EQ(matrixOf(*one), TextButton::Matrix_OVER);
}
