#include "views/base/BaskMovieView.h"

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A scene on a plain filled clip of the given size; counts its taps.
class Scene : public kestoria::BaskMovieView {
public:
    Scene(double width, double height) {
        auto art = std::make_shared<platform::Sprite>();
        art->graphics().beginFill(0x335533);
        art->graphics().drawRect(0, 0, width, height);
        art->graphics().endFill();
        art_ = art;
        setView("", art);
    }
    void grow(double width, double height) {
        art_->graphics().clear();
        art_->graphics().beginFill(0x335533);
        art_->graphics().drawRect(0, 0, width, height);
        art_->graphics().endFill();
    }
    int taps = 0;

protected:
    void onClick(platform::MouseEvent& /*event*/) override { ++taps; }

private:
    std::shared_ptr<platform::Sprite> art_;
};

class BaskMovieViewTest : public testsupport::StageTest {
protected:
    std::shared_ptr<Scene> place(double width, double height) {
        auto scene = std::make_shared<Scene>(width, height);
        stage->addChild(scene);
        return scene;
    }
    static std::pair<double, double> at(const Scene& scene) { return {scene.x(), scene.y()}; }
    // Presses at `from`, moves one pixel (which arms the drag) and then to `to`, and releases:
    // the pointer stays on the stage, which the scene always covers.
    void drag(platform::Point from, platform::Point to) {
        ui.pressAt(from);
        ui.moveTo({from.x + 1, from.y + 1});
        ui.moveTo({to.x + 1, to.y + 1});
        ui.release();
    }
};

using Position = std::pair<double, double>;

}  // namespace

TEST_F(BaskMovieViewTest, ASceneIsDraggedWithinItsOverhangPastTheStage) {
    const auto scene = place(1600, 1000);
    drag({900, 600}, {10, 10});
    EXPECT_EQ(at(*scene), (Position{-640, -360}));
    drag({500, 300}, {550, 325});
    EXPECT_EQ(at(*scene), (Position{-590, -335}));
    drag({10, 10}, {950, 630});
    EXPECT_EQ(at(*scene), (Position{0, 0}));
    // The first move after the press only arms the drag: the scene follows from there.
    ui.drag(*scene, -200, -100, 1);
    EXPECT_EQ(at(*scene), (Position{0, 0}));
}

TEST_F(BaskMovieViewTest, APressWithoutAMoveStaysATap) {
    const auto scene = place(1600, 1000);
    ui.tap(*scene);
    EXPECT_EQ(at(*scene), (Position{0, 0}));
    EXPECT_EQ(scene->taps, 1);
    ui.moveTo({400, 400});  // a move without a press does nothing
    ui.moveTo({300, 300});
    EXPECT_EQ(at(*scene), (Position{0, 0}));

    // The release after a drag is no tap, on the scene or on a part of it.
    auto part = testsupport::box("part", 100, 100, 200, 200);
    int partTaps = 0;
    struct Counter : platform::Lifetime {
        int* n;
        void onClick() { ++*n; }
    } counter;
    counter.n = &partTaps;
    std::dynamic_pointer_cast<platform::Sprite>(scene->dis())->addChild(part);
    part->addEventListener(platform::MouseEvent::CLICK, &counter, &Counter::onClick);
    drag({600, 500}, {580, 480});
    ui.drag(*part, -40, -40, 2);
    EXPECT_EQ(at(*scene), (Position{-40, -40}));
    EXPECT_EQ(scene->taps, 1);
    EXPECT_EQ(partTaps, 0);
    ui.tap(*part);  // and the next press without a move is one again
    EXPECT_EQ(scene->taps, 2);
    EXPECT_EQ(partTaps, 1);
}

TEST_F(BaskMovieViewTest, TheBoundsAreTakenAtTheFirstDragAndKept) {
    const auto scene = place(1600, 1000);
    drag({500, 300}, {490, 290});
    scene->grow(2000, 1400);
    drag({900, 600}, {10, 10});
    EXPECT_EQ(at(*scene), (Position{-640, -360}));
}

TEST_F(BaskMovieViewTest, ASceneSmallerThanTheStageStaysAtTheOriginOnThatAxis) {
    const auto scene = place(800, 1000);
    drag({500, 500}, {200, 275});
    EXPECT_EQ(at(*scene), (Position{0, -225}));
    drag({300, 300}, {600, 630});
    EXPECT_EQ(at(*scene), (Position{0, 0}));
}

TEST_F(BaskMovieViewTest, ADestroyedSceneNoLongerDrags) {
    const auto scene = place(1600, 1000);
    scene->destroy();
    stage->addChild(scene);
    drag({900, 600}, {10, 10});
    EXPECT_EQ(at(*scene), (Position{0, 0}));
}
