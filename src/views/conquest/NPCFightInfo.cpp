/*
 * Fetches an NPC's fight records, lists them and starts the playback of the one pressed. showData
 * sends the request, onRecords takes the answer from the proxy and passes it to updata, and
 * onSelect hands the chosen record to the battle chain.
 */
#include "views/conquest/NPCFightInfo.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "utils/FieldReader.h"
#include "views/component/IconButton.h"
#include "views/component/list/ListComponet.h"
#include "views/conquest/ConquestItemRender.h"
#include "views/conquest/ConquestView.h"
#include "views/fight/FightChain.h"

namespace kestoria {

using namespace CommandCodes;

NPCFightInfo::NPCFightInfo() {
    setView(SKIN);
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // The first seat stands for the whole row: a skin without it gets no list, and list_ stays
    // null, which the other methods test for.
    if (skin && skin->getChildByName("itemBtn1")) {
        list_ = std::make_unique<ListComponet>();
        list_->init(nullptr, nullptr, IRender::classOf<ConquestItemRender>(), {}, SEATS, 1);
        list_->getItems(1, SEATS, "itemBtn", *skin);
        list_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &NPCFightInfo::onSelect);
    }
}

NPCFightInfo::~NPCFightInfo() = default;

void NPCFightInfo::showData(const platform::Value& row) {
    // Listening starts before the request, so the answer cannot be missed; onRecords stops it
    // again, making each request good for one answer.
    listen(GameDefine::EVENT_NPC_FIGHT_INFO_UPDATA, &NPCFightInfo::onRecords);
    request(World::FAMILY, World::NPC_FIGHTS, platform::Value::array({FieldReader::toText(row[0])}));
}

void NPCFightInfo::updata(const platform::Value& records) {
    if (records.isNull() || !list_) return;
    list_->setData(records);
}

void NPCFightInfo::onRecords() {
    unlisten(GameDefine::EVENT_NPC_FIGHT_INFO_UPDATA, &NPCFightInfo::onRecords);
    updata(ModelLocator::Instance().systerProxy().npc_fight_info);
}

// The battle of the pressed record; the playback closes this window with every other.
void NPCFightInfo::onSelect() {
    const IRender* seat = list_ ? list_->currSelectedItem() : nullptr;
    // A seat without a record starts nothing. Otherwise column 2 of the record goes to the chain,
    // with the return to the conquest map as its callback.
    if (!seat || seat->data().isNull()) return;
    FightChain::instance().watch(FieldReader::toText(seat->data().value()[2]), &ConquestView::backFromFight);
}

void NPCFightInfo::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) {
        PopWiewController::RemovAllWin();
    }
}

// The selection listener is removed while the list still exists, and the list and button are
// released before the base class cleans up.
void NPCFightInfo::destroy() {
    if (list_) {
        list_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &NPCFightInfo::onSelect);
        list_->destroy();
    }
    list_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
