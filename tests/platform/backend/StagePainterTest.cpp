/*
 * Holds StagePainter to one promise: a frame brought up to date from its changes has the same
 * pixels as one painted whole. The tests paint a scene once, alter it, call paintChanges on the
 * same canvas and painter, and compare with a fresh canvas and a fresh painter. Others check the
 * box that paintChanges returns, so that a small change does not repaint the stage. A painter
 * compares with the frame it painted before, so a canvas and its painter stay together and the
 * calls must keep their order.
 */
#include "platform/backend/sdl/StagePainter.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/text/NativeTextEntry.h"
#include "platform/text/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

using platform::PixelBox;
using platform::Shape;
using platform::Sprite;
using platform::Stage;
using platform::StagePainter;

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;
constexpr PixelBox AREA{0, 0, WIDTH, HEIGHT};

// Drawn from 0, 0 and placed by setX and setY, unlike a figure drawn at its place, so a test can
// move it by its position alone. The outline of 1 straddles the edge and reaches slightly beyond w
// and h.
std::shared_ptr<Shape> box(double x, double y, double w, double h, std::uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(color, alpha);
    s->graphics().lineStyle(1, 0x000000);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

// Two panels of rows; one row per panel holds a label; the right panel is masked.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> left = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> right = std::make_shared<Sprite>();
    // Spans 170 to 290 by 20 to 110, while the right panel spans 160 to 300 by 10 to 160, so it
    // cuts the panel on all four sides.
    std::shared_ptr<Shape> mask = box(170, 20, 120, 90, 0);
    std::shared_ptr<platform::TextField> label = std::make_shared<platform::TextField>();

    Scene() {
        stage->addChild(left);
        stage->addChild(right);
        left->setX(10);
        left->setY(10);
        right->setX(160);
        right->setY(10);
        for (auto* panel : {left.get(), right.get()}) {
            // Child 0 of a panel is its ground and children 1 to 5 are its rows, which the indexes
            // used in the changes rely on. At alpha 0.9 the ground lets the stage show through, so
            // painting it twice over old pixels would alter the colour.
            panel->addChild(box(0, 0, 140, 150, 0x203040, 0.9));
            for (int r = 0; r < 5; ++r) panel->addChild(box(10, 10 + r * 25, 100, 18, 0x3060A0 + r * 0x101010));
        }
        label->setX(14);
        label->setY(12);
        label->setWidth(90);
        label->setHeight(16);
        label->setHtmlText("<font size='10' color='#FFFFFF'>Gold 120</font>");
        // Becomes child 6 of the left panel, above the rows, and lies within the first row, so a
        // change of text has to repaint what is beneath it too.
        left->addChild(label);
        // A child of the stage rather than of the panel it clips, so moving the panel does not
        // carry the mask along.
        stage->addChild(mask);
        right->setMask(mask);
    }
};

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    // Built from `surface`, which must therefore be declared before it.
    platform::SdlCanvas canvas{surface};
    ~Canvas() { SDL_FreeSurface(surface); }
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] bool samePixels(const Canvas& other) const {
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            // Compared row by row over WIDTH * 4 bytes, as the pitch may be larger and the padding
            // holds no pixels.
            if (std::memcmp(a, b, WIDTH * 4) != 0) return false;
        }
        return true;
    }
};

struct Change {
    std::string what;
    std::function<void(Scene&)> apply;
};

}  // namespace

