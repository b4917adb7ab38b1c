/*
 * Lays items out in a row by reading the skin's last child instead of keeping an offset. Both
 * addItem() overloads end in place(), which positions the object, parents it and records it in
 * items_. destroyItems() walks that list for emptying and for destruction.
 */
#include "views/component/IconGroup.h"

#include "utils/ObjectUtils.h"
#include "views/component/SeatBox.h"

namespace kestoria {

IconGroup::IconGroup(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    SeatBox::empty(*this->skin());
}

void IconGroup::addItem(std::unique_ptr<BaseComponet> widget, double gap) {
    if (!widget || !widget->skin()) return;
    // Taken before the widget is moved: inside the braces the move would come first and leave a
    // null pointer to read from.
    auto object = widget->skin();
    place({std::move(widget), std::move(object)}, gap);
}

void IconGroup::addItem(std::shared_ptr<platform::DisplayObject> object, double gap) {
    if (!object) return;
    place({nullptr, std::move(object)}, gap);
}

void IconGroup::place(Item item, double gap) {
    platform::Sprite* row = skin().get();
    if (!row) return;
    platform::DisplayObject& o = *item.object;
    if (o.parent() == row) return;
    if (row->numChildren() == 0) {
        o.setX(0);
    } else {
        const auto& last = row->getChildAt(row->numChildren() - 1);
        // A last child at 40 with width 30 and a gap of 1 puts the new item at 71.
        o.setX(last->x() + last->width() + gap);
    }
    row->addChild(item.object);
    items_.push_back(std::move(item));
}

void IconGroup::destroyItems() {
    for (const Item& item : items_) {
        // A bare object is destroyed only if it is also an IDestroyable; others are just let go.
        if (item.widget) item.widget->destroy();
        else if (auto* view = dynamic_cast<IDestroyable*>(item.object.get())) view->destroy();
    }
    items_.clear();
}

void IconGroup::removeAllItem() {
    destroyItems();
    if (skin()) ObjectUtils::removeAll(*skin());
}

void IconGroup::destroy() {
    destroyItems();
    BaseComponet::destroy();
}

}  // namespace kestoria
