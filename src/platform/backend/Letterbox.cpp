/*
 * Computes one scale and two offsets that map between stage and window. A 400 x 200 stage in an
 * 800 x 800 window gets scale 2 and bars of 200 above and below.
 */
#include "platform/backend/Letterbox.h"

#include <algorithm>

namespace platform {

Letterbox::Letterbox(int windowWidth, int windowHeight, int stageWidth, int stageHeight)
    : stageWidth_(std::max(stageWidth, 1)), stageHeight_(std::max(stageHeight, 1)) {
    const double w = std::max(windowWidth, 0);
    const double h = std::max(windowHeight, 0);
    scale_ = std::min(w / stageWidth_, h / stageHeight_);
    offsetX_ = (w - stageWidth_ * scale_) / 2;
    offsetY_ = (h - stageHeight_ * scale_) / 2;
}

Rectangle Letterbox::stageArea() const {
    return {offsetX_, offsetY_, stageWidth_ * scale_, stageHeight_ * scale_};
}

Point Letterbox::toStage(const Point& windowPoint) const {
    // A window without area has scale 0, so this point outside the stage replaces a division by
    // zero.
    if (scale_ <= 0) return {-1, -1};
    return {(windowPoint.x - offsetX_) / scale_, (windowPoint.y - offsetY_) / scale_};
}

}  // namespace platform
