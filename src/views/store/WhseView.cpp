/*
 * Turns the warehouse list reply into records and placeholder cells for the grid, and keeps the
 * picked record in _current, from which the card is drawn and the actions take their item. An
 * action sends a request and changes no record itself; its answer comes back as an event, which
 * the REPLIES table links to the stored reply and the button concerned. After a success the whole
 * list is asked for again, so the new state reaches the screen through onListBack() alone.
 * Buttons, seats and the list may be null, when the skin lacks a child or after destroy(), hence
 * the tests before their use.
 */
#include "views/store/WhseView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "utils/RecordList.h"
#include "utils/TimeChange.h"
#include "views/AlertController.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/store/DegradeRequest.h"
#include "views/store/EquipCardText.h"
#include "views/store/PropItemListView.h"
#include "views/store/info/StorageGoodInfo.h"
#include "views/store/storeItemRenderer.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::ListItem;
using platform::Value;

constexpr double GRID_X = 20;
constexpr double GRID_Y = 30;

constexpr std::string_view REQUIRE_CAPTION = "2012,07007";
constexpr std::string_view COMMAND_CAPTION = "2012,07008";
constexpr std::string_view NOTHING_PICKED = "2012,07010";
constexpr std::string_view SELL_QUESTION = "2012,07015";
constexpr std::string_view PRICE = "2012,07030";
constexpr std::string_view SLOT_QUESTION = "2012,07031";
constexpr std::string_view SHARDS = "2012,07032";
constexpr std::string_view DONE = "2012,06022";

// The four buttons, by WhseView::Button: skin child and first label.
struct ButtonRow {
    std::string_view name;
    std::string_view labelId;
};
// The rows must keep the order of WhseView::Button, because the constructor uses the row number as
// the index into _buttons.
constexpr std::array<ButtonRow, WhseView::BUTTON_COUNT> BUTTONS{{
    {"bindBtn", "2012,07011"},
    {"degradBtn", "2012,07012"},
    {"sellBtn", "2012,07013"},
    {"claimBtn", "2012,07014"},
}};

// The card's texts, all emptied when it is cleared.
constexpr std::array<std::string_view, 12> CARD_TEXTS{
    "SrequireLvTxt", "ScommandLvTxt", "shardTxt",     "buyPriceTxt", "desTxt",   "nameTxt",
    "requireLvTxt",  "commandLvTxt",  "mainAtrriTxt", "subAtrriTxt", "timerTxt", "enchantValue"};

void show(const std::unique_ptr<IconSeat>& seat, std::shared_ptr<platform::DisplayObject> art) {
    if (seat) seat->addDis(art);
}

// The placeholders behind n items in a storage of S slots, so that the list fills whole pages:
// free slots up to S, then locked slots to the end of the page; a whole page of locked slots
// when the items fill their pages exactly.
void appendPlaceholders(std::vector<ListItem>& records, std::int32_t storage) {
    const auto append = [&records](std::int64_t count, std::string_view marker) {
        for (std::int64_t i = 0; i < count; ++i) records.emplace_back(StorageGoodInfo::placeholder(marker));
    };
    // Rounds up to a multiple of PAGE by integer division: 17 gives 32 / 16 * 16 = 32, while 16
    // gives 31 / 16 * 16 = 16 and 0 stays 0.
    const auto pageEnd = [](std::int64_t n) { return (n + WhseView::PAGE - 1) / WhseView::PAGE * WhseView::PAGE; };
    const auto n = static_cast<std::int64_t>(records.size());
    const std::int64_t S = storage;
    // With 10 items in 20 slots this adds 10 free cells and, as pageEnd(20) is 32, 12 locked ones:
    // 32 cells, two full pages. A storage of 32 slots gets no locked cell here.
    if (n < S) {
        append(S - n, StorageGoodInfo::FREE_SLOT);
        append(pageEnd(S) - S, StorageGoodInfo::LOCKED_SLOT);
        return;
    }
    // The items fill or exceed the storage, so there is no free cell. 20 items in 16 slots get 12
    // locked cells; 32 items in 32 slots leave nothing to round up and get a further page of 16,
    // so a locked cell to buy is still on offer.
    const std::int64_t last = n == S ? S : n;
    const std::int64_t locked = pageEnd(last) - last;
    append(locked > 0 ? locked : WhseView::PAGE, StorageGoodInfo::LOCKED_SLOT);
}

}  // namespace

// The replies of the actions: the stored reply, the button it enables again, how a refusal shows,
// and what a success does before the list is asked for again.
struct WhseView::Reply {
    std::string_view event;
    // A pointer to member, so the table names the place of the reply and replied() reads its value
    // from the proxy when the event arrives.
    Value CollectionProxy::*stored;
    std::size_t button;  // BUTTON_COUNT: none
    bool refusalAlert;   // a modal alert, else the box
    bool toHead;         // the go-to-head flag a success leaves
    std::string_view successBox;
};