TEST(StagePainterTest, AFramePaintedFromItsChangesEqualsTheFramePaintedWhole) {
    // Among them are changes that leave old pixels to be uncovered (a move, a removal, a hidden
    // row), ones that alter only the order, and ones that reach children through their parent. The
    // last entry reports a change without saying which object it was.
    const Change changes[] = {
        {"the label's text", [](Scene& s) { s.label->setHtmlText("<font size='10' color='#FFFFFF'>Gold 9</font>"); }},
        {"a row moved", [](Scene& s) { s.left->getChildAt(2)->setX(30); }},
        {"a panel moved, rows and all", [](Scene& s) { s.left->setY(30); }},
        {"a row removed", [](Scene& s) { s.left->removeChildAt(3); }},
        {"two rows swapped", [](Scene& s) { s.left->setChildIndex(s.left->getChildAt(1).get(), 4); }},
        {"a row hidden", [](Scene& s) { s.right->getChildAt(1)->setVisible(false); }},
        {"a row faded", [](Scene& s) { s.left->getChildAt(5)->setAlpha(0.3); }},
        {"a row redrawn", [](Scene& s) {
             // The cast holds because child 1 is a row made by box(). The drawing is changed in
             // place, with no setter of the shape called.
             auto& g = std::static_pointer_cast<Shape>(s.left->getChildAt(1))->graphics();
             g.clear();
             g.beginFill(0xFF0000);
             g.drawCircle(30, 30, 12);
         }},
        {"a glow on a row", [](Scene& s) {
             // The glow reaches past the row's own box, so the area to repaint is larger than the
             // row.
             s.left->getChildAt(4)->setFilters({std::make_shared<platform::GlowFilter>(0xFFFF00, 1, 12, 12)});
         }},
        {"a grey filter on a panel", [](Scene& s) {
             // The three colour rows are alike and their weights add up to 1, so a grey keeps its
             // value and colours turn to their weighted brightness.
             const platform::ColorMatrixFilter::Values grey = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0,
                                                               0.3, 0.59, 0.11, 0, 0, 0,   0,    0,    1, 0};
             s.right->setFilters({std::make_shared<platform::ColorMatrixFilter>(grey)});
         }},
        {"the mask moved", [](Scene& s) { s.mask->setY(60); }},
        {"a row added", [](Scene& s) { s.right->addChild(box(20, 120, 60, 30, 0x00FF00)); }},
        {"a whole change", [](Scene&) { (void)platform::DisplayChanges::changed(); }},
    };
    for (const auto& change : changes) {
        // A new scene, canvas and painter for each change, so that no change hides or builds on
        // another.
        Scene scene;
        Canvas kept;
        StagePainter painter;
        // The whole frame has to come first: it fills the canvas and gives the painter the state
        // that the changes are measured against.
        painter.paint(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
        change.apply(scene);
        (void)painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA);

        Canvas fresh;
        StagePainter whole;
        // This painter has seen no earlier frame. A spot that paintChanges missed would still hold
        // old pixels in `kept` and differ here.
        whole.paint(fresh.canvas, *scene.stage, platform::Matrix{}, AREA);
        EXPECT_TRUE(kept.samePixels(fresh)) << change.what;
    }
}

TEST(StagePainterTest, RepaintsOnlyAroundWhatChanged) {
    Scene scene;
    Canvas kept;
    StagePainter painter;
    painter.paint(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
    // The box returned is what was painted, so an empty one means that the canvas was left alone.
    EXPECT_TRUE(painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA).empty())
        << "nothing changed, nothing painted";

    scene.label->setHtmlText("<font size='10' color='#FFFFFF'>Gold 121</font>");
    const PixelBox drawn = painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
    EXPECT_FALSE(drawn.empty());
    // The label is 90 by 16, which leaves 10 and 14 pixels for edges and rounding; the stage is
    // 320 by 200.
    EXPECT_LE(drawn.right - drawn.left, 100) << "the label's box, not the stage";
    EXPECT_LE(drawn.bottom - drawn.top, 30);

    (void)platform::DisplayChanges::changed();
    EXPECT_EQ(painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA), AREA)
        << "a change no object records is painted whole";
    // Nothing on the stage has changed since the last call, but at half size every object lands
    // elsewhere, so the kept pixels are of no use.
    EXPECT_EQ(painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{0.5, 0, 0, 0.5, 0, 0}, AREA), AREA)
        << "a new transform is painted whole";
}

