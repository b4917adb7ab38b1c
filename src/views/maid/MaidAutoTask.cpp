/*
 * Shows the maid's tasks in an expanding list and keeps it in step with the server's state.
 * callData() sends the request, and the success event brings onState(), which reads the shared
 * proxy and refills the rows. The _pending record links setting up and showing a task: it is
 * handed out through maidTaskVO(), and onCreated() puts that same object into the list as a
 * provisional row. A later state request then replaces it.
 */
#include "views/maid/MaidAutoTask.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskVO.h"
#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "platform/events/Event.h"
#include "platform/time/Scheduler.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/maid/MaidGameInfo.h"
#include "views/maid/info/MaidTaskItemRender.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

}  // namespace

MaidAutoTask::MaidAutoTask() : _pending(std::make_shared<MaidTaskVO>()) {
    setView(SKIN);
    _icon = IconSeat::on(dis<platform::Sprite>("imageIcon"));
    _provider = std::make_shared<platform::DataProvider>();
    _list = std::make_shared<ExpansionList>();
    _list->setCellRenderer([] { return std::make_shared<MaidTaskItemRender>(); });
    _list->setRowHeight(ROW_HEIGHT);
    _list->setMaxRowHeight(OPEN_HEIGHT);
    // Several rows can be selected at once, which is why onOpened() walks the whole selection.
    _list->setAllowMultipleSelection(true);
    _list->setBackground(nullptr);
    _list->setLabelField("type");
    _list->setSize(LIST_WIDTH, LIST_HEIGHT);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    _list->setDataProvider(_provider);
    _list->addEventListener(platform::Event::CHANGE, this, &MaidAutoTask::onOpened);
    addChild(_list);
    listen(GameDefine::EVENT_MAID_GET_DATA_SUCESSES, &MaidAutoTask::onState);
    listen(GameDefine::EVENT_MAID_CREATE_TASK_SUCESSES, &MaidAutoTask::onCreated);
}

MaidAutoTask::~MaidAutoTask() = default;

void MaidAutoTask::callData() { request(Maid::FAMILY, Maid::STATE); }

void MaidAutoTask::onState() {
    // destroy() drops _list and _provider together, so this one check covers both.
    if (!_list) return;
    _provider->removeAll();
    _provider->addItems(MaidGameInfo::itemsOf(ModelLocator::Instance().maidDataProxy().taskVOs()));
    _list->setDataProvider(_provider);
    MaidGameInfo::drawMaid(*this, _icon.get());
}

// The follow-up holds nothing of the tab: it goes out also when the window has gone.
void MaidAutoTask::onCreated() {
    if (_list) {
        // With isAdd off, onOpened() does not take this row for the add slot.
        _pending->isAdd = false;
        _pending->state = -1;
        std::vector<platform::ListItem> items = _provider->items();
        // Goes in before the last row: with two tasks and the add slot at index 2, the new row
        // takes index 2 and the slot moves to 3. An empty list has no last row, so end() - 1 would
        // be invalid and begin() is used.
        const auto at = items.empty() ? items.begin() : items.end() - 1;
        items.insert(at, platform::ListItem(_pending));
        // A provider of its own keeps each row on its cell: the add slot's grid stays open.
        _provider = std::make_shared<platform::DataProvider>(std::move(items));
        _list->setDataProvider(_provider);
    }
    platform::setTimeout(
        [] {
            request(Maid::FAMILY, Maid::STATE);
            request(Player::FAMILY, Player::COOLDOWNS);
        },
        FOLLOW_UP_MS);
}

void MaidAutoTask::onOpened() {
    if (!_list) return;
    const auto& items = _provider->items();
    for (const int index : _list->selectedIndices()) {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) continue;
        const auto task = items[static_cast<std::size_t>(index)].record<MaidTaskVO>();
        // The offset counts the rows above as closed: an add slot at index 3 scrolls to 3 * 72 =
        // 216.
        if (task && task->isAdd) _list->setVerticalScrollPosition(index * ROW_HEIGHT);
    }
}

void MaidAutoTask::addChildView(const std::shared_ptr<platform::DisplayObject>& view, double offsetX) {
    if (!view) return;
    // A view 400 wide on a tab 1000 wide lands at x = 300, plus offsetX.
    view->setX((width() - view->width()) / 2 + offsetX);
    view->setY(CHILD_Y);
    if (view->parent() != this) addChild(view);
}

void MaidAutoTask::destroy() {
    if (_list) {
        for (int i = 0; i < _list->length(); ++i) {
            if (auto cell = std::dynamic_pointer_cast<MaidTaskItemRender>(_list->cellAt(i))) cell->destroy();
        }
        ObjectUtils::removeSelf(_list.get());
        // The listener goes before the provider is cleared, so a change caused by the clearing
        // cannot reach onOpened().
        _list->removeEventListener(platform::Event::CHANGE, this, &MaidAutoTask::onOpened);
        _list->setDataProvider(nullptr);
    }
    // From here the null _list makes onState() and onOpened() return at once, while onCreated()
    // still sends its follow-up.
    _list.reset();
    _provider.reset();
    if (_icon) _icon->destroy();
    _icon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
