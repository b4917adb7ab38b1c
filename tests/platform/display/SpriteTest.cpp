#include "platform/display/Sprite.h"

#include "platform/events/MouseEvent.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>

using platform::MouseEvent;
using platform::Point;
using platform::Rectangle;
using platform::Sprite;

namespace {

// A scene larger than the stage that the player drags: the press arms it, the first move
// starts the drag, the release or leaving it ends the drag.
class Scene : public Sprite {
public:
    Scene() {
        graphics().beginFill(0x336633);
        graphics().drawRect(0, 0, 1600, 1000);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &Scene::onDown);
        addEventListener(MouseEvent::MOUSE_UP, this, &Scene::onUp);
        addEventListener(MouseEvent::MOUSE_OUT, this, &Scene::onUp);
    }
    void onDown() { addEventListener(MouseEvent::MOUSE_MOVE, this, &Scene::onMove); }
    void onMove() {
        removeEventListener(MouseEvent::MOUSE_MOVE, this, &Scene::onMove);
        startDrag(false, Rectangle{-640, -360, 640, 360});
    }
    void onUp() {
        removeEventListener(MouseEvent::MOUSE_MOVE, this, &Scene::onMove);
        stopDrag();
    }
};

// A knob that follows the pointer from the press on.
class Knob : public Sprite {
public:
    explicit Knob(bool lockCenter) : lockCenter_(lockCenter) {
        graphics().beginFill(0);
        graphics().drawRect(0, 0, 20, 20);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &Knob::onDown);
    }
    void onDown() { startDrag(lockCenter_, Rectangle{0, 0, 180, 0}); }

private:
    bool lockCenter_;
};

class SpriteTest : public testsupport::StageTest {};

}  // namespace

TEST_F(SpriteTest, ASceneIsDraggedWithinItsBounds) {
    auto scene = stage->addChild(std::make_shared<Scene>());
    // The first move only starts the drag, so a quarter of the way is not followed.
    ui.drag(*scene, -100, -60, 4);
    EXPECT_EQ(scene->x(), -75);
    EXPECT_EQ(scene->y(), -45);

    ui.drag(*scene, -800, -420, 4);
    EXPECT_EQ(scene->x(), -640);
    EXPECT_EQ(scene->y(), -360);
    ui.drag(*scene, 900, 600, 4);
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(scene->y(), 0);

    // A press and release without a move is a tap: nothing moves, and the drag is over.
    ui.tap(*scene);
    ui.moveTo({100, 100});
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(scene->y(), 0);

    // Held at its bounds, the scene slides out from under the pointer: leaving it ends the drag.
    ui.press(*scene);
    ui.moveTo({800, 520});
    ui.moveTo({700, 1100});
    EXPECT_EQ(scene->x(), -100);
    EXPECT_EQ(scene->y(), 0);
    ui.moveTo({600, 500});
    EXPECT_EQ(scene->x(), -100);
    ui.release();
}

TEST_F(SpriteTest, DragKeepsTheOffsetOrLocksTheOriginAndStopsOffTheStage) {
    auto track = stage->addChild(std::make_shared<Sprite>());
    track->setX(100);
    track->setY(200);
    auto knob = track->addChild(std::make_shared<Knob>(false));
    ui.pressAt({105, 205});  // 5 px into the knob
    ui.moveTo({155, 300});
    EXPECT_EQ(knob->x(), 50);
    EXPECT_EQ(knob->y(), 0);  // the bounds have no height
    ui.moveTo({900, 300});
    EXPECT_EQ(knob->x(), 180);
    ui.release();
    knob->stopDrag();
    ui.moveTo({120, 205});
    EXPECT_EQ(knob->x(), 180);

    auto locked = track->addChild(std::make_shared<Knob>(true));
    locked->setX(50);
    ui.pressAt({160, 210});
    EXPECT_EQ(locked->x(), 60);  // its origin jumps to the pointer
    track->removeChild(locked.get());
    ui.moveTo({200, 210});
    EXPECT_EQ(locked->x(), 60);
    stage->addChild(locked);
    ui.moveTo({10, 10});
    EXPECT_EQ(locked->x(), 60);  // that drag ended when it left the stage
}
