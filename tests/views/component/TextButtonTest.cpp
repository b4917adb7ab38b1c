/*
 * Checks how a text button fits and centres its label, shows its states and lets go of its label.
 * A skin with several frames shows a state by its frame, and one with a single frame shows it by a
 * colour matrix filter, so the tests often run both kinds side by side. Labels use the skin's own
 * field where there is one, or a field the button adds. Expected widths are measured with a
 * separate text field, and the skins and default font come from the WidgetTest fixture.
 */
#include "views/component/TextButton.h"

#include "Global.h"
#include "WidgetTest.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/filters/GlowFilter.h"
#include "platform/text/TextLayout.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

using kestoria::Global;
using kestoria::IconButton;
using kestoria::TextButton;
using platform::TextField;
using widgettest::matrixOf;

namespace {

class TextButtonTest : public widgettest::WidgetTest {
protected:
    // The width of a text in a format, as a field lays it out.
    static double widthIn(const std::string& text, const platform::TextFormat& format) {
        // Measuring with a real field keeps the expected widths in step with whatever font is in
        // use, so no pixel counts are written into the tests.
        TextField probe;
        probe.setDefaultTextFormat(format);
        probe.setText(text);
        return probe.textWidth();
    }
};

}  // namespace

TEST_F(TextButtonTest, TheLabelGoesDownTo14PointsExactlyWhenItIsAsWideAsTheButton) {
    const std::string text = "Enter the city";
    const double wide = widthIn(text, Global::DefaultTextButtonFormat());
    platform::TextFormat small = Global::DefaultTextButtonFormat();
    small.size = 14;
    const double narrow = widthIn(text, small);
    // Whole pixels make the boundary case exact: a button of this width is as wide as the text,
    // not a fraction off.
    ASSERT_EQ(wide, std::floor(wide)) << "advances are whole pixels";
    // The 20-wide case relies on a text that does not fit even at 14 points.
    ASSERT_GT(narrow, 20);

    // The label keeps 22 points only while it is narrower than the button. For a text 120 wide, a
    // button of 121 keeps 22, while 120 and 119 go down to 14.
    const struct {
        double buttonWidth;
        double size;
    } cases[] = {
        {wide + 1, 22},
        {wide + 40, 22},
        {wide, 14},
        {wide - 1, 14},
        {20, 14},  // still wider at 14 points: it overhangs both sides
    };
    for (const auto& c : cases) {
        auto skin = stage->addChild(testsupport::clip("btn", c.buttonWidth, 40));
        TextButton button(skin);
        button.setLabel(text);
        const auto& label = button.textField();
        EXPECT_EQ(label->getTextFormat().size, c.size) << c.buttonWidth;
        // floor rounds down below zero too: a text 81 wide on a button of 20 gives -30.5 and so
        // stands at -31.
        EXPECT_EQ(label->x(), std::floor((c.buttonWidth - label->textWidth()) / 2)) << c.buttonWidth;
        EXPECT_EQ(label->y(), std::floor((40 - label->textHeight()) / 2)) << c.buttonWidth;
        EXPECT_EQ(button.label(), text);
        stage->removeChild(skin.get());
    }
}

TEST_F(TextButtonTest, ALabelGivenWithMarkupShowsItsTextInTheButtonFormat) {
    auto skin = stage->addChild(testsupport::clip("btn", 300, 40));
    TextButton button(skin);
    button.setLabel(R"(<font color="#FF0000" size="30">Go</font> <i>on</i>)");
    EXPECT_EQ(button.label(), "Go on");
    // A single run means one format for the whole text, so the italic word has left no run of its
    // own.
    ASSERT_EQ(button.textField()->runs().size(), 1u);
    const platform::TextFormat format = button.textField()->getTextFormat();
    // The colour and size are the button's, not the red and 30 asked for in the markup.
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.size, 22);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.italic, false);
    // The same font name the fixture writes as DefaultFont in the configuration.
    EXPECT_EQ(format.font, "Arial");
}

