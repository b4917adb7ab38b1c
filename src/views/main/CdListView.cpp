/*
 * Fills two lists with the rows CdFactory makes and passes taps on a row to the callbacks its
 * record carries. The constructor sets up both lists, then listens, then asks for the cooldowns,
 * so the answer finds everything in place. Each update redraws both lists from one getCdData()
 * call. A skin without one of the holders leaves that list null, which the update and the teardown
 * allow for.
 */
#include "views/main/CdListView.h"

#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/main/CdItemReder.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

std::vector<platform::ListItem> itemsOf(const CdFactory::Rows& rows) {
    std::vector<platform::ListItem> items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.emplace_back(row);
    return items;
}

}  // namespace

CdListView::CdListView() {
    setView(SKIN_CLASS);
    drawBackground(0);
    Language::setTxtByLanID(dis<platform::TextField>("S_cdlistTxt").get(), "2012,13001");
    if (auto button = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<TextButton>(std::move(button));
    const struct {
        std::string_view holder;
        std::unique_ptr<IconSeat>& seat;
        std::unique_ptr<ScrollListComponet>& list;
        void (CdListView::*onTap)();
    } lists[] = {{"listCon", listCon_, _list, &CdListView::onListTap},
                 {"listBuilderCon", listBuilderCon_, _listBuilder, &CdListView::onBuilderTap}};
    for (const auto& l : lists) {
        auto holder = dis<platform::Sprite>(l.holder);
        if (!holder) continue;
        l.seat = std::make_unique<IconSeat>(holder);
        l.list = std::make_unique<ScrollListComponet>();
        l.list->init(holder, IRender::classOf<CdItemReder>(), ROW_SKIN_CLASS, 1, 0, INSET, ROW_GAP);
        l.list->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, l.onTap);
    }
    listen(GameDefine::EVENT_CD_UPDATE, &CdListView::onCdUpdate);
    request(Player::FAMILY, Player::COOLDOWNS);
}

CdListView::~CdListView() = default;

void CdListView::onCdUpdate() {
    // getCdData() must run even if the first list is null: it also rebuilds the slot rows that
    // buildData() hands out.
    const CdFactory::Rows rows = factory_.getCdData();
    if (_list) _list->setData(itemsOf(rows));
    if (_listBuilder) _listBuilder->setData(itemsOf(factory_.buildData()));
}

// Rows show no selection; the part tapped decides between the speed-up and the link.
void CdListView::onRowTap(ScrollListComponet& list) {
    const auto* row = dynamic_cast<CdItemReder*>(list.currSelectedItem());
    list.setCurrSelectedItem(nullptr);
    if (!row || !row->record()) return;
    // A copy of the pointer keeps the record alive during its callback, even if that call leads to
    // the window closing or the rows being replaced.
    const std::shared_ptr<CDBarParas> record = row->record();
    const auto& target = list.target();
    // A tap on the button stops here even without a btnCallBack; it does not fall through to the
    // link.
    if (target && target->name() == "processBtn") {
        if (record->btnCallBack) record->btnCallBack(*record);
    } else if (record->linkFun) {
        record->linkFun(*record);
    }
}

void CdListView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.target() == closeBtn_->skin().get()) close();
}

void CdListView::close() {
    ViewController& views = ViewController::Instance();
    // When the controller holds this window, closing goes through it so that it lets go of its
    // pointer; a pop-up it does not hold destroys itself.
    if (views.levelThirdView().get() == this) {
        views.setLevelThirdView(nullptr);
    } else {
        destroy();
    }
}

void CdListView::destroy() {
    if (_list) {
        // The listener must be removed with the same method it was added with, and before the
        // reset, since onListTap() dereferences _list.
        _list->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &CdListView::onListTap);
        _list->destroy();
    }
    if (_listBuilder) {
        _listBuilder->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &CdListView::onBuilderTap);
        _listBuilder->destroy();
    }
    _list.reset();
    _listBuilder.reset();
    if (listCon_) listCon_->destroy();
    if (listBuilderCon_) listBuilderCon_->destroy();
    listCon_.reset();
    listBuilderCon_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