// Rows are found by event, so their order is free. Bind and unbind share one button, and the slot
// purchase names none because it disables none. A sale is the one action that sends the highlight
// back to the first cell.
const std::array<WhseView::Reply, 6> WhseView::REPLIES{{
    {GameDefine::EVENT_STRENG_BIND, &CollectionProxy::equipStengthBindBack, BIND, false, false, ""},
    {GameDefine::EVENT_STRENG_UNBIND, &CollectionProxy::equipStrengthUpbindBack, BIND, false, false, ""},
    {GameDefine::EVENT_STORAGE_EQUIP_DEGRABACK, &CollectionProxy::equipDegraBack, DEGRADE, false, false, ""},
    {GameDefine::EVENT_STORAGE_SELLEQUIPBACK, &CollectionProxy::sellequipback, SELL, true, true, ""},
    {GameDefine::EVENT_STORAGE_CLAIM_TEMP_EQUIP, &CollectionProxy::claimTempEquipBack, CLAIM, false, false, DONE},
    {GameDefine::EVENT_STORAGE_BUYPLACEBACK, &CollectionProxy::buyplacereturn, BUTTON_COUNT, false, false, DONE},
}};

WhseView::WhseView() {
    setView(SKIN);
    for (std::size_t b = 0; b < BUTTON_COUNT; ++b) {
        auto skin = dis<platform::Sprite>(BUTTONS[b].name);
        if (!skin) continue;
        _buttons[b] = std::make_unique<TextButton>(std::move(skin));
        _buttons[b]->setLabel(Language::getLanguage(BUTTONS[b].labelId));
    }
    _goodIcon = IconSeat::on(dis<platform::Sprite>("goodIcon"));
    _goldIcon = IconSeat::on(dis<platform::Sprite>("goldIcon"));
    _timerIcon = IconSeat::on(dis<platform::Sprite>("timerIcon"));
    emptyCard();
    // Has to follow emptyCard(), which empties the two captions along with the other texts.
    showCaptions(true);

    _list = std::make_shared<PropItemListView>();
    _list->setName("list");
    _list->setX(GRID_X);
    _list->setY(GRID_Y);
    // After a new list the remembered cell is highlighted while the card is empty; without this a
    // tap on that cell would not bring its card back.
    _list->setPicksSelectedCell(true);
    addChild(_list);
    _list->addEventListener(ItemClickEvent::ITEM_CLICK, this, &WhseView::onPick, false, 0, true);

    listen(GameDefine::EVENT_STORAGE_GOODSLIST, &WhseView::onListBack);
    for (const Reply& r : REPLIES) listen(r.event, &WhseView::onReply);
}

WhseView::~WhseView() = default;

void WhseView::callData() { request(Store::FAMILY, Store::WAREHOUSE_LIST); }

void WhseView::onListBack() {
    const Value& reply = ModelLocator::Instance().collectionProxy().storageupdatelist;
    // A refused list leaves the grid, the card and the remembered position as they were.
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert1(FieldReader::toText(reply[1]));
        return;
    }
    // A negative size becomes 0, and the upper bound limits how many placeholder records a single
    // reply can create.
    _storageSize = std::clamp(FieldReader::toWhole(reply[3]), 0, STORAGE_LIMIT);
    _placePrice = FieldReader::toWhole(reply[4]);
    std::vector<ListItem> records;
    for (auto& item : RecordList::of(reply[5], &StorageGoodInfo::fromWarehouseRow)) records.emplace_back(item);
    // Must come after the items are in, since it takes their number from the size of the vector.
    appendPlaceholders(records, _storageSize);
    if (_list) {
        _list->setData(std::move(records));
        // The flag comes from the last successful action: after a sale the first cell is
        // highlighted, after a bind or degrade the remembered one.
        if (_goToHead) SELECTEDINDEX = 0;
        _list->setSelectedIndex(SELECTEDINDEX);
    }
    clearCard();
}

void WhseView::onReply(platform::Event& event) {
    const auto row = std::find_if(REPLIES.begin(), REPLIES.end(), [&](const Reply& r) { return r.event == event.type(); });
    if (row != REPLIES.end()) replied(*row);
}