TEST_F(TextButtonTest, ASkinWithoutLabelGetsAnOutlinedFieldAndOneWithLabelKeepsIts) {
    auto plain = stage->addChild(testsupport::clip("plain", 100, 40));
    TextButton made(plain);
    const auto& label = made.textField();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parent(), plain.get());
    EXPECT_FALSE(label->selectable());
    EXPECT_EQ(label->autoSize(), platform::TextFieldAutoSize::Left);
    // The outline is a glow filter on the field the button made. A field that came with the skin
    // gets none, as checked further down.
    ASSERT_EQ(label->filters().size(), 1u);
    const auto* glow = dynamic_cast<const platform::GlowFilter*>(label->filters()[0].get());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, 0x111111u);

    const auto skinned = std::dynamic_pointer_cast<platform::Sprite>(
        platform::AssetLibrary::instance().create("component.TextBtnSkin"));
    ASSERT_TRUE(skinned);
    const auto own = std::dynamic_pointer_cast<TextField>(skinned->getChildByName("labelTxt"));
    // Child count, place and width are read before the button is built, so any change it makes
    // will show.
    const int children = skinned->numChildren();
    const double ownX = own->x();
    const double ownWidth = own->width();
    TextButton withOwn(skinned);
    EXPECT_EQ(withOwn.textField(), own);
    EXPECT_EQ(skinned->numChildren(), children);
    EXPECT_TRUE(own->filters().empty());
    // Never given a label, the skin's own keeps its place and box (an icon may stand beside it).
    EXPECT_EQ(own->x(), ownX);
    EXPECT_EQ(own->width(), ownWidth);
}

TEST_F(TextButtonTest, ASkinsCentredLabelAsWideAsTheButtonStillSitsInTheMiddle) {
    // The cooldown row's button: its own label field is as wide as the button and centred.
    const auto row = std::dynamic_pointer_cast<platform::Sprite>(
        platform::AssetLibrary::instance().create("cd.cditemskin"));
    ASSERT_TRUE(row);
    const auto skin = std::dynamic_pointer_cast<platform::Sprite>(row->getChildByName("processBtn"));
    ASSERT_TRUE(skin);
    stage->addChild(row);
    TextButton button(skin);
    button.setLabel("Speed Up");
    const auto& label = button.textField();
    const double width = skin->width();
    // The left edge of the drawn text, not of the field: the field's x plus the first line's x
    // inside it, less the gutter. A field as wide as the button would look centred by its own x
    // wherever its text stood.
    const double left = label->x() + label->layout().lines().front().x - platform::TextLayout::GUTTER;
    const double right = width - left - label->textWidth();
    EXPECT_GE(left, 0);
    EXPECT_GE(right, 0);
    // One pixel of difference is allowed for rounding: 41 spare pixels can split as 20 and 21.
    EXPECT_LE(std::abs(left - right), 1.0) << "left " << left << ", right " << right;
}

