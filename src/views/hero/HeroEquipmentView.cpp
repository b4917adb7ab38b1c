/*
 * Shows a grid of items and opens one reused panel on the item chosen. callData sends the request,
 * onItems fills the grid from the shared model when its event comes, and onChoose fills the panel
 * for that item and the carousel's current hero. Closing is heard on the stage, where the tap that
 * chose the item arrives as well, so justChosen_ carries the news from onChoose to onStageTap.
 */
#include "views/hero/HeroEquipmentView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "models/train/Equipment.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "views/hero/EquipInfoPanle.h"
#include "views/hero/HeroListView.h"
#include "views/store/StoreListView.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr double GRID_DROP = 6;

}  // namespace

HeroEquipmentView::HeroEquipmentView() : grid_(std::make_shared<StoreListView>()) {
    grid_->setName("equipList");
    grid_->setX(carousel()->x() + carousel()->width());
    grid_->setY(carousel()->y() + GRID_DROP);
    grid_->setReportsCodeSelection(true);
    addChild(grid_);
    // The grid is this tab's own child: a strong listener would keep the tab alive.
    grid_->addEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroEquipmentView::onChoose, false, 0, true);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &HeroEquipmentView::onAddedToStage, false, 0, true);
    listen(GameDefine::EVENT_GET_AVARIBLE_EQUIP, &HeroEquipmentView::onItems);
}

HeroEquipmentView::~HeroEquipmentView() = default;

bool HeroEquipmentView::panelShown() const { return panel_ && panel_->parent() == this; }

void HeroEquipmentView::callData() {
    if (carousel() && !holdsCarousel()) {
        takeCarousel();
        // Adding a child again moves it to the top; otherwise the carousel just taken back would
        // lie over the open panel.
        if (panelShown()) addChild(panel_);
    }
    request(Store::FAMILY, Store::WEARABLE, platform::Value::array());
}

void HeroEquipmentView::onItems() {
    auto* app = GameApp::Instance();
    if (!app || !grid_) return;
    std::vector<platform::ListItem> records;
    for (const auto& item : ModelLocator::Instance().trainProxy().CanUseEquipments) records.emplace_back(item);
    grid_->setDp(records);
}

void HeroEquipmentView::onChoose(ItemClickEvent& event) {
    const auto item = event.geListInfo().record<Equipment>();
    if (!item || !carousel()) return;
    if (!panel_) panel_ = std::make_shared<EquipInfoPanle>(EquipInfoPanle::Kind::Equip);
    panel_->showData(item->Id, carousel()->currentHeroInfo());
    // An open panel is only refilled where it stands; the centring is worked out when it goes on.
    if (!panelShown()) {
        panel_->setX((width() - panel_->width()) / 2);
        panel_->setY((height() - panel_->height()) / 2);
        addChild(panel_);
    }
    justChosen_ = true;
}

void HeroEquipmentView::onAddedToStage(platform::Event& /*event*/) {
    // Done once: the tab can come onto the stage again, and one stage listener is enough.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &HeroEquipmentView::onAddedToStage);
    auto* on = stage();
    if (!on) return;
    auto shared = std::dynamic_pointer_cast<platform::Stage>(on->shared_from_this());
    // Held weakly, so that the tab does not own the stage but destroy can still find it to take
    // the listener off.
    stage_ = shared;
    // After every other handler of the tap: the stage is the last stop of its bubbling.
    shared->addEventListener(platform::MouseEvent::CLICK, this, &HeroEquipmentView::onStageTap, false, 0, true);
}

void HeroEquipmentView::onStageTap(platform::MouseEvent& /*event*/) {
    // The choosing tap finds justChosen_ true, keeps the panel and clears the flag; the next tap
    // finds it false and removes the panel.
    if (panelShown() && !justChosen_) removeChild(panel_.get());
    justChosen_ = false;
}

void HeroEquipmentView::destroy() {
    if (grid_) {
        grid_->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroEquipmentView::onChoose);
        grid_->destroy();
    }
    // Still registered if the tab never reached the stage; stage_ is then empty and the lock below
    // gives null.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &HeroEquipmentView::onAddedToStage);
    if (const auto on = stage_.lock()) on->removeEventListener(platform::MouseEvent::CLICK, this, &HeroEquipmentView::onStageTap);
    stage_.reset();
    if (panel_) panel_->destroy();
    panel_.reset();
    HeroCarouselTab::destroy();
}

}  // namespace kestoria
