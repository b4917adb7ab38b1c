/*
 * Lets the player pick a server and reports the result to the owner. The constructor copies the
 * proxy's servers into the list; the list's change event brings the picked record into
 * currSelecteData_, and the buttons end in confirm() or cancel(). Both close through close(),
 * after which the owner reads the choice from currSelecteData().
 */
#include "views/system/SystemServerListView.h"

#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "platform/events/MouseEvent.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/system/SystemServerItemRender.h"
#include "views/tip/SimpleAlertTip.h"

#include <vector>

namespace kestoria {

SystemServerListView::SystemServerListView() {
    setView(SKIN);
    if (auto skin = dis<platform::Sprite>("okBtn")) {
        okBtn_ = std::make_unique<TextButton>(std::move(skin));
        okBtn_->setLabel(Language::getLanguage("2012,07028"));
    }
    if (auto skin = dis<platform::Sprite>("backBtn")) {
        backBtn_ = std::make_unique<TextButton>(std::move(skin));
        backBtn_->setLabel(Language::getLanguage("2012,09063"));
    }
    if (auto skin = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(skin));
    fillList();
}

SystemServerListView::~SystemServerListView() = default;

void SystemServerListView::fillList() {
    auto area = dis<platform::DisplayObjectContainer>("listCon");
    if (!area) return;
    list_ = std::make_unique<ScrollListComponet>();
    list_->init(area, IRender::classOf<SystemServerItemRender>(), SEAT_SKIN, ACROSS);
    std::vector<platform::ListItem> records;
    if (const auto& servers = ModelLocator::Instance().systerProxy().severListData()) {
        // A seat reads its record as a shared ServerInfo, so each server is copied into one of its
        // own, apart from the proxy's list.
        for (const auto& server : *servers) records.emplace_back(std::make_shared<ServerInfo>(server));
    }
    list_->setData(std::move(records));
    // Added after setData(), so filling the list cannot reach onSeatChange().
    list_->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &SystemServerListView::onSeatChange);
}

void SystemServerListView::onSeatChange() {
    const auto* seat = dynamic_cast<const SystemServerItemRender*>(list_->currSelectedItem());
    const auto record = seat ? seat->server() : nullptr;
    // A seat without a record leaves the earlier choice standing. The record is copied by value,
    // so the choice does not depend on the list's rows.
    if (record) currSelecteData_ = *record;
}

void SystemServerListView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (okBtn_ && target == okBtn_->skin().get()) {
        confirm();
    } else if ((backBtn_ && target == backBtn_->skin().get()) || (closeBtn_ && target == closeBtn_->skin().get())) {
        cancel();
    }
}

void SystemServerListView::confirm() {
    // An empty choice passes this test and closes with the state as it stands, 0 unless the owner
    // set another. A chosen server of type -1 stops here with the chooser still open.
    if (currSelecteData_ && currSelecteData_->type == CLOSED_TYPE) {
        SimpleAlertTip::showMsg(Language::getLanguage("2012,24025"));
        return;
    }
    close(state);
}

void SystemServerListView::cancel() {
    // Cleared before close(), so the owner finds no choice when it is called back.
    currSelecteData_.reset();
    if (list_) list_->setCurrSelectedItem(nullptr);
    state = 1;
    close(state);
}

void SystemServerListView::close(int withState) {
    // Taken off the display first, so the callback runs with the chooser already gone from the
    // screen.
    ObjectUtils::removeSelf(this);
    if (callBack) callBack(withState);
}

void SystemServerListView::destroy() {
    if (list_) {
        list_->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &SystemServerListView::onSeatChange);
        list_->destroy();
    }
    list_.reset();
    // The buttons are of different types; the casts give the loop one common pointer type.
    for (BaseButton* button : {static_cast<BaseButton*>(okBtn_.get()), static_cast<BaseButton*>(backBtn_.get()),
                               static_cast<BaseButton*>(closeBtn_.get())}) {
        if (button) button->destroy();
    }
    okBtn_.reset();
    backBtn_.reset();
    closeBtn_.reset();
    // Also releases whatever the owner's function object holds.
    callBack = nullptr;
    currSelecteData_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
