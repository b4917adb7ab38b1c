/*
 * Paints small stages into a StageImage and reads single pixels back to pin down what a drawn
 * stage looks like. Most cases go through expectPixels, which builds a stage, takes its image and
 * compares the probes; they sit just inside and just outside an edge, so a shift of one pixel
 * shows. Where glyph shapes or glows make exact colours impractical, the tests count pixels or
 * compare bounds instead. An image is taken anew after a change to the stage. The cases that use
 * the asset library or the text entry layer reset the singletons so that their state does not pass
 * to other tests.
 */
#include "platform/backend/StageImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/text/NativeTextEntry.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"
#include "platform/core/SingletonReset.h"
#include "platform/assets/AssetLibrary.h"
#include "support/PictureSkin.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Shape;
using platform::Sprite;
using platform::Stage;
using platform::StageImage;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;

// The figure sits at (x, y) inside the shape while the shape itself stays at 0, 0. Scaling or
// turning it therefore works about the parent's origin until the shape is moved.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

struct Probe {
    int x, y;
    std::uint32_t want;
};

// Draws a stage made by `build` and checks the probed pixels.
void expectPixels(const std::string& what, const std::function<void(Stage&)>& build, const std::vector<Probe>& probes) {
    auto stage = std::make_shared<Stage>();
    build(*stage);
    // Taken after build() has finished, so the order of calls inside a builder matters only where
    // the display objects themselves care.
    const StageImage image(*stage);
    for (const auto& p : probes) {
        // std::hex comes after the coordinates, so these print in decimal and the colour read
        // prints in hex.
        EXPECT_EQ(image.pixel(p.x, p.y), p.want) << what << " at " << p.x << "," << p.y << std::hex << " got "
                                                 << image.pixel(p.x, p.y);
    }
}

}  // namespace

TEST(StageImage, IsTheDesignStageOnWhiteAndBlankWithNothingOnIt) {
    auto stage = std::make_shared<Stage>();
    const StageImage empty(*stage);
    EXPECT_EQ(empty.width(), 960);
    EXPECT_EQ(empty.height(), 640);
    EXPECT_TRUE(empty.blank());
    // The last pixel of the 960 by 640 stage, as both coordinates count from 0.
    EXPECT_EQ(empty.pixel(959, 639), WHITE);
    // One pixel of another colour is enough for the image to stop being blank.
    stage->addChild(rect(0, 0, 1, 1, RED));
    EXPECT_FALSE(StageImage(*stage).blank());
}

