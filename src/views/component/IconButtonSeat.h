#pragma once

#include "views/component/IconButton.h"
#include "views/component/SeatBox.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A seat that is also an icon button (hover brightens, disabled greys): the hero portraits of
// the formation screen. Its pictures are fitted by their bounds with strokes, and addChild
// stacks objects on what it shows.
class IconButtonSeat : public IconButton {
public:
    explicit IconButtonSeat(std::shared_ptr<platform::Sprite> skin);

    virtual void addDis(const std::shared_ptr<platform::DisplayObject>& object, double margin = 0,
                        std::string_view placement = SeatBox::CENTER);
    // On top of what the seat shows, as it is; null is ignored.
    virtual void addChild(const std::shared_ptr<platform::DisplayObject>& object);
};

}  // namespace kestoria
