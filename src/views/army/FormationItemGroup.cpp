/*
 * Builds FormationItem blocks from the named children of a grid clip and draws a Formation record
 * on them. setData only stores the record; showData closes the blocks, opens the listed ones, then
 * marks locked ones, in that order. The clip's own frame shows whether the grid is enabled, apart
 * from the blocks' frames.
 */
#include "views/army/FormationItemGroup.h"

#include "models/train/Formation.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/army/FormationItem.h"

#include <array>
#include <string_view>

namespace kestoria {

namespace {

// The texts of the first three locked blocks, lock list entries 2, 3 and 4.
constexpr std::array<std::string_view, 3> LOCK_TEXTS{"2012,09073", "2012,09074", "2012,09075"};
constexpr std::size_t FIRST_LOCK = 2;

platform::TextField* labelOf(const FormationItem& item) {
    const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(item.skin().get());
    return box ? dynamic_cast<platform::TextField*>(box->getChildByName("label_txt").get()) : nullptr;
}

}  // namespace

// The clip is taken from the base's skin because the parameter has already been moved from.
FormationItemGroup::FormationItemGroup(std::shared_ptr<platform::Sprite> skin)
    : IconButton(std::move(skin)), clip_(std::dynamic_pointer_cast<platform::MovieClip>(BaseComponet::skin())) {
    const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(BaseComponet::skin().get());
    for (int n = 1; n <= MAX_ITEM_NUM && box; ++n) {
        auto block = std::dynamic_pointer_cast<platform::Sprite>(box->getChildByName("Block" + std::to_string(n)));
        // A missing child is skipped, so block(n) matches the child "Block" n only when the
        // children before it are present.
        if (block) items_.push_back(std::make_unique<FormationItem>(std::move(block)));
    }
    if (clip_) clip_->gotoAndStop(1);
}

FormationItem* FormationItemGroup::block(int n) const {
    // Block 9 is items_[8]; 0 and 10 give null, so callers may pass numbers from a reply
    // unchecked.
    return n >= 1 && n <= static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void FormationItemGroup::setEnabled(bool on) {
    setEnabledFlag(on);
    if (clip_) clip_->gotoAndStop(on ? 1 : 2);
}

void FormationItemGroup::showData() {
    if (!BaseComponet::skin()) return;
    for (const auto& item : items_) {
        // The blocks are reused between records, so old texts and frames go first.
        if (auto* label = labelOf(*item)) label->setText("");
        item->setIsOpen(false);
    }
    if (const auto formation = _data.record<Formation>()) {
        for (const auto n : formation->OpenBlocks) {
            if (auto* item = block(n)) item->setIsOpen(true);
        }
        const auto& locks = formation->lockList;
        for (std::size_t i = FIRST_LOCK; locks.isArray() && i < locks.size(); ++i) {
            const auto n = Formation::blockOf(locks[i]);
            auto* item = n ? block(*n) : nullptr;
            // An open block stays open even if it is also listed as locked. Texts follow the
            // entry, not the blocks marked: if entry 2 is skipped here, entry 3 still gets
            // LOCK_TEXTS[1].
            if (!item || item->isOpen()) continue;
            item->setIsSign(true);
            if (i - FIRST_LOCK < LOCK_TEXTS.size()) {
                Language::setTxtByLanID(labelOf(*item), LOCK_TEXTS[i - FIRST_LOCK]);
            }
        }
    }
    BaseComponet::skin()->setVisible(true);
}

void FormationItemGroup::clear() {
    // The record and the block frames stay as they are; only the visibility changes.
    if (BaseComponet::skin()) BaseComponet::skin()->setVisible(false);
}

void FormationItemGroup::destroy() {
    for (const auto& item : items_) item->destroy();
    items_.clear();
    clip_.reset();
    _data = {};
    IconButton::destroy();
}

}  // namespace kestoria