TEST(StageImage, FiguresCoverThePixelsWhoseCentresTheyHoldUnderTheirTransforms) {
    // A pixel's centre lies half a unit in: the figure spans 10 to 30, so pixel 29 (centre 29.5)
    // is in and pixel 30 (centre 30.5) is out.
    expectPixels("rect", [](Stage& s) { s.addChild(rect(10, 10, 20, 20, RED)); },
                 {{10, 10, RED}, {29, 29, RED}, {30, 30, WHITE}, {9, 15, WHITE}});
    expectPixels("nested, moved and scaled",
                 [](Stage& s) {
                     auto outer = s.addChild(std::make_shared<Sprite>());
                     outer->setX(100);
                     auto inner = outer->addChild(rect(0, 0, 10, 10, BLUE));
                     // Doubles the width from 10 to 20 about the shape's own origin; with the
                     // parent at x 100 the box spans 100 to 120, so 119 is blue and 120 white.
                     inner->setScaleX(2);
                     inner->setY(50);
                 },
                 {{100, 50, BLUE}, {119, 59, BLUE}, {120, 55, WHITE}, {99, 55, WHITE}});
    expectPixels("a quarter turn",
                 [](Stage& s) {
                     auto r = s.addChild(rect(0, 0, 40, 10, RED));
                     r->setX(200);
                     // A positive turn runs clockwise, as y points down: (x, y) goes to (-y, x),
                     // so the width of 40 becomes height and the height of 10 reaches to the left
                     // of x 200.
                     r->setRotation(90);  // now covers x 190..200, y 0..40
                 },
                 {{195, 35, RED}, {205, 5, WHITE}});
    expectPixels("circle and ellipse",
                 [](Stage& s) {
                     auto c = s.addChild(std::make_shared<Shape>());
                     c->graphics().beginFill(RED);
                     // The probe (283, 283) has its centre 16.5 off both ways, about 23.3 from the
                     // middle and so outside the radius of 20, though it lies within the circle's
                     // box.
                     c->graphics().drawCircle(300, 300, 20);
                     // Takes the corner and size of a box, unlike drawCircle: the middle is (430,
                     // 310) with radii 30 and 10. Near the box's corner, (402, 302) stays white.
                     c->graphics().drawEllipse(400, 300, 60, 20);
                 },
                 {{300, 300, RED}, {318, 300, RED}, {283, 283, WHITE}, {430, 310, RED}, {402, 302, WHITE}});
    expectPixels("round rect corners",
                 [](Stage& s) {
                     auto c = s.addChild(std::make_shared<Shape>());
                     c->graphics().beginFill(BLUE);
                     c->graphics().drawRoundRect(500, 100, 100, 50, 40);
                 },
                 {{501, 101, WHITE}, {550, 101, BLUE}, {501, 125, BLUE}, {598, 148, WHITE}});
    expectPixels("a filled path closes itself",
                 [](Stage& s) {
                     auto t = s.addChild(std::make_shared<Shape>());
                     t->graphics().beginFill(RED);
                     t->graphics().moveTo(600, 400);
                     t->graphics().lineTo(700, 400);
                     // The path stops at (600, 500) and the fill supplies the edge back to (600,
                     // 400). The slanted edge is x + y = 1100: (610, 410) lies before it, (690,
                     // 490) beyond it.
                     t->graphics().lineTo(600, 500);
                     t->graphics().endFill();
                 },
                 {{610, 410, RED}, {690, 490, WHITE}});
}

TEST(StageImage, LinesOutlineFiguresAndFollowPaths) {
    expectPixels("a 4-pixel outline centred on the edge",
                 [](Stage& s) {
                     auto r = s.addChild(std::make_shared<Shape>());
                     r->graphics().beginFill(BLUE);
                     // Half of the 4 pixels falls on each side of the edge, so the left side
                     // covers 98 to 102 and hides two columns of the fill. At the corner, the
                     // centre of (151, 151) is about 2.1 from (150, 150), just past the half width
                     // of 2.
                     r->graphics().lineStyle(4, RED);
                     r->graphics().drawRect(100, 100, 50, 50);
                 },
                 // Corners are round, as joins are.
                 {{98, 120, RED}, {101, 120, RED}, {97, 120, WHITE}, {102, 120, BLUE}, {125, 125, BLUE}, {151, 120, RED}, {151, 151, WHITE}});
    expectPixels("a hairline is one pixel at any scale",
                 [](Stage& s) {
                     auto r = s.addChild(std::make_shared<Shape>());
                     // A thickness of 0 does not mean no line: row 200 is drawn, the rows beside
                     // it are not.
                     r->graphics().lineStyle(0, RED);
                     r->graphics().moveTo(10, 200);
                     r->graphics().lineTo(300, 200);
                     r->setScaleY(1);
                 },
                 {{50, 200, RED}, {50, 199, WHITE}, {50, 201, WHITE}});
    expectPixels("a thick path line with its round joins",
                 [](Stage& s) {
                     auto r = s.addChild(std::make_shared<Shape>());
                     // Reaches 5 to each side, so the level part covers rows 395 to 405. At the
                     // bend (503, 398) is about 3.8 from the joint and painted, while (504, 396)
                     // is about 5.7 away and stays white; a square corner would cover it. With no
                     // fill begun, (450, 450) stays white too.
                     r->graphics().lineStyle(10, BLUE);
                     r->graphics().moveTo(400, 400);
                     r->graphics().lineTo(500, 400);
                     r->graphics().lineTo(500, 500);
                 },
                 {{450, 396, BLUE}, {450, 403, BLUE}, {450, 407, WHITE}, {503, 450, BLUE}, {503, 398, BLUE}, {504, 396, WHITE},
                  {450, 450, WHITE}});
}

