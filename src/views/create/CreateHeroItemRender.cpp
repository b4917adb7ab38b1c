/*
 * Draws one selectable portrait from its record, with the frame following the selection. The
 * constructor finds the seat through init, which showData needs before it can place a portrait.
 */
#include "views/create/CreateHeroItemRender.h"

#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

CreateHeroItemRender::CreateHeroItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Named with its class because a virtual call in a constructor does not reach a further
    // derived override.
    CreateHeroItemRender::init();
}

CreateHeroItemRender::~CreateHeroItemRender() = default;

void CreateHeroItemRender::init() {
    iconSeat_ = std::make_unique<IconSeat>(requiredChild<platform::Sprite>("iconSeat"));
    setSelected(false);
}

void CreateHeroItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    const auto portrait = ObjectUtils::GetInstanceByClassName(CodeName::of(PORTRAIT_PREFIX, _data.value().toString()));
    iconSeat_->addDis(portrait, 0, SeatBox::BOTTOM);
}

void CreateHeroItemRender::clear() {
    if (!skin()) return;
    // The seat is emptied too, so no old portrait remains for the next record.
    if (iconSeat_) iconSeat_->addDis(nullptr);
    ItemRender::clear();
}

void CreateHeroItemRender::setSelected(bool on) {
    ItemRender::setSelected(on);
    if (_bg) _bg->setVisible(on);
}

void CreateHeroItemRender::destroy() {
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
