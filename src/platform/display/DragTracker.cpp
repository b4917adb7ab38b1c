/*
 * Turns pointer positions into sprite positions through a weak hold, so a drag does not keep its
 * sprite alive; start stores the offset and bounds that each follow applies.
 */
#include "platform/display/DragTracker.h"

#include "platform/display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

void DragTracker::start(Sprite& sprite, const Point& pointer, bool lockCenter, std::optional<Rectangle> bounds) {
    sprite_ = holdOf(&sprite);
    bounds_ = bounds;
    offset_ = {};
    if (!lockCenter && sprite.parent()) {
        const Point p = sprite.parent()->globalToLocal(pointer);
        // A sprite at x 50 grabbed at 53 gets offset -3, so a pointer at 60 puts it at 57.
        offset_ = {sprite.x() - p.x, sprite.y() - p.y};
    }
    follow(pointer);
}

void DragTracker::stop(const Sprite& sprite) {
    if (sprite_.lock().get() == &sprite) sprite_.reset();
}

void DragTracker::follow(const Point& pointer) {
    const auto sprite = sprite_.lock();
    if (!sprite) return;
    if (!sprite->stage() || !sprite->parent()) {
        sprite_.reset();
        return;
    }
    const Point p = sprite->parent()->globalToLocal(pointer);
    // A flattened parent gives no usable point; the sprite stays put and the drag goes on.
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    double x = p.x + offset_.x;
    double y = p.y + offset_.y;
    if (bounds_) {
        // std::clamp needs its low limit first, which a rectangle of negative width would reverse.
        x = std::clamp(x, std::min(bounds_->left(), bounds_->right()), std::max(bounds_->left(), bounds_->right()));
        y = std::clamp(y, std::min(bounds_->top(), bounds_->bottom()), std::max(bounds_->top(), bounds_->bottom()));
    }
    sprite->setX(x);
    sprite->setY(y);
}

}  // namespace platform
