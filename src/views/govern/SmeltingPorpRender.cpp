/*
 * Draws one cell of the ore grid from an ore row. The constructor builds the skin once and keeps
 * handles to its parts, and setData() and setSelected() afterwards only rewrite those parts, so
 * one cell can show different ores in turn.
 */
#include "views/govern/SmeltingPorpRender.h"

#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/base/BaseView.h"
#include "views/govern/TargetParterRender.h"

namespace kestoria {

namespace {

constexpr std::size_t CODE = 0;
constexpr std::size_t LEVEL = 3;

template <class T>
std::shared_ptr<T> childOf(const platform::Sprite& skin, std::string_view name) {
    return std::dynamic_pointer_cast<T>(skin.getChildByName(name));
}

}  // namespace

SmeltingPorpRender::SmeltingPorpRender() {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    // Without the skin the cell stays blank: icon_, bg_ and label_ remain null, which is why the
    // later uses of icon_ and bg_ test them.
    if (!skin_) return;
    skin_->setName("itemSeat");
    addChild(skin_);
    icon_ = IconSeat::on(childOf<platform::Sprite>(*skin_, "iconMc"));
    bg_ = childOf<platform::MovieClip>(*skin_, "bgMc");
    label_ = childOf<platform::TextField>(*skin_, "labelTxt");
    // The item cell's worn mark: an ore is never worn.
    if (auto mark = skin_->getChildByName("itemSeatMaskMc")) mark->setVisible(false);
    // Puts bgMc on frame 1, so a new cell starts out unselected.
    setSelected(false);
}

std::string SmeltingPorpRender::pictureOf(const platform::Value& ore) {
    return TargetParterRender::assetName(PICTURE, FieldReader::toText(ore[CODE]));
}

void SmeltingPorpRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const platform::Value& ore = item.value();
    // A value that is not a row empties the cell, so it does not keep the picture and level of the
    // ore it showed before.
    if (!ore.isArray()) {
        if (icon_) icon_->addDis(nullptr);
        BaseView::setText(label_.get(), "");
        return;
    }
    if (icon_) icon_->addDis(ObjectUtils::GetInstanceByClassName(pictureOf(ore)));
    BaseView::setText(label_.get(), FieldReader::toText(ore[LEVEL]));
}

void SmeltingPorpRender::setSelected(bool on) {
    ListCell::setSelected(on);
    if (bg_) bg_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kestoria