TEST_F(TextButtonTest, StatesAreFramesOnManyFramesAndFiltersOnOne) {
    using V = platform::ColorMatrixFilter::Values;
    const std::optional<V> none;
    // The normal state comes last so that it has something to undo: the frame must return to 1 and
    // the filter must go.
    const struct {
        int status;
        int frame;            // on four frames
        std::optional<V> filter;  // on one frame
    } cases[] = {
        {TextButton::STATUS_OVER, 2, TextButton::Matrix_OVER},
        {TextButton::STATUS_DOWN, 3, TextButton::Matrix_DOWN},
        {TextButton::STATUS_DISABLE, 4, IconButton::Matrix_Default},
        {TextButton::STATUS_NORMAL, 1, none},
    };
    auto four = stage->addChild(testsupport::clip("four", 100, 40, 4));
    auto one = stage->addChild(testsupport::clip("one", 100, 40, 1));
    TextButton framed(four);
    TextButton filtered(one);
    for (const auto& c : cases) {
        framed.setCurrStatus(c.status);
        filtered.setCurrStatus(c.status);
        EXPECT_EQ(four->currentFrame(), c.frame) << c.status;
        // Each skin uses one means alone: four frames never get a filter, and the single frame
        // never moves.
        EXPECT_EQ(matrixOf(*four), none) << c.status;
        EXPECT_EQ(matrixOf(*one), c.filter) << c.status;
        EXPECT_EQ(one->currentFrame(), 1) << c.status;
    }
    // The same matrices must come from the pointer as from setCurrStatus. The loop left this
    // button in the normal state, so the hover is a real change.
    ui.hover(*one);
    EXPECT_EQ(matrixOf(*one), TextButton::Matrix_OVER);
    ui.press(*one);
    EXPECT_EQ(matrixOf(*one), TextButton::Matrix_DOWN);
}

TEST_F(TextButtonTest, EnablingAgainShowsFrameOneWithTheLabelOnTop) {
    auto four = stage->addChild(testsupport::clip("four", 100, 40, 4));
    TextButton button(four);
    // Added after the button was built, so it lies above the label until enabling lifts the label
    // again.
    four->addChild(testsupport::box("badge", 0, 0, 10, 10));
    button.setEnabled(false);
    EXPECT_EQ(four->currentFrame(), 4);
    EXPECT_FALSE(button.enabled());
    button.setEnabled(true);
    EXPECT_EQ(four->currentFrame(), 1);
    // The highest child index is drawn last, over the others.
    EXPECT_EQ(four->getChildAt(four->numChildren() - 1), button.textField());
    EXPECT_TRUE(four->filters().empty());

    auto one = stage->addChild(testsupport::clip("one", 100, 40));
    TextButton flat(one);
    flat.setEnabled(false);
    EXPECT_EQ(matrixOf(*one), IconButton::Matrix_Default);
    // On an enabled button this hover would show Matrix_OVER.
    ui.hover(*one);
    EXPECT_EQ(matrixOf(*one), IconButton::Matrix_Default) << "no state changes while disabled";
    flat.setEnabled(true);
    EXPECT_TRUE(one->filters().empty());
}

TEST_F(TextButtonTest, GetInstanceMakesALabelledActionButtonNamedAfterTheRowsIcon) {
    kestoria::Language::setXML(R"(<lan><item id="2012,01018">Enter</item></lan>)");
    const auto button = TextButton::getInstance(kestoria::UIShowProtocol::BTN_Enter);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->skin()->className(), TextButton::ITEM_BUTTON_SKIN);
    EXPECT_EQ(button->skin()->name(), "Enter");
    EXPECT_EQ(button->label(), "Enter");
    EXPECT_EQ(button->textField()->getTextFormat().size, 22);
    // A centred label narrower than its button starts to the right of 0, where an unplaced field
    // would stay.
    EXPECT_GT(button->textField()->x(), 0);

    platform::AssetLibrary::instance().clear();
    const auto stray = TextButton::getInstance(kestoria::UIShowProtocol::BTN_Enter);
    EXPECT_EQ(stray->skin()->className(), "IconError");
    EXPECT_EQ(stray->label(), "Enter");
}

TEST_F(TextButtonTest, DestroyDropsTheLabel) {
    auto skin = stage->addChild(testsupport::clip("btn", 100, 40, 4));
    TextButton button(skin);
    button.setLabel("OK");
    button.destroy();
    EXPECT_EQ(button.textField(), nullptr);
    EXPECT_EQ(button.label(), "");
    // Calls after destroy() have no effect: no label comes back, and the skin stays on frame 1
    // although disabling would show frame 4.
    button.setLabel("Again");
    button.setEnabled(false);
    EXPECT_EQ(skin->currentFrame(), 1);
}
