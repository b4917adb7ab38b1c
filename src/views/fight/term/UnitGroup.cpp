/*
 * Passes an army's calls on to its nine seats: show() and setBlood() find a seat by number, the
 * others go through all of them. The constructor fills every slot, so the loops need no null
 * check.
 */
#include "views/fight/term/UnitGroup.h"

#include <string>

namespace kestoria::term {

UnitGroup::UnitGroup(const std::shared_ptr<platform::Sprite>& skin) {
    for (int k = 1; k <= SEATS; ++k) {
        auto child = skin ? std::dynamic_pointer_cast<platform::Sprite>(skin->getChildByName("u_" + std::to_string(k))) : nullptr;
        seats_[static_cast<std::size_t>(k - 1)] = std::make_unique<Unit>(child ? child : std::make_shared<platform::Sprite>());
    }
}

Unit* UnitGroup::seat(std::int64_t number) {
    // Numbers run from 1 while the array runs from 0: 9 gives seats_[8], and 0 or 10 gives null.
    if (number < 1 || number > SEATS) return nullptr;
    return seats_[static_cast<std::size_t>(number - 1)].get();
}

void UnitGroup::show(const ArmyVO::Units& units) {
    // Seats not named in the list keep what they show, so a fresh army needs clear() first; of two
    // units with one id the later stays.
    for (const auto& unit : units) {
        if (auto* at = unit ? seat(unit->id()) : nullptr) at->show(unit);
    }
}

void UnitGroup::clear() {
    for (auto& unit : seats_) unit->clear();
}

void UnitGroup::play(std::string_view label) {
    for (auto& unit : seats_) unit->play(label);
}

void UnitGroup::stop(int frame) {
    for (auto& unit : seats_) unit->stop(frame);
}

void UnitGroup::setScaleX(double scale) {
    for (auto& unit : seats_) unit->setScaleX(scale);
}

void UnitGroup::setBlood(std::int64_t number, std::int64_t count, bool gain) {
    if (auto* at = seat(number)) at->setBlood(count, gain);
}

void UnitGroup::destroy() {
    for (auto& unit : seats_) unit->destroy();
}

std::array<Unit*, UnitGroup::SEATS> UnitGroup::seats() {
    std::array<Unit*, SEATS> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = seats_[i].get();
    return out;
}

}  // namespace kestoria::term
