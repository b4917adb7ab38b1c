/*
 * Checks the seats that hold a picture in a box of fixed size. The constructor empties the
 * placeholder and turns its scaled size into a box at scale 1; addDis() then scales a picture to
 * fit that box and places it by its bounds, while addChild() puts it in as it is. A plain seat
 * holds one picture and replaces it, whereas a button seat stacks what it is given and has the
 * icon button's pointer looks. Small seats take their pictures from the icon table and fall back
 * to an error icon.
 */
#include "views/component/IconSeat.h"

#include "WidgetTest.h"
#include "models/protocol/IconProtocol.h"
#include "platform/assets/AssetLibrary.h"
#include "views/component/IconButton.h"
#include "views/component/IconButtonSeat.h"
#include "views/component/SmallIconSeat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using kestoria::IconButtonSeat;
using kestoria::IconSeat;
using kestoria::SmallIconSeat;
using platform::Rectangle;
using platform::Sprite;

namespace {

// Art drawn over (x, y, w, h) of its own space.
std::shared_ptr<Sprite> art(double x, double y, double w, double h, double line = -1) {
    auto a = std::make_shared<Sprite>();
    a->setName("art");
    // The default of -1 draws no stroke, so the bounds are just the rectangle; a stroke widens
    // them by half its width on each side.
    if (line >= 0) a->graphics().lineStyle(line, 0);
    a->graphics().beginFill(0x336699);
    a->graphics().drawRect(x, y, w, h);
    a->graphics().endFill();
    return a;
}

class IconSeatTest : public widgettest::WidgetTest {
protected:
    std::shared_ptr<Sprite> seat(double w, double h) { return stage->addChild(testsupport::box("seat", 0, 0, w, h)); }
};

}  // namespace

TEST_F(IconSeatTest, APlaceholderBecomesAnEmptyBoxOfItsSizeThatTakesThePointer) {
    auto placeholder = seat(40.8, 30.6);
    placeholder->addChild(testsupport::box("sample", 5, 5, 10, 10));
    // The scale must end up in the size of the box: the width becomes 40.8 * 1.5 = 61.2, and
    // scaleX goes back to 1 so that pictures are not stretched.
    placeholder->setScaleX(1.5);
    IconSeat emptied(placeholder);
    EXPECT_EQ(placeholder->numChildren(), 0);
    EXPECT_EQ(placeholder->scaleX(), 1);
    EXPECT_EQ(placeholder->getRect(*placeholder), (Rectangle{0, 0, 61, 30})) << "61.2 x 30.6 cut to whole pixels";
    // This point lies in the last pixel of the 61 by 30 box, so the whole of the empty area takes
    // the pointer.
    EXPECT_EQ(stage->targetAt({60, 29}), placeholder.get());
    EXPECT_EQ(emptied.icon(), nullptr);

    auto resized = seat(30, 30);
    IconSeat sized(resized, 60, 45);
    EXPECT_EQ(resized->getRect(*resized), (Rectangle{0, 0, 60, 45}));
    EXPECT_EQ(resized->scaleY(), 1);
    auto kept = seat(30, 30);
    IconSeat half(kept, 60, 0);  // both or nothing
    EXPECT_EQ(kept->getRect(*kept), (Rectangle{0, 0, 30, 30}));
}

TEST_F(IconSeatTest, PicturesAreScaledToFitAndPlacedByTheirBounds) {
    // The scale is the smaller of the two ratios: 60 / 100 = 0.6 against 60 / 50 = 1.2, so the
    // picture is 60 by 30 and stands at y 15 centred or 30 at the bottom. With the origin in the
    // art's centre, the drawing starts at -30 and -15 after scaling, so x and y are both 30. A
    // margin of 5 leaves 50 by 50 measured from the origin, hence y (50 - 25) / 2 = 12.5.
    const struct {
        const char* name;
        Rectangle drawn;  // the art's drawing in its own space
        double margin;
        const char* placement;
        double scale, x, y;
    } cases[] = {
        {"wide, centred", {0, 0, 100, 50}, 0, "center", 0.6, 0, 15},
        {"wide, on the bottom", {0, 0, 100, 50}, 0, "bottom", 0.6, 0, 30},
        {"small, enlarged", {0, 0, 20, 20}, 0, "center", 3, 0, 0},
        {"origin at its centre", {-50, -25, 100, 50}, 0, "center", 0.6, 30, 30},
        {"with a margin", {0, 0, 50, 25}, 5, "center", 1, 0, 12.5},
        {"unknown placement", {0, 0, 100, 50}, 0, "left", 0.6, 7, 8},
    };
    for (const auto& c : cases) {
        IconSeat s(seat(60, 60));
        auto picture = art(c.drawn.x, c.drawn.y, c.drawn.width, c.drawn.height);
        // These places are overwritten by a known placement; an unknown one scales the picture but
        // leaves it at 7 and 8.
        picture->setX(7);
        picture->setY(8);
        s.addDis(picture, c.margin, c.placement);
        EXPECT_EQ(s.icon(), picture) << c.name;
        EXPECT_EQ(s.skin()->numChildren(), 1) << c.name;
        EXPECT_DOUBLE_EQ(picture->scaleX(), c.scale) << c.name;
        EXPECT_DOUBLE_EQ(picture->scaleY(), c.scale) << c.name;
        EXPECT_DOUBLE_EQ(picture->x(), c.x) << c.name;
        EXPECT_DOUBLE_EQ(picture->y(), c.y) << c.name;
    }
}

