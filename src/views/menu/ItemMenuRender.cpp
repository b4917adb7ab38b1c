/*
 * Draws one menu entry in a seat: showData() turns the row into a label, an icon and an enabled
 * state, or goes to clear() when there is no row or skin. The icon is made anew on each draw, so
 * filling, clearing and destroying all pass through dropIcon().
 */
#include "views/menu/ItemMenuRender.h"

#include "models/protocol/UIShowProtocol.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

#include <string>

namespace kestoria {

ItemMenuRender::ItemMenuRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Named with its class, as a virtual call in a constructor does not reach a further derived
    // override.
    ItemMenuRender::init();
}

ItemMenuRender::~ItemMenuRender() = default;

void ItemMenuRender::init() {
    if (auto seat = childOf<platform::Sprite>("iconSeat")) iconSeat_ = std::make_unique<IconSeat>(std::move(seat));
    // With the children shut out, the seat itself is the target of a tap on its icon.
    if (skin()) skin()->setMouseChildren(false);
}

void ItemMenuRender::dropIcon() {
    // The seat lets go of the clip before the button built on it is destroyed.
    if (iconSeat_) iconSeat_->addDis(nullptr);
    if (icon_) icon_->destroy();
    icon_.reset();
}

void ItemMenuRender::showData() {
    if (_data.isNull() || !skin()) {
        clear();
        return;
    }
    skin()->setVisible(true);
    const UIShowProtocol* feature = UIShowProtocol::byId(FieldReader::toText(_data.field("protocol")));
    setLabel(feature ? feature->label() : std::string());
    const bool enabled = FieldReader::isTruthy(_data.field("enabled"));
    dropIcon();
    auto clip = std::dynamic_pointer_cast<platform::Sprite>(
        ObjectUtils::GetInstanceByClassName(FieldReader::toText(_data.field("iconClass"))));
    if (clip) {
        icon_ = std::make_unique<TextButton>(clip);
        icon_->setEnabled(enabled);
        if (iconSeat_) iconSeat_->addDis(clip);
    }
    setEnabled(enabled);
}

void ItemMenuRender::clear() {
    dropIcon();
    ItemRender::clear();
}

void ItemMenuRender::destroy() {
    dropIcon();
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
