/*
 * Joins a button's filters with a seat's box: the constructor empties the skin, addDis() replaces
 * its content with a fitted picture, and addChild() stacks more on top, which the next addDis()
 * also removes.
 */
#include "views/component/IconButtonSeat.h"

namespace kestoria {

IconButtonSeat::IconButtonSeat(std::shared_ptr<platform::Sprite> skin) : IconButton(std::move(skin)) {
    SeatBox::empty(*this->skin());
}

void IconButtonSeat::addDis(const std::shared_ptr<platform::DisplayObject>& object, double margin,
                            std::string_view placement) {
    if (skin()) SeatBox::show(*skin(), object, margin, placement, true);
}

void IconButtonSeat::addChild(const std::shared_ptr<platform::DisplayObject>& object) {
    if (skin() && object) skin()->addChild(object);
}

}  // namespace kestoria
