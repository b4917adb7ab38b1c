/*
 * Turns placeholders into transparent boxes and fits pictures into them. empty() has to run first:
 * show() takes the available space from the seat's current size, which then comes from the drawn
 * rectangle alone.
 */
#include "views/component/SeatBox.h"

#include "utils/ObjectUtils.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

void SeatBox::empty(platform::Sprite& skin) {
    // Read before the children go and the scale resets, since both change the size; 80.6 becomes
    // 80.
    const double width = std::trunc(skin.width());
    const double height = std::trunc(skin.height());
    ObjectUtils::removeAll(skin);
    skin.setScaleX(1);
    skin.setScaleY(1);
    platform::Graphics& g = skin.graphics();
    g.clear();
    g.lineStyle(0, 0, 0);
    g.beginFill(0, 0);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

void SeatBox::show(platform::Sprite& seat, const std::shared_ptr<platform::DisplayObject>& object, double margin,
                   std::string_view placement, bool withStrokes) {
    // The old picture goes before the seat is measured, or it could enlarge the box.
    ObjectUtils::removeAll(seat);
    if (!object) return;
    const double boxWidth = seat.width() - 2 * margin;
    const double boxHeight = seat.height() - 2 * margin;
    platform::DisplayObject& o = *object;
    if (o.width() > 0 && o.height() > 0) {
        // A 100 x 100 seat with margin 5 leaves 90 x 90; a 180 x 120 picture gets min(0.5, 0.75) =
        // 0.5 and shows at 90 x 60.
        const double s = std::min(boxWidth / o.width(), boxHeight / o.height());
        o.setScaleX(o.scaleX() * s);
        o.setScaleY(o.scaleY() * s);
    }
    const platform::Rectangle r = withStrokes ? o.getBounds(o) : o.getRect(o);
    // r is in the object's unscaled coordinates, hence the factor: bounds starting at -90 at scale
    // 0.5 shift the origin right by 45.
    const double x = (boxWidth - o.width()) / 2 - r.x * o.scaleX();
    if (placement == CENTER) {
        o.setX(x);
        o.setY((boxHeight - o.height()) / 2 - r.y * o.scaleY());
    } else if (placement == BOTTOM) {
        o.setX(x);
        o.setY(boxHeight - o.height() - r.y * o.scaleY());
    }
    seat.addChild(object);
}

}  // namespace kestoria
