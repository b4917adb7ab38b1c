/*
 * Lets a sprite take pointer hits through another sprite's shape, and hands drag requests to the
 * stage, doing nothing when there is none. A sprite is marked as serving as a shape while it is
 * the hit area, and unmarked when replaced or when the owner dies.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform {

Sprite::~Sprite() {
    if (hitArea_) setServesAsShape(hitArea_.get(), false);
}

void Sprite::setHitArea(std::shared_ptr<Sprite> area) {
    if (area == hitArea_) return;
    if (hitArea_) setServesAsShape(hitArea_.get(), false);
    hitArea_ = std::move(area);
    if (hitArea_) setServesAsShape(hitArea_.get(), true);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(*this);
}

PointerHit Sprite::pointerHitInside(const Point& local, const Point& global) {
    if (!hitArea_) return DisplayObjectContainer::pointerHitInside(local, global);
    // The inverse of the area's full matrix brings the global point into its own coordinates. A
    // matrix without an inverse, such as a scale of zero, gives no hit.
    const auto inverse = hitArea_->concatenatedMatrix().inverted();
    const bool inside = inverse && hitArea_->hitsShape(inverse->transformPoint(global));
    if (inside && mouseEnabled()) return {true, this};
    return {};
}

}  // namespace platform
