#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <optional>

namespace kestoria {

// Placing display objects: centring one in a box of w x h by its drawn bounds (so art not drawn
// from its origin is centred all the same), and bringing a point of one onto a point of the
// stage, optionally kept within a rectangle. Positions come out as whole pixels, rounded up.
class DisplayObjUtils {
public:
    [[nodiscard]] static platform::Point getCenterShowPoint(const platform::DisplayObject& object, double w, double h);
    static void setCenterShowPosition(platform::DisplayObject& object, double w, double h);
    // Moves the object so that `point` (in its own coordinates) lands on `target` (on the
    // stage). With `bounds`, a position outside it is brought to its edge on each axis alone.
    static void setPointShowPosition(platform::DisplayObject& object, const platform::Point& point,
                                     const platform::Point& target,
                                     const std::optional<platform::Rectangle>& bounds = std::nullopt);
};

}  // namespace kestoria
