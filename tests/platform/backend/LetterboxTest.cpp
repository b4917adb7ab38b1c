/*
 * Checks how Letterbox fits a 960 by 640 stage into windows of other shapes, and that points map
 * from window to stage and back.
 */
#include "platform/backend/Letterbox.h"

#include <gtest/gtest.h>

#include <string>

using platform::Letterbox;
using platform::Point;
using platform::Rectangle;

TEST(Letterbox, FitsTheStageCentredAndMapsWindowPointsBack) {
    struct Case {
        std::string what;
        int w, h;
        double scale;
        Rectangle area;
        Point window;
        Point stage;
    };
    // The smaller ratio sets the scale: 480 by 640 gives min(0.5, 1) = 0.5, a stage 320 high and
    // bars of (640 - 320) / 2 = 160. Window point 240, 320 is then stage point 240 / 0.5, (320 -
    // 160) / 0.5 = 480, 320.
    const Case cases[] = {
        {"the design size", 960, 640, 1, {0, 0, 960, 640}, {480, 320}, {480, 320}},
        {"twice as large", 1920, 1280, 2, {0, 0, 1920, 1280}, {100, 50}, {50, 25}},
        {"wider: bars left and right", 1280, 640, 1, {160, 0, 960, 640}, {160, 0}, {0, 0}},
        {"taller: bars above and below", 480, 640, 0.5, {0, 160, 480, 320}, {240, 320}, {480, 320}},
        {"a point on a bar lies off the stage", 1280, 640, 1, {160, 0, 960, 640}, {100, 10}, {-60, 10}},
    };
    for (const auto& c : cases) {
        const Letterbox box(c.w, c.h, 960, 640);
        EXPECT_DOUBLE_EQ(box.scale(), c.scale) << c.what;
        EXPECT_EQ(box.stageArea(), c.area) << c.what;
        EXPECT_EQ(box.toStage(c.window), c.stage) << c.what;
        EXPECT_EQ(box.toWindow().transformPoint(c.stage), c.window) << c.what;
    }
    // A window shrunk to nothing shows no stage, and no window point lands on it.
    const Letterbox none(0, 0, 960, 640);
    EXPECT_EQ(none.stageArea().width, 0);
    // With no size there is no scale to divide by; the answer is a fixed point off the stage.
    EXPECT_EQ(none.toStage({0, 0}), (Point{-1, -1}));
}
