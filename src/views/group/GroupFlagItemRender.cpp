/*
 * Shows one emblem id on a clip handed in by the caller. The flag ground is drawn once in init;
 * showData then swaps only the emblem above it, or hands over to clear when the id is empty.
 */
#include "views/group/GroupFlagItemRender.h"

#include "platform/display/MovieClip.h"
#include "utils/FieldReader.h"
#include "views/group/CropsInfo.h"
#include "views/group/GroupBgItemRender.h"

namespace kestoria {

GroupFlagItemRender::GroupFlagItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // A virtual call made while the base constructor runs cannot reach this override, so init is
    // called here, once the base is built.
    GroupFlagItemRender::init();
}

GroupFlagItemRender::~GroupFlagItemRender() = default;

void GroupFlagItemRender::init() {
    _bg = childOf<platform::MovieClip>("bgMc");
    if (_bg) _bg->gotoAndStop(1);
    GroupBgItemRender::showAsset(childOf<platform::Sprite>("iconBg"), FLAG_GROUND);
    setSelected(false);
}

std::string GroupFlagItemRender::emblemId() const { return FieldReader::toText(_data.value()); }

void GroupFlagItemRender::showData() {
    const std::string id = emblemId();
    if (id.empty()) {
        clear();
        return;
    }
    if (!skin()) return;
    GroupBgItemRender::showAsset(childOf<platform::Sprite>("icon"), CropsInfo::emblemAsset(id));
    // A seat that clear has hidden must be made visible again when it gets an id.
    skin()->setVisible(true);
}

void GroupFlagItemRender::clear() {
    if (!skin()) return;
    GroupBgItemRender::showAsset(childOf<platform::Sprite>("icon"), "");
    if (_bg) _bg->gotoAndStop(1);
    skin()->setVisible(false);
}

}  // namespace kestoria