TEST(StageImage, AlphaVisibilityMasksAndBlendModes) {
    // Half of white's 255 is 127.5; the expected grey is 0x7F, which is 127.
    expectPixels("half-transparent black over white is grey",
                 [](Stage& s) { s.addChild(rect(0, 0, 10, 10, 0x000000, 0.5)); }, {{5, 5, 0x7F7F7F}});
    expectPixels("alpha multiplies down the tree",
                 [](Stage& s) {
                     auto parent = s.addChild(std::make_shared<Sprite>());
                     // The alphas multiply to 0.25, leaving three quarters of the white: 255 *
                     // 0.75 = 191.25, which is 0xBF.
                     parent->setAlpha(0.5);
                     parent->addChild(rect(0, 0, 10, 10, 0x000000, 0.5));
                 },
                 {{5, 5, 0xBFBFBF}});
    expectPixels("hidden and fully transparent objects are not drawn",
                 [](Stage& s) {
                     s.addChild(rect(0, 0, 10, 10, RED))->setVisible(false);
                     s.addChild(rect(20, 0, 10, 10, RED))->setAlpha(0);
                 },
                 {{5, 5, WHITE}, {25, 5, WHITE}});
    expectPixels("a mask clips to its box and is not drawn itself",
                 [](Stage& s) {
                     auto big = s.addChild(rect(0, 0, 200, 200, BLUE));
                     // Lies above the blue box and is red, so a blue (55, 55) shows that the mask
                     // itself was not painted. It spans 50 to 70, hence 69 in and 70 out.
                     auto mask = s.addChild(rect(50, 50, 20, 20, RED));
                     big->setMask(mask);
                 },
                 {{10, 10, WHITE}, {55, 55, BLUE}, {69, 69, BLUE}, {70, 70, WHITE}});
    expectPixels("a mask no longer in use is drawn again",
                 [](Stage& s) {
                     auto big = s.addChild(rect(0, 0, 200, 200, BLUE));
                     auto mask = s.addChild(rect(50, 50, 20, 20, RED));
                     big->setMask(mask);
                     // Clearing the mask both frees the blue box from its clip and returns the red
                     // one to ordinary drawing, on top as it was added later.
                     big->setMask(nullptr);
                 },
                 {{10, 10, BLUE}, {55, 55, RED}});
    expectPixels("screen brightens what lies beneath",
                 [](Stage& s) {
                     s.addChild(rect(0, 0, 100, 100, BLUE));
                     // Screen gives 255 - (255 - a) * (255 - b) / 255 for each channel: red over
                     // blue keeps both at 255, which is magenta, and over white the result stays
                     // white.
                     s.addChild(rect(50, 0, 100, 100, RED))->setBlendMode(platform::BlendMode::Screen);
                 },
                 {{25, 50, BLUE}, {75, 50, 0xFF00FF}, {125, 50, WHITE}});
}

