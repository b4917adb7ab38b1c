/*
 * Keeps one picture on an emptied placeholder. addDis() and addChild() clear the skin before
 * adding, and icon() reads the child list back, so there is no second record of the picture to
 * keep in step.
 */
#include "views/component/IconSeat.h"

#include "utils/ObjectUtils.h"

namespace kestoria {

std::unique_ptr<IconSeat> IconSeat::on(std::shared_ptr<platform::Sprite> skin) {
    return skin ? std::make_unique<IconSeat>(std::move(skin)) : nullptr;
}

IconSeat::IconSeat(std::shared_ptr<platform::Sprite> skin, double width, double height) : BaseComponet(std::move(skin)) {
    // Resizing comes before SeatBox::empty(), which takes the box size from the skin and then
    // resets its scale. With just one of the two sizes given, the placeholder keeps its own.
    if (width != 0 && height != 0) {
        this->skin()->setWidth(width);
        this->skin()->setHeight(height);
    }
    SeatBox::empty(*this->skin());
}

void IconSeat::addDis(const std::shared_ptr<platform::DisplayObject>& object, double margin, std::string_view placement) {
    if (skin()) SeatBox::show(*skin(), object, margin, placement, false);
}

void IconSeat::addChild(const std::shared_ptr<platform::DisplayObject>& object) {
    if (!skin()) return;
    ObjectUtils::removeAll(*skin());
    if (object) skin()->addChild(object);
}

std::shared_ptr<platform::DisplayObject> IconSeat::icon() const {
    return skin() && skin()->numChildren() > 0 ? skin()->getChildAt(0) : nullptr;
}

void IconSeat::destroy() {
    if (skin()) ObjectUtils::removeAll(*skin());
    BaseComponet::destroy();
}

}  // namespace kestoria
