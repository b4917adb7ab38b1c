/*
 * Checks that drawing a display tree into a BitmapData records names, class names and bounds, and
 * that the record stays as it was when the tree changes. It then places a Bitmap in a sprite to
 * check the size it contributes and which object a pointer hit reports.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Bitmap;
using platform::BitmapData;
using platform::Rectangle;
using platform::Sprite;

TEST(BitmapData, SnapshotsTheVisibleSubtreeAsData) {
    auto root = std::make_shared<Sprite>();
    root->setName("root");
    auto layer = root->addChild(testsupport::box("layer", 10, 10, 100, 100));
    layer->setClassName("UIBase.Panel");
    layer->addChild(testsupport::box("part", 5, 5, 10, 10));
    root->addChild(testsupport::box("hidden", 0, 0, 5, 5))->setVisible(false);

    BitmapData shot(960, 640, false, 0xFF000000);
    shot.draw(*root);
    layer->setX(500);  // later changes leave the snapshot alone

    // Root, layer and part are recorded parent first; the invisible box is left out.
    ASSERT_EQ(shot.snapshot().size(), 3u);
    EXPECT_EQ(shot.snapshot()[0].name, "root");
    EXPECT_EQ(shot.snapshot()[1].name, "layer");
    EXPECT_EQ(shot.snapshot()[1].className, "UIBase.Panel");
    EXPECT_EQ(shot.snapshot()[1].bounds, (Rectangle{10, 10, 100, 100}));
    // The part's bounds are in the root's space: its own 5 plus the layer's 10 gives 15 on each
    // axis.
    EXPECT_EQ(shot.snapshot()[2].bounds, (Rectangle{15, 15, 10, 10}));
    EXPECT_EQ(shot.width(), 960);
    EXPECT_FALSE(shot.transparent());

    // A bitmap shows the data at its own size and is no pointer target of its own.
    auto holder = std::make_shared<Sprite>();
    auto picture = holder->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 30)));
    picture->setScaleX(0.5);
    // The 40 x 30 data at half horizontal scale covers 20 x 30.
    EXPECT_EQ(holder->getBounds(*holder), (Rectangle{0, 0, 20, 30}));
    EXPECT_TRUE(holder->pointerHit({10, 10}, {10, 10}).target == holder.get());
}