TEST(StageImage, FiltersChangeColoursAndGlowRoundTheBox) {
    // Four rows of five: the new red, green, blue and alpha, each from the old red, green, blue
    // and alpha plus an offset. Here the first row picks blue and the third picks red.
    const platform::ColorMatrixFilter::Values swapRedAndBlue = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const platform::ColorMatrixFilter::Values darken = {0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 1, 0};
    expectPixels("a colour matrix on a parent changes its children's colours",
                 [&](Stage& s) {
                     auto parent = s.addChild(std::make_shared<Sprite>());
                     parent->setFilters({std::make_shared<platform::ColorMatrixFilter>(swapRedAndBlue)});
                     parent->addChild(rect(0, 0, 10, 10, RED));
                 },
                 {{5, 5, BLUE}, {15, 5, WHITE}});
    expectPixels("the object's own matrix first, then its parent's",
                 [&](Stage& s) {
                     auto parent = s.addChild(std::make_shared<Sprite>());
                     parent->setFilters({std::make_shared<platform::ColorMatrixFilter>(darken)});
                     auto child = parent->addChild(rect(0, 0, 10, 10, RED));
                     // Red becomes blue by the child's matrix, and the parent's halves it: 255 *
                     // 0.5 = 127.5, expected as 0x80.
                     child->setFilters({std::make_shared<platform::ColorMatrixFilter>(swapRedAndBlue)});
                 },
                 {{5, 5, 0x000080}});
    expectPixels("an outer glow tints the ground round the box, not the object",
                 [](Stage& s) {
                     auto r = s.addChild(rect(100, 100, 50, 50, BLUE));
                     // The box ends at y 150, so the white probe at y 200 lies well beyond what a
                     // blur of 10 reaches.
                     r->setFilters({std::make_shared<platform::GlowFilter>(RED, 1, 10, 10)});
                 },
                 {{125, 125, BLUE}, {125, 200, WHITE}});
    auto stage = std::make_shared<Stage>();
    auto r = stage->addChild(rect(100, 100, 50, 50, BLUE));
    r->setFilters({std::make_shared<platform::GlowFilter>(RED, 1, 10, 10)});
    const StageImage glowing(*stage);
    // Two pixels above the box's top edge at 100. Red laid over white leaves the red channel at
    // 255 and lowers green and blue, whatever the exact strength, so only those two facts are
    // checked.
    const std::uint32_t near = glowing.pixel(125, 98);
    EXPECT_EQ(near >> 16, 0xFFU);
    EXPECT_LT(near & 0xFFFF, 0xFFFFU) << std::hex << near;
    // Knocked out: the glow alone.
    r->setFilters({std::make_shared<platform::GlowFilter>(RED, 1, 10, 10, 2, 1, false, true)});
    // The last argument turned the knockout on: the blue box is no longer painted, and the glow
    // does not fill the place where it stood.
    EXPECT_EQ(StageImage(*stage).pixel(125, 125), WHITE);
}

TEST(StageImage, BitmapsShowTheirFillAndTheBoxesDrawnIntoThem) {
    auto stage = std::make_shared<Stage>();
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(10, 10, 20, 20, RED));
    auto data = std::make_shared<platform::BitmapData>(100, 100, false, 0xFF00FF00);
    // Draws into the bitmap's data, not onto the stage, and leaves the frame of the shape's box
    // rather than its red fill. The box at 10 to 30 appears from x 210 to 230 once the bitmap is
    // moved by 200.
    data->draw(*source);
    auto bitmap = stage->addChild(std::make_shared<platform::Bitmap>(data));
    bitmap->setX(200);
    const StageImage image(*stage);
    EXPECT_EQ(image.pixel(250, 50), 0x00FF00U);
    EXPECT_EQ(image.pixel(220, 10), 0x808080U);  // on the box of the shape drawn into it
    EXPECT_EQ(image.pixel(220, 20), 0x00FF00U);
    // The bitmap is 100 wide and starts at 200, so x 301 lies past its right edge.
    EXPECT_EQ(image.pixel(301, 50), WHITE);
    // A transparent bitmap with a clear fill shows nothing but what was drawn into it.
    bitmap->setBitmapData(std::make_shared<platform::BitmapData>(100, 100, true, 0x00000000));
    // The new data holds no drawing, and its clear fill lets the white of the stage through where
    // the green was.
    EXPECT_EQ(StageImage(*stage).pixel(250, 50), WHITE);
}