void WhseView::replied(const Reply& reply) {
    // Done before the result is looked at, so that a refused action can be tried again without a
    // new pick.
    if (reply.button < BUTTON_COUNT && _buttons[reply.button]) _buttons[reply.button]->setEnabled(true);
    const Value& fields = ModelLocator::Instance().collectionProxy().*reply.stored;
    if (!FieldReader::succeeded(fields)) {
        const std::string text = FieldReader::toText(fields[1]);
        if (reply.refusalAlert) {
            ViewController::showAlert1(text);
        } else {
            SimpleAlertTip::showMsg(text);
        }
        return;
    }
    if (!reply.successBox.empty()) SimpleAlertTip::showMsg(Language::getLanguage(reply.successBox));
    // Set before the list is asked for, because onListBack() reads it; a refusal has returned
    // above and leaves the flag alone.
    _goToHead = reply.toHead;
    request(Store::FAMILY, Store::WAREHOUSE_LIST);
}

void WhseView::onPick(ItemClickEvent& event) {
    auto picked = event.geListInfo().record<StorageGoodInfo>();
    if (!picked) return;
    // Placeholder cells are stored here too; currentItem() keeps them away from the actions.
    _current = picked;
    enableButtons(true);
    showCaptions(true);
    if (picked->equipNmuber == StorageGoodInfo::LOCKED_SLOT) {
        askToBuySlot();
        // SELECTEDINDEX moves only when an item is picked, so this puts the highlight back from
        // the slot to the last such position.
        if (_list) _list->setSelectedIndex(SELECTEDINDEX);
        return;
    }
    if (picked->equipNmuber == StorageGoodInfo::FREE_SLOT) {
        if (_list) _list->setSelectedIndex(SELECTEDINDEX);
        // Also disables the buttons again that were enabled a few steps above for any kind of
        // cell.
        clearCard();
        return;
    }
    drawCard(*picked);
    SELECTEDINDEX = event.getIndex();
}

void WhseView::drawCard(const StorageGoodInfo& item) {
    setChildText("nameTxt", EquipCardText::name(item.equipName, item.equipRate));
    show(_goodIcon, BitmapUtils::getEquipmentBySprite(item.equipNmuber));
    show(_goldIcon, ObjectUtils::GetInstanceByClassName(IconProtocol::ICON_S018.iconClassName()));
    setChildText("buyPriceTxt", Language::getLanguage(PRICE, {item.equipBuyPrice}));
    setChildText("desTxt", item.equipInterduce);
    setChildText("requireLvTxt", item.equipLevelDemand);
    setChildText("commandLvTxt", std::to_string(item.equipStrengthLevel));
    setChildText("mainAtrriTxt", EquipCardText::attribute(item.equipMajorAttribute, item.equipMajorAttributeValue));
    setChildText("subAtrriTxt", EquipCardText::subAttribute(item.equipSubAttribute, item.equipSubAttributeValue));
    // Gives texts such as "3/10", pieces held over pieces needed, which are shown only for a
    // record marked as a piece.
    const std::string shards = std::to_string(item.currentPiecesCount) + "/" + std::to_string(item.piecesTotalCount);
    setChildText("shardTxt", item.isPiece ? Language::getLanguage(SHARDS, {shards}) : std::string());
    // An item that is not temporary passes null, as emptyCard() does, so the seat does not go on
    // showing the icon of the card before.
    show(_timerIcon, item.isTempSave ? ObjectUtils::GetInstanceByClassName(storeItemRenderer::TEMP_SAVE_CLASS) : nullptr);
    setChildText("enchantValue", EquipCardText::enchant(item.isEnchant, item.enchantClass, item.enchantValue));

    const std::int32_t level = item.equipStrengthLevel;
    // In the order of Button. A stored item of level 1 shows bind and sell, one of level 3 bind
    // and degrade; a temporary item of level 1 shows sell and claim, one of level 3 no button at
    // all.
    const bool shown[BUTTON_COUNT] = {!item.isTempSave, level > 1 && !item.isTempSave, level == 1,
                                      level == 1 && item.isTempSave};
    for (std::size_t b = 0; b < BUTTON_COUNT; ++b) {
        if (_buttons[b]) _buttons[b]->skin()->setVisible(shown[b]);
    }
    if (_buttons[BIND]) _buttons[BIND]->setLabel(item.bindLabel());
    // Called for items without an end time as well, so that the countdown of the card before does
    // not run on under this one.
    startCountdown(item.overTime);
}

void WhseView::clearCard() {
    // Stopped first, so that no later tick writes a time into the emptied card.
    _seconds.stop();
    emptyCard();
    enableButtons(false);
}

void WhseView::emptyCard() {
    for (std::string_view name : CARD_TEXTS) setChildText(name, "");
    for (const auto* seat : {&_goodIcon, &_goldIcon, &_timerIcon}) show(*seat, nullptr);
}

void WhseView::showCaptions(bool on) {
    setChildText("SrequireLvTxt", on ? Language::getLanguage(REQUIRE_CAPTION) : std::string());
    setChildText("ScommandLvTxt", on ? Language::getLanguage(COMMAND_CAPTION) : std::string());
}

