/*
 * Matches item detail replies to the panels that asked, using two lists. panels_ holds each panel
 * once, weakly, for events that concern all of them; waiting_ holds one entry per request, in
 * order of asking. A reply or a failure uses up the front entry, so asked has to be called once
 * for each request sent.
 */
#include "views/hero/EquipDetailsQueue.h"

#include "classes/GameDefine.h"
#include "net/CommandCodes.h"
#include "platform/core/SingletonSlot.h"
#include "views/hero/EquipInfoPanle.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

EquipDetailsQueue& EquipDetailsQueue::instance() {
    static platform::SingletonSlot<EquipDetailsQueue> slot;
    // The constructor is private, so make_unique could not reach it.
    return slot.get([] { return std::unique_ptr<EquipDetailsQueue>(new EquipDetailsQueue()); });
}

EquipDetailsQueue::EquipDetailsQueue() {
    listen(GameDefine::EVENT_EQUIPMENT_INFO, &EquipDetailsQueue::onDetails);
    listen(GameDefine::EVENT_EQUIPMENT_INFO_FAILED, &EquipDetailsQueue::onDetailsFailed);
    listen(GameDefine::EVENT_USE_EQUIP, &EquipDetailsQueue::onEquipChanged);
    listen(GameDefine::EVENT_UNUSE_EQUIP, &EquipDetailsQueue::onEquipChanged);
}

void EquipDetailsQueue::asked(const std::shared_ptr<EquipInfoPanle>& panel) {
    const bool known = std::any_of(panels_.begin(), panels_.end(), [&](const auto& p) { return p.lock() == panel; });
    if (!known) panels_.push_back(panel);
    waiting_.push_back(panel.get());
}

void EquipDetailsQueue::leave(const EquipInfoPanle* panel) {
    // Panels that have already died are swept out on the same pass.
    std::erase_if(panels_, [&](const auto& p) {
        const auto alive = p.lock();
        return !alive || alive.get() == panel;
    });
    std::erase(waiting_, panel);
}

std::vector<std::shared_ptr<EquipInfoPanle>> EquipDetailsQueue::panels() const {
    std::vector<std::shared_ptr<EquipInfoPanle>> alive;
    for (const auto& p : panels_) {
        if (auto panel = p.lock()) alive.push_back(std::move(panel));
    }
    return alive;
}

void EquipDetailsQueue::onDetails() {
    const EquipInfoPanle* addressee = nullptr;
    if (!waiting_.empty()) {
        // This pointer is only compared with live panels, never dereferenced.
        addressee = waiting_.front();
        waiting_.pop_front();
    }
    // Walks a copy that owns the panels, so one may leave during the loop without upsetting it.
    for (const auto& panel : panels()) panel->detailsArrived(panel.get() == addressee);
}

void EquipDetailsQueue::onDetailsFailed() {
    if (!waiting_.empty()) waiting_.pop_front();
}

void EquipDetailsQueue::onEquipChanged() {
    const auto alive = panels();
    // With no panel alive, no hero list is requested.
    if (alive.empty()) return;
    for (const auto& panel : alive) panel->hide();
    request(Hero::FAMILY, Hero::FULL_HERO_LIST, platform::Value::array());
}

}  // namespace kestoria