TEST_F(IconSeatTest, APictureOfZeroSizeIsShownUnscaled) {
    // The second line has a width but no height, and one zero side is enough to leave the scale at
    // 1, where the width alone would give 60 / 40 = 1.5. The height of 0 is still centred, which
    // gives y 30.
    for (const Rectangle drawn : {Rectangle{0, 0, 0, 0}, Rectangle{0, 0, 40, 0}}) {
        IconSeat s(seat(60, 60));
        auto line = std::make_shared<Sprite>();
        line->graphics().lineStyle(0, 0);
        line->graphics().moveTo(drawn.x, drawn.y);
        line->graphics().lineTo(drawn.right(), drawn.bottom());
        s.addDis(line);
        EXPECT_EQ(line->scaleX(), 1) << drawn.width;
        EXPECT_EQ(line->scaleY(), 1) << drawn.width;
        EXPECT_TRUE(std::isfinite(line->x()));
        EXPECT_EQ(line->y(), 30) << drawn.width;
        EXPECT_EQ(s.icon(), line);
    }
}

TEST_F(IconSeatTest, EachPictureReplacesTheLastAndNullEmpties) {
    IconSeat s(seat(60, 60));
    auto first = art(0, 0, 10, 10);
    s.addDis(first);
    auto second = art(0, 0, 10, 10);
    s.addDis(second);
    // The replaced picture must be detached from the seat, not just hidden behind the new one.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(s.icon(), second);
    s.addDis(nullptr);
    EXPECT_EQ(s.icon(), nullptr);

    // This picture is larger than the seat and shifted, so an unchanged scale and x show that
    // addChild() does not fit it, though it still replaces the one before.
    auto asItIs = art(0, 0, 100, 100);
    asItIs->setX(-5);
    s.addChild(second);
    s.addChild(asItIs);
    EXPECT_EQ(s.icon(), asItIs);
    EXPECT_EQ(s.skin()->numChildren(), 1);
    EXPECT_EQ(asItIs->scaleX(), 1);
    EXPECT_EQ(asItIs->x(), -5);
    s.addChild(nullptr);
    EXPECT_EQ(s.icon(), nullptr);

    // The seat drops its skin in destroy(), so the test keeps its own pointer to see that the
    // picture was removed and that a later one is not added.
    auto skin = s.skin();
    s.addDis(art(0, 0, 10, 10));
    s.destroy();
    EXPECT_EQ(skin->numChildren(), 0);
    EXPECT_EQ(s.skin(), nullptr);
    s.addDis(art(0, 0, 10, 10));
    EXPECT_EQ(skin->numChildren(), 0);
}

TEST_F(IconSeatTest, ButtonSeatsFitByTheBoundsWithStrokesAndStackWhatTheyAreGiven) {
    auto skin = seat(60, 60);
    IconButtonSeat s(skin);
    // With the stroke the width to fit is 104, not 100, so the scale is 60 / 104. The checks
    // measure the result in the seat's space: left plus right equal to 60 puts the middle at 30.
    auto framed = art(0, 0, 100, 50, 4);  // a 4-pixel line: bounds (-2, -2, 104, 54)
    s.addDis(framed, 0, "bottom");
    const Rectangle shown = framed->getBounds(*skin);
    EXPECT_NEAR(shown.left() + shown.right(), 60, 1e-9) << "centred across";
    EXPECT_NEAR(shown.bottom(), 60, 1e-9) << "standing on the bottom edge";

    auto badge = art(0, 0, 10, 10);
    s.addChild(badge);
    EXPECT_EQ(skin->numChildren(), 2);
    EXPECT_EQ(badge->scaleX(), 1);
    // Null adds nothing and removes nothing here, unlike in a plain seat, where it empties the
    // box.
    s.addChild(nullptr);
    EXPECT_EQ(skin->numChildren(), 2);

    ui.hover(*skin);
    EXPECT_EQ(widgettest::matrixOf(*skin), kestoria::IconButton::Matrix_Over);
    s.setEnabled(false);
    EXPECT_EQ(widgettest::matrixOf(*skin), kestoria::IconButton::Matrix_Default);
}

TEST_F(IconSeatTest, SmallSeatsShowTheIconsOfTheIconTable) {
    SmallIconSeat s(seat(30, 30));
    s.addIcon(&kestoria::IconProtocol::ICON_S018);
    ASSERT_TRUE(s.icon());
    EXPECT_EQ(s.icon()->className(), "main.Icon_S018");
    // The icon is 24 wide and the seat 30, so it is enlarged by 1.25.
    EXPECT_DOUBLE_EQ(s.icon()->scaleX(), 30.0 / 24);
    EXPECT_EQ(s.icon()->x(), 0);
    s.addIcon(nullptr);
    EXPECT_EQ(s.icon(), nullptr);

    // After this the library knows only IconError, so the next icon's own class cannot be found
    // and the fallback is shown. It is fitted like any other picture: 30 / 10 = 3.
    platform::AssetLibrary::instance().clear();
    EXPECT_TRUE(platform::AssetLibrary::instance()
                    .loadText(R"(<skins><class name="IconError" width="10" height="10"/></skins>)", "error.xml")
                    .empty());
    s.addIcon(&kestoria::IconProtocol::ICON_S043);
    ASSERT_TRUE(s.icon());
    EXPECT_EQ(s.icon()->className(), "IconError");
    EXPECT_DOUBLE_EQ(s.icon()->scaleX(), 3);
}
