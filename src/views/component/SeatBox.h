#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>

namespace kestoria {

// The box of icon seats and rows. A placeholder is emptied into an invisible box of its size
// (whole pixels) that keeps taking the pointer; a picture shown in it is scaled uniformly to
// fill the box less twice the margin, and placed by its drawn bounds, not its origin: centred,
// or centred across and standing on the bottom. The margin box starts at the seat's origin,
// so with a margin m the picture sits m pixels left of and above the centre. A picture of
// zero width or height is shown unscaled.
class SeatBox {
public:
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view BOTTOM = "bottom";

    static void empty(platform::Sprite& skin);
    // Replaces what the seat shows by the fitted object; null leaves the seat empty. Any other
    // placement keeps the object's position. `withStrokes`: the bounds include its lines.
    static void show(platform::Sprite& seat, const std::shared_ptr<platform::DisplayObject>& object, double margin,
                     std::string_view placement, bool withStrokes);
};

}  // namespace kestoria