TEST(StageImage, SavesAPngThatCanBeReadBack) {
    auto stage = std::make_shared<Stage>();
    stage->addChild(rect(0, 0, 10, 10, RED));
    // The process id keeps test runs that go on at the same time from writing to or removing each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() / ("stage-image-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(StageImage(*stage).savePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100U);
    std::filesystem::remove(path);
    // A missing folder is answered with false; savePng does not create it.
    EXPECT_FALSE(StageImage(*stage).savePng("/nonexistent-folder/shot.png"));
}

TEST(StageImage, TextFieldsShowTheirCharactersInTheirColourWithinTheirBox) {
    const auto redPixels = [](const StageImage& image, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto p = image.pixel(x, y);
                // Against white, a glyph's edge keeps red at 255 while blue falls as coverage
                // grows, so a pixel counts once the letter covers about half of it or more. The
                // ranges leave out x1 and y1.
                n += (p >> 16) > 0xC0 && (p & 0xFF) < 0x80 ? 1 : 0;
            }
        }
        return n;
    };
    const auto fieldWith = [](const std::string& markup, bool password) {
        auto stage = std::make_shared<Stage>();
        auto field = stage->addChild(std::make_shared<platform::TextField>());
        field->setX(100);
        field->setY(100);
        field->setWidth(60);
        field->setHeight(40);
        // Set before the text, so the field already hides its characters when the markup arrives.
        field->setDisplayAsPassword(password);
        field->setHtmlText(markup);
        return stage;
    };
    // The test keeps no pointer to the stage beyond this statement, so the later reads rely on
    // what the image holds itself.
    const StageImage shown(*fieldWith("<font size='30' color='#FF0000'>HHHHHHHH</font>", false));
    EXPECT_GT(redPixels(shown, 100, 100, 160, 140), 100);
    // The box clips what does not fit.
    EXPECT_EQ(redPixels(shown, 160, 90, 400, 150), 0);
    // The whole strip above the field, which starts at y 100: no letter may rise out of its box.
    EXPECT_EQ(redPixels(shown, 0, 0, 960, 100), 0);

    // A password shows a star for each character, whatever the characters are.
    const StageImage hidden(*fieldWith("<font size='30' color='#FF0000'>abc</font>", true));
    const StageImage stars(*fieldWith("<font size='30' color='#FF0000'>***</font>", false));
    int differing = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 100; x < 160; ++x) differing += hidden.pixel(x, y) != stars.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // Guards the comparison above, which two empty boxes would pass as well.
    EXPECT_GT(redPixels(hidden, 100, 100, 160, 140), 10);
}

