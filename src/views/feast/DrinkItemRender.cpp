/*
 * Wraps the skin's `iconSeat` child when built and destroys that seat before the base's own
 * destroy().
 */
#include "views/feast/DrinkItemRender.h"

#include "views/component/IconSeat.h"

namespace kestoria {

DrinkItemRender::DrinkItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Virtual calls in a constructor stop at this class, so the call names it.
    DrinkItemRender::init();
}

DrinkItemRender::~DrinkItemRender() = default;

void DrinkItemRender::init() { iconSeat_ = IconSeat::on(childOf<platform::Sprite>("iconSeat")); }

void DrinkItemRender::destroy() {
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
