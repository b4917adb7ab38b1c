/*
 * Fills one seat of a list from an array row, writing the name as its label and putting a picture
 * chosen by id in the icon seat. init finds the parts once in the placed skin and showData reuses
 * them; a value that is not an array goes to clear instead.
 */
#include "views/maid/info/MaidUpgradePersonItemRender.h"

#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

MaidUpgradePersonItemRender::MaidUpgradePersonItemRender(std::shared_ptr<platform::Sprite> skin)
    : ItemRender(std::move(skin)) {
    MaidUpgradePersonItemRender::init();
}

// Defaulted here because the header only forward-declares IconSeat, and unique_ptr needs the
// complete type to delete it.
MaidUpgradePersonItemRender::~MaidUpgradePersonItemRender() = default;

void MaidUpgradePersonItemRender::init() {
    _label = childOf<platform::TextField>("txt_name");
    _bg = childOf<platform::MovieClip>("bg_mc");
    _icon = IconSeat::on(childOf<platform::Sprite>("con_mc"));
    setSelected(false);
    clear();
}

void MaidUpgradePersonItemRender::showData() {
    const platform::Value row = _data.value();
    if (!row.isArray()) {
        clear();
        return;
    }
    if (!skin()) return;
    setLabel(FieldReader::toText(row[0]));
    if (_icon) _icon->addDis(ObjectUtils::GetInstanceByClassName(CodeName::of("icon_", FieldReader::toText(row[1]))));
    skin()->setVisible(true);
}

void MaidUpgradePersonItemRender::clear() {
    if (_icon) _icon->addDis(nullptr);
    ItemRender::clear();
}

void MaidUpgradePersonItemRender::destroy() {
    if (_icon) _icon->destroy();
    _icon.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
