/*
 * Builds the shared parts of a region card from the named children its skin holds. A child the
 * skin lacks leaves its pointer null, so the code tests each part before using it. Derived cards
 * find out what was tapped through isClose and buttonAt.
 */
#include "views/area/ItemSceen.h"

#include "platform/events/MouseEvent.h"
#include "views/component/IconButton.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

namespace kestoria {

ItemSceen::ItemSceen(std::string_view skin) {
    setView(skin);
    drawBackground(0.2);
    if (auto row = dis<platform::Sprite>("icon_group_mc")) iconGroup_ = std::make_unique<IconGroup>(std::move(row));
    if (auto seat = dis<platform::Sprite>("icon_mc")) icon_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
}

ItemSceen::~ItemSceen() = default;

bool ItemSceen::isClose(const platform::MouseEvent& event) const {
    return closeBtn_ && event.target() == closeBtn_->skin().get();
}

// Gives null for a tap outside the row, and also for a row item that is no TextButton, so the
// caller must test the result.
const TextButton* ItemSceen::buttonAt(const platform::MouseEvent& event) const {
    if (!iconGroup_) return nullptr;
    for (const auto& item : iconGroup_->items()) {
        if (item.object.get() == event.target()) return dynamic_cast<const TextButton*>(item.widget.get());
    }
    return nullptr;
}

void ItemSceen::destroy() {
    if (iconGroup_) iconGroup_->destroy();
    iconGroup_.reset();
    if (icon_) icon_->destroy();
    icon_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
