/*
 * Checks that an icon button shows its states through colour filters on the skin and leaves the
 * frame alone. The matrices are first compared with their literal values, and the pointer tests
 * then compare the skin's filter with those constants. While the button is disabled, neither the
 * pointer nor a direct status change may take the grey off.
 */
#include "views/component/IconButton.h"

#include "WidgetTest.h"
#include "views/component/TextButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kestoria::IconButton;
using kestoria::TextButton;
using platform::ColorMatrixFilter;

namespace {

using widgettest::matrixOf;

class IconButtonTest : public testsupport::StageTest {
protected:
    std::shared_ptr<platform::MovieClip> skin = stage->addChild(testsupport::clip("icon", 80, 80, 3));
    IconButton button{skin};
};

}  // namespace

TEST(ColorMatrices, AreTheFourMatricesOfTheButtonLooks) {
    using V = ColorMatrixFilter::Values;
    // Each row of five gives one output channel: four factors and an offset. Matrix_Over turns 100
    // into 1.5 * 100 - 16.75 = 133.25, so it brightens values above 33.5 and darkens those below.
    // Matrix_Default turns 255 into 109.25. The last row leaves alpha as it is.
    const struct {
        const char* name;
        V matrix;
        V want;
    } cases[] = {
        {"Matrix_Over", IconButton::Matrix_Over,
         {1.5, 0, 0, 0, -16.75, 0, 1.5, 0, 0, -16.75, 0, 0, 1.5, 0, -16.75, 0, 0, 0, 1, 0}},
        {"Matrix_Default", IconButton::Matrix_Default,
         {0.5, 0, 0, 0, -18.25, 0, 0.5, 0, 0, -18.25, 0, 0, 0.5, 0, -18.25, 0, 0, 0, 1, 0}},
        {"Matrix_OVER", TextButton::Matrix_OVER,
         {2.3974035, -1.0201355, -0.13726799, 0, 56.680004, -0.5165964, 1.8938644, -0.13726799, 0, 56.680004,
          -0.5165964, -1.0201355, 2.776732, 0, 56.68001, 0, 0, 0, 1, 0}},
        {"Matrix_DOWN", TextButton::Matrix_DOWN,
         {0.6543, 0.3047, 0.041, 0, -50, 0.1543, 0.8047, 0.041, 0, -50, 0.1543, 0.3047, 0.541, 0, -50, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.matrix, c.want) << c.name;
}

TEST_F(IconButtonTest, HoverBrightensAndAPressKeepsTheHoverLook) {
    const auto none = std::optional<ColorMatrixFilter::Values>();
    ui.hover(*skin);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Over);
    ui.press(*skin);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Over);
    ui.release();
    // The release removes the filter although the pointer is still over the icon.
    EXPECT_EQ(matrixOf(*skin), none);
    ui.press(*skin);
    ui.moveTo({900, 600});
    EXPECT_EQ(matrixOf(*skin), none);
    ui.release();
    // The disabled look can also be set as a plain status, without setEnabled().
    button.setCurrStatus(IconButton::STATUS_DISABLE);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Default);
    EXPECT_EQ(skin->currentFrame(), 1) << "states never change the frame";
}

TEST_F(IconButtonTest, DisabledGreysAndIgnoresThePointer) {
    ui.hover(*skin);
    // The button is disabled while hovered, so the grey has to replace the bright filter already
    // on the skin.
    button.setEnabled(false);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Default);
    ui.moveTo({900, 600});
    ui.hover(*skin);
    ui.press(*skin);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Default);
    // Asking for the normal status does not lift the grey; only setEnabled(true) below does.
    button.setCurrStatus(IconButton::STATUS_NORMAL);
    EXPECT_EQ(matrixOf(*skin), IconButton::Matrix_Default);
    EXPECT_EQ(skin->currentFrame(), 1);

    button.setEnabled(true);
    EXPECT_TRUE(skin->filters().empty());
    EXPECT_EQ(skin->currentFrame(), 1);
}
