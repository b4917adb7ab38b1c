/*
 * Wraps nine named block clips as FormationItems and drives two states on them, open and marked.
 * Callers give block numbers from 1, and item turns these into positions in items_ for the other
 * methods. showOpen sets the base state and the visibility, while showSign changes only marks.
 */
#include "views/hero/DeployFormationGroup.h"

#include "platform/display/MovieClip.h"

#include <string>

namespace kestoria {

DeployFormationGroup::DeployFormationGroup(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    for (int n = 1; n <= MAX_ITEM_NUM; ++n) {
        items_.push_back(std::make_unique<FormationItem>(requiredChild<platform::MovieClip>("Block" + std::to_string(n))));
    }
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(this->skin())) clip->gotoAndStop(1);
    this->skin()->setVisible(false);
}

FormationItem* DeployFormationGroup::item(int block) const {
    // Block 5 is items_[4]; 0 and 10 give null. Once destroy has emptied items_, every number
    // gives null.
    return block >= 1 && block <= static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(block - 1)].get() : nullptr;
}

void DeployFormationGroup::showOpen(const std::optional<std::vector<int>>& blocks) {
    if (!skin()) return;
    if (!blocks) {
        skin()->setVisible(false);
        return;
    }
    // Closing all blocks first keeps openings of an earlier call from adding up.
    for (const auto& block : items_) block->setIsOpen(false);
    for (const int n : *blocks) {
        if (auto* block = item(n)) block->setIsOpen(true);
    }
    skin()->setVisible(true);
}

void DeployFormationGroup::showSign(const std::vector<int>& blocks) {
    for (const auto& block : items_) {
        // Blocks without a mark are left alone, so they keep the look showOpen gave them.
        if (block->isSign()) block->setIsSign(false);
    }
    for (const int n : blocks) {
        if (auto* block = item(n)) block->setIsSign(true);
    }
}

std::vector<int> DeployFormationGroup::signedBlocks() const {
    std::vector<int> marked;
    for (int n = 1; n <= static_cast<int>(items_.size()); ++n) {
        if (item(n)->isSign()) marked.push_back(n);
    }
    return marked;
}

void DeployFormationGroup::destroy() {
    for (const auto& block : items_) block->destroy();
    items_.clear();
    BaseComponet::destroy();
}

}  // namespace kestoria