void WhseView::enableButtons(bool on) {
    for (const auto& b : _buttons) {
        if (b) b->setEnabled(on);
    }
}

void WhseView::startCountdown(double overTime) { _seconds.startUntil(overTime); }

void WhseView::showTimeLeft(double seconds) const {
    // Fractions are dropped, so 59.8 is shown as 59 seconds. Zero or less writes nothing here;
    // emptying the text is left to the end callback of _seconds.
    if (seconds > 0) setChildText("timerTxt", TimeChange::instance().changTimerToShowDay(std::floor(seconds)));
}

void WhseView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    using Action = void (WhseView::*)();
    // Must keep the order of Button, as the position in this array picks the skin that the event
    // target is compared with.
    static constexpr Action ACTIONS[BUTTON_COUNT] = {&WhseView::bind, &WhseView::degrade, &WhseView::sell, &WhseView::claim};
    std::size_t b = 0;
    for (const Action action : ACTIONS) {
        if (_buttons[b] && target == _buttons[b]->skin().get()) {
            (this->*action)();
            return;
        }
        ++b;
    }
}

// Gives null before the first pick and for both kinds of slot, so each action has a single test to
// make.
std::shared_ptr<StorageGoodInfo> WhseView::currentItem() const {
    if (!_current || _current->equipNmuber == StorageGoodInfo::FREE_SLOT ||
        _current->equipNmuber == StorageGoodInfo::LOCKED_SLOT) {
        return nullptr;
    }
    return _current;
}

void WhseView::sell() {
    const auto item = currentItem();
    if (!item) {
        ViewController::showAlert1(Language::getLanguage(NOTHING_PICKED));
        return;
    }
    // The question can stay open after the view is gone, so the callback holds the view weakly.
    // The id is copied now, so the item sold is the one named in the question, even if another is
    // picked meanwhile.
    const std::weak_ptr<WhseView> weak = platform::holdOf(this);
    const std::string id = item->equipID;
    AlertController::show(Language::getLanguage(SELL_QUESTION, {MarkupText::escape(item->equipName)}), "",
                          AlertController::YES | AlertController::NO, [weak, id] {
                              const auto self = weak.lock();
                              if (!self) return;
                              // Disabled only on the answer yes, so a no leaves it usable; the
                              // reply to the sale enables it again.
                              if (self->_buttons[SELL]) self->_buttons[SELL]->setEnabled(false);
                              request(Store::FAMILY, Store::SELL, Value::array({id}));
                          });
}

void WhseView::degrade() {
    const auto item = currentItem();
    if (!item) return;
    // Disabled before sending, so that a second tap does not repeat the request while the reply is
    // awaited.
    if (_buttons[DEGRADE]) _buttons[DEGRADE]->setEnabled(false);
    DegradeRequest::send(item->equipID);
}

void WhseView::bind() {
    const auto item = currentItem();
    if (!item) return;
    // The state in the record is not changed here: the new one, and with it the new button label,
    // arrives with the list that follows a success.
    if (item->bindState == 0) request(Store::FAMILY, Store::BIND, Value::array({item->equipID}));
    if (item->bindState == 1) request(Store::FAMILY, Store::UNBIND, Value::array({item->equipID}));
    if (_buttons[BIND]) _buttons[BIND]->setEnabled(false);
}

void WhseView::claim() {
    const auto item = currentItem();
    if (!item) return;
    if (_buttons[CLAIM]) _buttons[CLAIM]->setEnabled(false);
    request(Store::FAMILY, Store::CLAIM, Value::array({item->equipID}));
}

void WhseView::askToBuySlot() {
    const std::weak_ptr<WhseView> weak = platform::holdOf(this);
    // The price is that of the last list reply. The purchase needs nothing from the view and is
    // sent even if the view has gone; only clearing the card on a no needs it alive.
    AlertController::show(
        Language::getLanguage(SLOT_QUESTION, {_placePrice}), "", AlertController::YES | AlertController::NO,
        [] { request(Store::FAMILY, Store::BUY_SLOT); }, "",
        [weak] {
            if (const auto self = weak.lock()) self->clearCard();
        });
}

void WhseView::destroy() {
    if (_list) {
        // The listener goes while the list still exists; after the reset below there is nothing
        // left to remove it from.
        _list->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &WhseView::onPick);
        _list->destroy();
    }
    _list.reset();
    for (auto& b : _buttons) {
        if (b) b->destroy();
        b.reset();
    }
    for (auto* seat : {&_goodIcon, &_goldIcon, &_timerIcon}) {
        if (*seat) (*seat)->destroy();
        seat->reset();
    }
    _current.reset();
    BaseView::destroy();
}

}  // namespace kestoria