// Keys typed into a focused field, on the stage or laid over it, repaint that field and its caret
// alone, and the frame still equals one painted whole.
TEST(StagePainterTest, AKeystrokeRepaintsOnlyTheFieldItWentTo) {
    auto& layer = platform::TextEntryLayer::instance();
    Scene scene;
    auto input = std::make_shared<platform::TextField>();
    input->setType(platform::TextFieldType::Input);
    input->setX(170);
    input->setY(160);
    input->setWidth(120);
    input->setHeight(20);
    scene.stage->addChild(input);
    platform::NativeTextEntry native;
    // Left, top, width and height, so it spans 20 to 120 by 170 to 190, clear of the input field
    // at 170 to 290.
    native.setViewPort({20, 170, 100, 20});
    native.attach();

    Canvas kept;
    StagePainter painter;
    // Focused before the first paint, so that the kept frame already shows the focus and the first
    // keystroke is measured alone.
    layer.focusOnStage(*input, input);
    painter.paint(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
    // Presses, repaints, checks that the painted box lies around `field`, then compares with a
    // whole frame. Painter and canvas are shared between the calls, so each one starts from the
    // frame the last one left.
    const auto keys = [&](const std::function<void()>& press, const PixelBox& field, const std::string& what) {
        press();
        const PixelBox drawn = painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
        EXPECT_FALSE(drawn.empty()) << what;
        // Four pixels of slack on each side leave room for a frame or caret at the field's edge.
        EXPECT_GE(drawn.left, field.left - 4) << what;
        EXPECT_GE(drawn.top, field.top - 4) << what;
        EXPECT_LE(drawn.right, field.right + 4) << what;
        EXPECT_LE(drawn.bottom, field.bottom + 4) << what;
        Canvas fresh;
        StagePainter whole;
        whole.paint(fresh.canvas, *scene.stage, platform::Matrix{}, AREA);
        EXPECT_TRUE(kept.samePixels(fresh)) << what;
    };
    const PixelBox onStage{170, 160, 290, 180};
    keys([&] { layer.type("hello"); }, onStage, "typed on the stage");
    keys([&] { layer.backspace(); }, onStage, "a backspace on the stage");
    keys([&] { layer.moveCaret(platform::CaretMove::Home); }, onStage, "the caret moved on the stage");

    // Moving the focus alters both fields. It is painted here, outside `keys`, so that the next
    // keystroke is not charged with the field that lost it.
    layer.focus(&native);
    (void)painter.paintChanges(kept.canvas, *scene.stage, platform::Matrix{}, AREA);
    const PixelBox laidOver{20, 170, 120, 190};
    keys([&] { layer.type("hi"); }, laidOver, "typed in the field laid over the stage");
    keys([&] { layer.backspace(); }, laidOver, "a backspace in the field laid over the stage");
    // The layer outlives this test while `native` does not, so the focus is given up and the field
    // detached before it goes out of scope.
    layer.focus(nullptr);
    native.detach();
}

// A glow on a container goes around each of its parts, not around the box they span: between two
// parts far apart the ground stays as it was, right beside each part it glows.
TEST(StagePainterTest, AContainersGlowFollowsItsPartsNotTheBoxTheySpan) {
    const auto stage = std::make_shared<Stage>();
    auto holder = std::make_shared<Sprite>();
    // The parts span 20 to 50 and 200 to 230 across, 20 to 50 and 120 to 150 down; the box round
    // both is 20 to 230 by 20 to 150.
    holder->addChild(box(20, 20, 30, 30, 0x3060A0));
    holder->addChild(box(200, 120, 30, 30, 0x3060A0));
    holder->setFilters({std::make_shared<platform::GlowFilter>(0xFFFF00, 1, 12, 12)});
    stage->addChild(holder);
    Canvas canvas;
    StagePainter painter;
    painter.paint(canvas.canvas, *stage, platform::Matrix{}, AREA);
    const auto at = [&](int x, int y) {
        // The pitch counts bytes and a pixel takes four, hence the division. The alpha byte is
        // dropped, so only colours are compared.
        return static_cast<const Uint32*>(canvas.surface->pixels)[y * canvas.surface->pitch / 4 + x] & 0xFFFFFF;
    };
    // Read from a corner far from both parts, so the test needs no fixed value for the ground.
    const Uint32 ground = at(310, 190);
    EXPECT_EQ(at(120, 85), ground);  // between the parts, inside the box they span
    EXPECT_EQ(at(40, 140), ground);  // a corner of that box, far from both
    EXPECT_NE(at(54, 35), ground);   // just right of the first part
    EXPECT_NE(at(196, 135), ground); // just left of the second
}
