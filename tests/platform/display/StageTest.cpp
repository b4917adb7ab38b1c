/*
 * Checks which display object the stage names as the pointer's target at a given point. Every case
 * builds the same small tree, may alter it through its setUp function, and compares the name of
 * the object that targetAt returns. The outcome depends on what is drawn at the point and on the
 * stacking order, then on visibility, mouse flags, masks and hit areas, which can hand the hit to
 * an ancestor or let it through to what lies beneath. Where nothing takes it, the stage itself is
 * the target.
 */
#include "platform/display/Stage.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using platform::Point;
using platform::Shape;
using platform::Sprite;
using platform::Stage;

namespace {

// stage > panel (0,0 200x200) > button (50,50 50x50) > icon (a shape, 10x10 at the button's origin)
struct Scene {
    // The members are already initialised when this body runs, so it only has to link them.
    // Positions are relative to the parent, which puts the icon at 50 to 60 on the stage.
    Scene() {
        stage->addChild(panel);
        panel->addChild(button);
        icon->graphics().beginFill(0xFF0000);
        icon->graphics().drawRect(0, 0, 10, 10);
        icon->setName("icon");
        button->addChild(icon);
    }
    // The result is dereferenced unchecked, which relies on targetAt falling back to the stage
    // where nothing is hit.
    [[nodiscard]] std::string at(double x, double y) const { return stage->targetAt({x, y})->name(); }

    std::shared_ptr<Stage> stage = [] {
        auto s = std::make_shared<Stage>();
        s->setName("stage");
        return s;
    }();
    std::shared_ptr<Sprite> panel = testsupport::box("panel", 0, 0, 200, 200);
    std::shared_ptr<Sprite> button = testsupport::box("button", 50, 50, 50, 50);
    std::shared_ptr<Shape> icon = std::make_shared<Shape>();
};

}  // namespace

TEST(Stage, HitTestingHonoursVisibilityPointerFlagsMasksAndHitAreas) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> setUp;
        Point at;
        std::string target;
    };
    // In the unaltered tree 55,55 lies on icon, button and panel, 90,90 on button and panel,
    // 150,150 on the panel alone and 500,500 on none of them.
    const Case cases[] = {
        {"a shape is claimed by its interactive parent", [](Scene&) {}, {55, 55}, "button"},
        {"the button's own drawing", [](Scene&) {}, {90, 90}, "button"},
        {"the panel around it", [](Scene&) {}, {150, 150}, "panel"},
        {"nothing there: the stage", [](Scene&) {}, {500, 500}, "stage"},
        {"mouseChildren off: the container takes its children's hits",
         [](Scene& s) { s.panel->setMouseChildren(false); }, {55, 55}, "panel"},
        {"mouseEnabled off: the pointer passes to what lies beneath",
         [](Scene& s) { s.button->setMouseEnabled(false); }, {90, 90}, "panel"},
        {"mouseEnabled off: also for its plain content",
         [](Scene& s) { s.button->setMouseEnabled(false); }, {55, 55}, "panel"},
        {"both off: the button lets everything through",
         [](Scene& s) {
             // With mouseChildren alone off, the button would take the icon's hits itself. With
             // mouseEnabled off as well it cannot, so the hit goes on to the panel.
             s.button->setMouseEnabled(false);
             s.button->setMouseChildren(false);
         },
         {55, 55}, "panel"},
        {"mouseEnabled off on the container still lets its children take the pointer",
         [](Scene& s) { s.panel->setMouseEnabled(false); }, {90, 90}, "button"},
        {"mouseEnabled off on the container: its own drawing lets the pointer through",
         [](Scene& s) { s.panel->setMouseEnabled(false); }, {150, 150}, "stage"},
        {"hidden objects take nothing", [](Scene& s) { s.button->setVisible(false); }, {90, 90}, "panel"},
        {"a hidden ancestor hides the subtree", [](Scene& s) { s.panel->setVisible(false); }, {90, 90}, "stage"},
        {"alpha 0 still takes the pointer", [](Scene& s) { s.button->setAlpha(0); }, {90, 90}, "button"},
        {"a fill at alpha 0 takes the pointer",
         [](Scene& s) {
             // Added last, the sheet lies above the panel and takes the hit that the button would
             // otherwise get.
             auto sheet = std::make_shared<Sprite>();
             sheet->setName("sheet");
             sheet->graphics().beginFill(0, 0);
             sheet->graphics().drawRect(0, 0, 960, 640);
             s.stage->addChild(sheet);
         },
         {90, 90}, "sheet"},
        {"outside a mask nothing shows",
         [](Scene& s) { s.panel->setMask(s.stage->addChild(testsupport::box("mask", 0, 0, 100, 100))); },
         {150, 150}, "stage"},
        {"inside a mask as usual, and the mask itself takes nothing",
         [](Scene& s) { s.panel->setMask(s.stage->addChild(testsupport::box("mask", 0, 0, 100, 100))); },
         {90, 90}, "button"},
        {"a hidden mask still masks",
         [](Scene& s) {
             // Hiding the mask does not lift its clipping: 150,150 is on the panel but outside the
             // 100 by 100 mask, so the panel cannot take it.
             auto mask = s.stage->addChild(testsupport::box("mask", 0, 0, 100, 100));
             mask->setVisible(false);
             s.panel->setMask(mask);
         },
         {150, 150}, "stage"},
        {"a hit area replaces the sprite's own shape",
         [](Scene& s) {
             // The area is a child of the stage, not of the button, and lies well away from the
             // button's own 50 to 100. It is hidden and still counts as the button's shape.
             auto area = s.stage->addChild(testsupport::box("area", 300, 300, 50, 50));
             area->setVisible(false);
             s.button->setHitArea(area);
         },
         {320, 320}, "button"},
        {"outside its hit area the sprite takes nothing",
         [](Scene& s) { s.button->setHitArea(s.stage->addChild(testsupport::box("area", 300, 300, 50, 50))); },
         {90, 90}, "panel"},
        {"an overlay that lets the pointer through",
         [](Scene& s) {
             // The spark covers 90,90 and would take the pointer if only mouseEnabled were off,
             // since that flag leaves children reachable. It takes both flags to let the whole
             // overlay through.
             auto effect = s.stage->addChild(testsupport::box("effect", 0, 0, 960, 640));
             effect->addChild(testsupport::box("spark", 50, 50, 100, 100));
             effect->setMouseEnabled(false);
             effect->setMouseChildren(false);
         },
         {90, 90}, "button"},
        {"transforms are followed",
         [](Scene& s) {
             // A point x in the panel lands at 960 - 2x on the stage. The test point 780 therefore
             // maps back to 90, which is on the button.
             s.panel->setX(960);
             s.panel->setScaleX(-2);
         },
         {960 - 2 * 90, 90}, "button"},
    };
    // The setUp functions change the tree in place, so each case needs a Scene of its own or its
    // flags and masks would carry over.
    for (const auto& c : cases) {
        Scene scene;
        c.setUp(scene);
        EXPECT_EQ(scene.at(c.at.x, c.at.y), c.target) << c.what;
    }
}