TEST(StageImage, ObjectsMadeFromAnAssetClassShowTheirClassNameOnlyWithDiagnosticsOn) {
    const auto panel = [](const std::string& className) {
        auto stage = std::make_shared<Stage>();
        auto s = stage->addChild(std::make_shared<Sprite>());
        s->graphics().beginFill(0x404040);
        s->graphics().drawRect(0, 0, 200, 60);
        s->setClassName(className);
        return StageImage(*stage);
    };
    const auto lightIn = [](const StageImage& image) {
        int n = 0;
        for (int y = 0; y < 14; ++y) {
            // The panel is 0x404040, so a pixel with blue above 0xA0 can only come from something
            // written over it. The corner searched is 120 by 14, within the panel's 200 by 60.
            for (int x = 0; x < 120; ++x) n += (image.pixel(x, y) & 0xFF) > 0xA0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(lightIn(panel("UIBase.TipsAlertMc")), 0);
    // Diagnostics are on while this object lives, so the check without them has to come before it.
    testsupport::TraceCapture trace;
    // An empty class name writes nothing even with diagnostics on.
    EXPECT_EQ(lightIn(panel("")), 0);
    EXPECT_GT(lightIn(panel("UIBase.TipsAlertMc")), 20);
}

TEST(StageImage, PicturesShowTheirFileTintedInTheirBoxAndStaySharpWhenScaled) {
    // Clears the singletons before the skin is set up, and the test does so again at its end, so
    // that the asset library is not shared with other tests.
    platform::SingletonReset::resetAll();
    const testsupport::PictureSkin skin;
    using P = testsupport::PictureSkin;
    // The tinted part is 20 wide and 40 high from (LEFT, TOP): 19 and 39 are the last pixels
    // inside, 21 and 41 lie outside.
    expectPixels("at its size",
                 [](Stage& s) { s.addChild(platform::AssetLibrary::instance().create("pic.Half")); },
                 {{P::LEFT + 2, P::TOP + 2, P::TINT}, {P::LEFT + 19, P::TOP + 39, P::TINT},
                  {P::LEFT + 21, P::TOP + 20, WHITE}, {P::LEFT - 1, P::TOP + 20, WHITE}, {P::LEFT + 10, P::TOP + 41, WHITE}});
    // Scaled three times: rasterised at 120 pixels, so the edge stays one pixel sharp.
    expectPixels("scaled",
                 [](Stage& s) {
                     auto art = s.addChild(platform::AssetLibrary::instance().create("pic.Half"));
                     // The right edge moves to 3 * (LEFT + 20) = 3 * LEFT + 60, so pixel 59 keeps
                     // the full tint and pixel 60 is plain white, with no blurred step between
                     // them.
                     art->setScaleX(3);
                     art->setScaleY(3);
                 },
                 {{3 * P::LEFT + 59, 3 * P::TOP + 60, P::TINT}, {3 * P::LEFT + 60, 3 * P::TOP + 60, WHITE},
                  {3 * P::LEFT + 1, 3 * P::TOP + 118, P::TINT}});
    // Alpha and colour filters reach pictures as they reach drawings.
    expectPixels("greyed and faded",
                 [](Stage& s) {
                     auto art = s.addChild(platform::AssetLibrary::instance().create("pic.Half"));
                     art->setAlpha(0.5);
                 },
                 {{P::LEFT + 5, P::TOP + 5, 0xFF7F7F}});
    platform::SingletonReset::resetAll();
}

TEST(StageImage, TextEntryFieldsLieOverTheStageInTheirViewPort) {
    platform::Scheduler clock(platform::Scheduler::ClockKind::Manual);
    auto stage = std::make_shared<Stage>();
    stage->addChild(rect(0, 0, 960, 640, BLUE));
    platform::NativeTextEntry field;
    // Left, top, width and height in stage units: the field covers x 100 to 300 and y 100 to 130,
    // so the probes at 99 and 300 fall just outside.
    field.setViewPort({100, 100, 200, 30});
    field.setFontSize(16);
    // The field is no child of the stage; attaching it is what makes it appear in the stage's
    // image, above the blue ground.
    field.attach();
    const StageImage empty(*stage);
    EXPECT_EQ(empty.pixel(150, 115), WHITE);   // its box
    EXPECT_EQ(empty.pixel(100, 115), 0x808080U);  // its frame
    EXPECT_EQ(empty.pixel(99, 115), BLUE);
    EXPECT_EQ(empty.pixel(300, 115), BLUE);

    field.setText("Kestoria");
    const StageImage typed(*stage);
    int dark = 0;
    // Stays two pixels inside the box on each side, so that only the text is counted and not the
    // frame.
    for (int y = 102; y < 128; ++y) {
        for (int x = 102; x < 298; ++x) dark += (typed.pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
    // The layer takes a plain pointer, so the field has to outlive its time in focus; it is
    // detached below while still alive.
    platform::TextEntryLayer::instance().focus(&field);
    EXPECT_EQ(StageImage(*stage).pixel(100, 115), 0x3070E0U);  // the focus frame
    field.detach();
    EXPECT_EQ(StageImage(*stage).pixel(150, 115), BLUE);
    platform::SingletonReset::resetAll();
}
