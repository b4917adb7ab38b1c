/*
 * Shows the blocked names in a scrolling list and reports the one to unblock through callBack. A
 * cell press stores its name in picked_ and enables the unblock button; a tap on that button hands
 * the name over and leaves the window without rows, so the owner has to call showData before
 * showing it again. The window does not change the owner's list of names itself.
 */
#include "views/chat/BlacklistView.h"

#include "platform/events/MouseEvent.h"
#include "utils/FieldReader.h"
#include "views/chat/BlacklistItemRender.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"

namespace kestoria {

BlacklistView::BlacklistView(const std::vector<std::string>& names) {
    setView(SKIN);
    if (auto seat = dis<platform::Sprite>("listCon")) {
        // The size is read before seat is moved from, after which it must not be used.
        const double width = seat->width();
        const double height = seat->height();
        listCon_ = std::make_unique<IconSeat>(std::move(seat));
        auto holder = std::make_shared<platform::Sprite>();
        listCon_->addChild(holder);
        list_ = std::make_unique<ScrollListComponet>(static_cast<int>(width), static_cast<int>(height));
        list_->init(holder, IRender::classOf<BlacklistItemRender>(), CELL_SKIN, CELLS_A_ROW);
        list_->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &BlacklistView::onCellPressed);
    }
    okBtn_ = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,18025");
    if (okBtn_) okBtn_->setEnabled(false);
    backBtn_ = TextButton::labelled(dis<platform::Sprite>("backBtn"), "2012,03007");
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    showData(names);
}

BlacklistView::~BlacklistView() = default;

void BlacklistView::showData(const std::vector<std::string>& names) {
    picked_.clear();
    if (!list_) return;
    std::vector<platform::ListItem> rows;
    for (const auto& name : names) rows.emplace_back(platform::Value::object({{"name", name}}));
    list_->setData(std::move(rows));
}

void BlacklistView::onCellPressed() {
    const IRender* cell = list_ ? list_->currSelectedItem() : nullptr;
    // A cell without a record leaves picked_ as it was while the button is still enabled, which is
    // why onClick tests for an empty pick before it acts.
    if (cell && !cell->data().isNull()) picked_ = FieldReader::text(cell->data().value()["name"]);
    if (okBtn_) okBtn_->setEnabled(true);
}

void BlacklistView::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    if (okBtn_ && target == okBtn_->skin().get()) {
        if (picked_.empty()) return;
        okBtn_->setEnabled(false);
        // Held in a local because the callback may call showData, which clears picked_, while its
        // argument has to stay valid.
        const std::string name = std::move(picked_);
        picked_.clear();
        if (list_) list_->setData(std::vector<platform::ListItem>{});
        if (callBack) callBack(name);
    } else if ((backBtn_ && target == backBtn_->skin().get()) || (closeBtn_ && target == closeBtn_->skin().get())) {
        leave();
    }
}

void BlacklistView::leave() {
    if (okBtn_) okBtn_->setEnabled(false);
    picked_.clear();
    if (list_) list_->setCurrSelectedItem(nullptr);
    hide();
}

// The listener comes off before the list is destroyed, and callBack is emptied so that a window
// still held somewhere no longer refers to its owner.
void BlacklistView::destroy() {
    if (list_) {
        list_->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &BlacklistView::onCellPressed);
        list_->destroy();
    }
    for (auto* b : {okBtn_.get(), backBtn_.get(), closeBtn_.get()}) {
        if (b) b->destroy();
    }
    if (listCon_) listCon_->destroy();
    callBack = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
