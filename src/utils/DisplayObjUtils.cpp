/*
 * Works out where a display object belongs and moves it there. Centring allows for art that does
 * not start at the object's origin; pinning measures where a point lies on the stage now and
 * shifts the object by the difference.
 */
#include "utils/DisplayObjUtils.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

platform::Point DisplayObjUtils::getCenterShowPoint(const platform::DisplayObject& object, double w, double h) {
    const platform::Rectangle b = object.getBounds(object);
    // b.x is where the art starts relative to the origin: art 40 wide starting at -20, in a box of
    // 100, gets (100 - 40) / 2 + 20 = 50.
    return {std::ceil((w - object.width()) / 2 - b.x), std::ceil((h - object.height()) / 2 - b.y)};
}

void DisplayObjUtils::setCenterShowPosition(platform::DisplayObject& object, double w, double h) {
    const platform::Point p = getCenterShowPoint(object, w, h);
    object.setX(p.x);
    object.setY(p.y);
}

void DisplayObjUtils::setPointShowPosition(platform::DisplayObject& object, const platform::Point& point,
                                           const platform::Point& target,
                                           const std::optional<platform::Rectangle>& bounds) {
    const platform::Point onStage = object.localToGlobal(point);
    // A point now at stage x 30 with its target at 50 moves the object 20 to the right.
    platform::Point p{target.x - onStage.x + object.x(), target.y - onStage.y + object.y()};
    if (bounds) {
        // std::clamp is undefined when its upper limit is below the lower; with std::max a
        // rectangle of negative width holds the object at its left edge.
        p.x = std::clamp(p.x, bounds->left(), std::max(bounds->left(), bounds->right()));
        p.y = std::clamp(p.y, bounds->top(), std::max(bounds->top(), bounds->bottom()));
    }
    object.setX(std::ceil(p.x));
    object.setY(std::ceil(p.y));
}

}  // namespace kestoria
