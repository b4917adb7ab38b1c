/*
 * Lays a gold mine's flag, marker and text over children looked up by name in the skin. Both seats
 * are checked for null before each use, and taking an icon away means handing its seat null.
 */
#include "views/fight/GoldInfo.h"

#include "platform/text/TextField.h"
#include "views/component/IconSeat.h"

namespace kestoria {

GoldInfo::GoldInfo(std::shared_ptr<platform::Sprite> skin)
    : IconButton(std::move(skin)),
      flag_(IconSeat::on(childOf<platform::Sprite>("flagIcon"))),
      pic_(IconSeat::on(childOf<platform::Sprite>("picIcon"))),
      doubleTxt_(childOf<platform::TextField>("doubleTxt")) {}

GoldInfo::~GoldInfo() = default;

void GoldInfo::addFlagIcon(const std::shared_ptr<platform::DisplayObject>& flag) {
    if (flag_) flag_->addDis(flag);
}

void GoldInfo::remFlagIcon() {
    if (flag_) flag_->addDis(nullptr);
}

void GoldInfo::addPicIcon(const std::shared_ptr<platform::DisplayObject>& marker) {
    if (pic_) pic_->addDis(marker);
}

void GoldInfo::remPicIcon() {
    if (pic_) pic_->addDis(nullptr);
}

void GoldInfo::setDoubleText(std::string_view text) { BaseComponet::setText(doubleTxt_.get(), text, true); }

std::shared_ptr<platform::DisplayObject> GoldInfo::flagIcon() const { return flag_ ? flag_->icon() : nullptr; }

std::shared_ptr<platform::DisplayObject> GoldInfo::picIcon() const { return pic_ ? pic_->icon() : nullptr; }

// The seats go before the base class's own teardown. Afterwards both icon getters return null and
// the add and remove calls do nothing.
void GoldInfo::destroy() {
    for (auto* seat : {&flag_, &pic_}) {
        if (*seat) (*seat)->destroy();
        seat->reset();
    }
    doubleTxt_.reset();
    IconButton::destroy();
}

}  // namespace kestoria
