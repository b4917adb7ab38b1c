/*
 * Draws one server record in a list seat. The record arrives in the inherited _data, and
 * showData() fills the seat from it or hands over to clear() when there is none. Selection and
 * pointer status then change only the background's frame and the pointer setting, with _selected
 * deciding over the pointer.
 */
#include "views/system/SystemServerItemRender.h"

#include "models/ServerInfo.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/base/BaseView.h"
#include "views/component/IconSeat.h"

namespace kestoria {

// The loop stops before the last row, which serves as the fallback and is never compared. Type 2
// matches at index 1; types 0 and -1 match nothing and both get the last row, "2012,23049".
const SystemServerItemRender::ServerType& SystemServerItemRender::typeOf(std::int32_t type) {
    for (std::size_t i = 0; i + 1 < TYPES.size(); ++i) {
        if (TYPES[i].type == type) return TYPES[i];
    }
    return TYPES.back();
}

SystemServerItemRender::SystemServerItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Named with its class because a virtual call made in a constructor reaches no further than
    // this class anyway.
    SystemServerItemRender::init();
}

SystemServerItemRender::~SystemServerItemRender() = default;

void SystemServerItemRender::init() {
    bgIconseat_ = std::make_unique<IconSeat>(requiredChild<platform::Sprite>("bgIconseat"));
    nameTxt_ = requiredChild<platform::TextField>("nameTxt");
    flagTxt_ = requiredChild<platform::TextField>("flagTxt");
    bgClip_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(BG_SKIN));
    if (bgClip_) bgClip_->gotoAndStop(1);
}

std::shared_ptr<ServerInfo> SystemServerItemRender::server() const { return _data.record<ServerInfo>(); }

void SystemServerItemRender::showData() {
    const auto record = server();
    if (!record) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    skin()->setMouseEnabled(!_selected);
    // Put in again on each showing, since clear() takes the clip out of the seat.
    bgIconseat_->addDis(bgClip_);
    showBackgroundFrame(_selected ? 2 : 1);
    BaseView::setText(nameTxt_.get(), record->name);
    const ServerType& flag = typeOf(record->type);
    BaseView::setText(flagTxt_.get(), "<font color=\"" + std::string(flag.color) + "\">" +
                                          Language::getLanguage(flag.textId) + "</font>");
}

void SystemServerItemRender::clear() {
    // The bare seat stays in sight; it only cannot be chosen.
    if (!skin()) return;
    if (bgIconseat_) bgIconseat_->addDis(nullptr);
    if (nameTxt_) nameTxt_->setText("");
    if (flagTxt_) flagTxt_->setText("");
    skin()->setVisible(true);
    skin()->setMouseEnabled(false);
}

void SystemServerItemRender::setSelected(bool on) {
    _selected = on;
    if (!skin()) return;
    // A seat without a record keeps the state clear() gave it; _selected is still noted for the
    // next showData().
    if (!server()) return;
    showBackgroundFrame(on ? 2 : 1);
    setColorFilter(skin().get(), nullptr);
    skin()->setMouseEnabled(!on);
}

void SystemServerItemRender::setCurrStatus(int status) {
    ItemRender::setCurrStatus(status);
    // A selected seat stays on frame 2 whatever the pointer does.
    if (_selected) return;
    showBackgroundFrame(status == STATUS_OVER ? 2 : 1);
}

void SystemServerItemRender::showBackgroundFrame(int frame) const {
    if (bgClip_) bgClip_->gotoAndStop(frame);
}

void SystemServerItemRender::destroy() {
    if (bgIconseat_) bgIconseat_->destroy();
    bgIconseat_.reset();
    bgClip_.reset();
    nameTxt_.reset();
    flagTxt_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
