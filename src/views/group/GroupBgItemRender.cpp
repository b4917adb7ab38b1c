/*
 * Draws a guild as a list cell: the constructor builds the skin and looks up its parts, setData
 * fills flag, emblem and mark from the record, and setSelected moves the ground's frame. A missing
 * skin or child leaves its pointer null, and the cell then goes without that part.
 */
#include "views/group/GroupBgItemRender.h"

#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/SeatBox.h"
#include "views/group/CropsInfo.h"

namespace kestoria {

GroupBgItemRender::GroupBgItemRender() {
    setMouseChildren(false);
    skin_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin_) return;
    addChild(skin_);
    bgMc_ = std::dynamic_pointer_cast<platform::MovieClip>(skin_->getChildByName("bgMc"));
    icon_ = std::dynamic_pointer_cast<platform::Sprite>(skin_->getChildByName("icon"));
    iconBg_ = std::dynamic_pointer_cast<platform::Sprite>(skin_->getChildByName("iconBg"));
    titleTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("titleTxt"));
    if (bgMc_) bgMc_->gotoAndStop(1);
}

void GroupBgItemRender::showAsset(const std::shared_ptr<platform::Sprite>& seat, std::string_view asset) {
    if (!seat) return;
    // Emptied before the name is tested, so a seat given an empty name does not keep the picture
    // of the guild it showed before.
    SeatBox::empty(*seat);
    if (asset.empty()) return;
    SeatBox::show(*seat, ObjectUtils::GetInstanceByClassName(asset), 0, SeatBox::CENTER, false);
}

void GroupBgItemRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const auto guild = item.record<CropsInfo>();
    if (!guild) return;
    showAsset(iconBg_, guild->geturl());
    showAsset(icon_, guild->cropsPlaceNum);
    // The empty text is written too, which wipes a mark left by an earlier guild.
    Language::setTxtByValue(titleTxt_.get(), guild->isAreadyApply ? Language::getLanguage(APPLIED) : std::string());
}

void GroupBgItemRender::setSelected(bool on) {
    ListCell::setSelected(on);
    if (bgMc_) bgMc_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kestoria
