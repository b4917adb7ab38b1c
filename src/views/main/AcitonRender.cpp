/*
 * Draws one shortcut seat from the record the list gave it. init() looks up the skin's children
 * once, showData() writes the record into them, and clear() empties and hides the seat when there
 * is no record. Each child may be missing from the skin, so each is tested before use.
 */
#include "views/main/AcitonRender.h"

#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

AcitonRender::AcitonRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Called here because the base constructor cannot reach this override: during its run the
    // object is not yet an AcitonRender.
    AcitonRender::init();
}

AcitonRender::~AcitonRender() = default;

void AcitonRender::init() {
    if (auto seat = childOf<platform::Sprite>("icon_seat")) iconSeat_ = std::make_unique<IconSeat>(std::move(seat));
    title_ = childOf<platform::TextField>("txt_label");
    name_ = childOf<platform::TextField>("txt_name");
}

void AcitonRender::showData() {
    if (_data.isNull() || !skin()) {
        clear();
        return;
    }
    skin()->setVisible(true);
    if (name_) name_->setHtmlText(FieldReader::toText(_data.field("label")));
    // The title is a language id and is looked up first, while the label above is shown as it
    // came.
    if (title_) title_->setText(Language::getLanguage(FieldReader::toText(_data.field("title"))));
    const std::string icon = FieldReader::toText(_data.field("iconName"));
    if (iconSeat_ && !icon.empty()) iconSeat_->addDis(ObjectUtils::GetInstanceByClassName(icon));
}

void AcitonRender::clear() {
    if (!skin()) return;
    skin()->setVisible(false);
    if (title_) title_->setText("");
    if (name_) name_->setText("");
    if (iconSeat_) iconSeat_->addDis(nullptr);
}

void AcitonRender::destroy() {
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    title_.reset();
    name_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
