#pragma once

#include "platform/core/Lifetime.h"
#include "views/base/ScreenKit.h"

#include <deque>
#include <memory>
#include <vector>

namespace kestoria {

class EquipInfoPanle;

// Where the item panels meet the app bus, so that every reply has one addressee and every
// success one follow-up. Item details (207/19) are answered in the order they were asked: a
// reply goes to the panel that asked first among those still waiting, and a failed one only
// takes that asker off the queue. An equip or unequip success takes every panel off the screen
// and asks for the hero list once.
class EquipDetailsQueue : public platform::Lifetime, public ScreenKit {
public:
    [[nodiscard]] static EquipDetailsQueue& instance();

    // The panel has sent 207/19 and waits for its reply; from its first request on it hears
    // every outcome until it leaves (destroyed).
    void asked(const std::shared_ptr<EquipInfoPanle>& panel);
    void leave(const EquipInfoPanle* panel);

private:
    EquipDetailsQueue();

    void onDetails();
    void onDetailsFailed();
    void onEquipChanged();

    // The panels alive now, in the order they first asked.
    [[nodiscard]] std::vector<std::shared_ptr<EquipInfoPanle>> panels() const;

    std::vector<std::weak_ptr<EquipInfoPanle>> panels_;
    std::deque<const EquipInfoPanle*> waiting_;
};

}  // namespace kestoria
