/*
 * Shows which side a slot belongs to: each public call passes one pair of flags to show(), which
 * writes both marks, so a switch also turns the previous mark off.
 */
#include "views/component/HPXItem.h"

namespace kestoria {

HPXItem::HPXItem(std::shared_ptr<platform::Sprite> skin)
    : IconButton(std::move(skin)),
      myself_(requiredChild<platform::DisplayObject>("sign_myself_mc")),
      other_(requiredChild<platform::DisplayObject>("sign_other_mc")) {
    hide();
}

void HPXItem::show(bool myself, bool other) {
    if (myself_) myself_->setVisible(myself);
    if (other_) other_->setVisible(other);
}

void HPXItem::hide() { show(false, false); }
void HPXItem::signMyself() { show(true, false); }
void HPXItem::signOther() { show(false, true); }

void HPXItem::destroy() {
    myself_.reset();
    other_.reset();
    IconButton::destroy();
}

}  // namespace kestoria
