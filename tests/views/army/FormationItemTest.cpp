/*
 * Drives one block through a clip the test also holds, so each setter is checked by the frame it
 * leaves on that clip; the steps build on one another and their order matters.
 */
#include "views/army/FormationItem.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

std::shared_ptr<platform::MovieClip> blockClip() {
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setTotalFrames(3);
    // Started here so that the isPlaying check below proves the constructor stopped the clip.
    clip->play();
    return clip;
}

// Closed at start; isOpen keeps what it was given and shows frame 2 or 1; isSign shows frame 3
// or 2 and reads what is shown.
TEST(FormationItem, FramesFollowOpenAndSign) {
    const auto clip = blockClip();
    kestoria::FormationItem block(clip);
    EXPECT_EQ(clip->currentFrame(), kestoria::FormationItem::CLOSED);
    EXPECT_FALSE(clip->isPlaying());
    block.setIsOpen(true);
    EXPECT_TRUE(block.isOpen());
    EXPECT_EQ(clip->currentFrame(), kestoria::FormationItem::OPEN);
    block.setIsSign(true);
    EXPECT_TRUE(block.isSign());
    // Locking changes the frame only: isOpen still returns the true given earlier, though frame 3
    // is showing.
    EXPECT_TRUE(block.isOpen());
    EXPECT_EQ(clip->currentFrame(), kestoria::FormationItem::LOCKED);
    block.setIsSign(false);
    EXPECT_FALSE(block.isSign());
    EXPECT_EQ(clip->currentFrame(), kestoria::FormationItem::OPEN);
    block.setIsOpen(false);
    EXPECT_EQ(clip->currentFrame(), kestoria::FormationItem::CLOSED);
    block.destroy();
    // After destroy a setter must do no harm, and frame reads 0, which no real frame uses since
    // they count from 1.
    block.setIsSign(true);
    EXPECT_EQ(block.frame(), 0);
    EXPECT_THROW(kestoria::FormationItem(std::make_shared<platform::Sprite>()), std::invalid_argument);
}

}  // namespace
