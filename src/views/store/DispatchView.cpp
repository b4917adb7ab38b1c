/*
 * Runs the dispatch screen: two lists of option seats, a cooldown bar, and the current find with
 * its take and sell buttons. The dispatch list reply drives it: parseCMD() fills both lists,
 * isAccred, CD and _find, then redraws. Choosing a seat stores its number in _select, accredit()
 * sends it, and the answer leads to a fresh list request rather than a local update. Taking or
 * selling clears the find only once the server confirms. The constructor draws the empty state and
 * requests nothing; callData() asks for the first list.
 */
#include "views/store/DispatchView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/Countdown.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/store/AccreditaitionItemrRender.h"
#include "views/store/EquipCardText.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// The kind goes first in a dispatch request, followed by the seat number within that kind.
constexpr int HORSE_KIND = 1;
constexpr int MANTLE_KIND = 2;

constexpr std::string_view REQUIRE_CAPTION = "2012,07007";
constexpr std::string_view COMMAND_CAPTION = "2012,07008";
constexpr std::string_view DISPATCH_LABEL = "2012,07027";
constexpr std::string_view TAKE_LABEL = "2012,07028";
constexpr std::string_view SELL_LABEL = "2012,07013";
constexpr std::string_view COOLDOWN = "2012,07029";

constexpr std::array<std::string_view, 6> FIND_TEXTS{"goodsNameTxt", "adornTxt", "commandLvTxt",
                                                     "masterAttributeTxt", "subAttributeTxt", "decTxt"};

std::unique_ptr<TextButton> button(const BaseView& view, std::string_view name, std::string_view labelId) {
    auto skin = view.dis<platform::Sprite>(name);
    if (!skin) return nullptr;
    auto made = std::make_unique<TextButton>(std::move(skin));
    made->setLabel(Language::getLanguage(labelId));
    return made;
}

// Four seats of one kind: each row [slot, cost] at seat slot - 1 as [number, cost]; a slot
// outside 1 to 4 is ignored.
Value seatsOf(const Value& rows, int offset) {
    // All four seats start null, so a slot the reply leaves out shows as an empty, hidden seat.
    Value seats = Value::array({Value(), Value(), Value(), Value()});
    const Value table = FieldReader::table(rows);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto slot = FieldReader::index(table[i][0], 1, DispatchView::SEATS);
        if (!slot) continue;
        // Slot 3 with cost 50 and offset 0 becomes [3, 50] at index 2. For mantles the offset
        // raises the number, so that one number can tell both kinds apart.
        seats.set(static_cast<std::size_t>(*slot - 1), Value::array({*slot + offset, table[i][1]}));
    }
    return seats;
}

std::string hex(std::uint32_t colour) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out = "#";
    // Writes six digits from the highest of the low 24 bits down, keeping leading zeros: 0x00FF7A
    // gives #00FF7A.
    for (int shift = 20; shift >= 0; shift -= 4) out += DIGITS[(colour >> shift) & 0xF];
    return out;
}

}  // namespace

DispatchView::DispatchView() {
    setView(SKIN);
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // Without item1 in the skin neither list is made, so the methods that use the lists test the
    // pointers first.
    if (skin && skin->getChildByName("item1")) {
        _horses = std::make_unique<ListComponet>();
        _horses->init(nullptr, nullptr, IRender::classOf<AccreditaitionItemrRender>(), {}, SEATS, 1);
        _horses->getItems(1, SEATS, "item", *skin);
        _horses->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &DispatchView::onHorseSelect);
        _mantles = std::make_unique<ListComponet>();
        _mantles->init(nullptr, nullptr, IRender::classOf<AccreditaitionItemrRender>(), {}, SEATS, 1);
        // The skin's children are numbered through both lists: the first SEATS belong to the
        // horses, the next SEATS to the mantles.
        _mantles->getItems(SEATS + 1, 2 * SEATS, "item", *skin);
        _mantles->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &DispatchView::onMantleSelect);
    }
    _dispatch = button(*this, "accreditaitionBtn", DISPATCH_LABEL);
    // Dispatch acts through its own tap callback, while the take and sell buttons are told apart
    // in onClick().
    if (_dispatch) _dispatch->onTap([this] { accredit(); });
    _take = button(*this, "confimBtn", TAKE_LABEL);
    _sell = button(*this, "sellBtn", SELL_LABEL);
    for (auto* b : {_take.get(), _sell.get()}) {
        if (b) b->skin()->setVisible(false);
    }
    if (auto seat = dis<platform::Sprite>("goodIconHeadBack")) _findIcon = std::make_unique<IconSeat>(std::move(seat));
    _bar = std::make_unique<CDBar>();
    _bar->skin()->setX(BAR_X);
    _bar->skin()->setY(BAR_Y);
    addChild(_bar->skin());
    _bar->addEventListener(CDBar::TIMER_END, this, &DispatchView::onCooldownEnd);
    setChildText("SrequireLvTxt", Language::getLanguage(REQUIRE_CAPTION));
    setChildText("ScommandLvTxt", Language::getLanguage(COMMAND_CAPTION));
    setChildText("slectedMoneyTxt", "");
    drawFind();

    listen(GameDefine::EVENT_COLLECTION_ACCREDITA_LIST, &DispatchView::parseCMD);
    listen(GameDefine::EVENT_COLLECTION_ACCREDITA_BACK, &DispatchView::parseAccredCMD);
    listen(GameDefine::EVENT_COLLECTION_ACCREDITA_GET_GOOD, &DispatchView::onFindBack);
    listen(GameDefine::EVENT_COLLECTION_ACCREDITA_SELL_GOOD, &DispatchView::onFindBack);
    listen(GameDefine::EVENT_ACCREDITATION_CD, &DispatchView::onSpeedUpDone);
    listen(CDBar::TIMER_END, &DispatchView::onCooldownEnd);
}

DispatchView::~DispatchView() = default;

void DispatchView::callData() { request(Collection::FAMILY, Collection::DISPATCH_LIST); }

void DispatchView::parseCMD() {
    const Value& reply = ModelLocator::Instance().collectionProxy().accredList;
    // A refused list carries no options: its text shows and nothing changes.
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    if (_horses && _mantles) {
        // Both lists are filled before a first seat is selected, so the selection lands on a fresh
        // record; _isHouse says in which list.
        _horses->setData(seatsOf(reply[2], 0));
        _mantles->setData(seatsOf(reply[3], MANTLE_OFFSET));
        (_isHouse ? *_horses : *_mantles).setSelectedIndex(0);
    }
    isAccred = FieldReader::isTrue(reply[4]);
    CD = FieldReader::number(reply[5]);
    if (_dispatch) _dispatch->setEnabled(isAccred);
    // A reply without a find leaves the one already held in place; onFindBack() is what clears it.
    if (auto find = AccredEquipInfo::fromDispatchList(reply)) _find = std::move(find);
    // drawFind() and setBar() read isAccred, and setBar() also CD, so they run after those are
    // stored.
    drawFind();
    setBar();
}

void DispatchView::onHorseSelect() {
    if (_horses && _mantles) selected(*_horses, *_mantles);
}

void DispatchView::onMantleSelect() {
    if (_horses && _mantles) selected(*_mantles, *_horses);
}

void DispatchView::selected(ListComponet& list, ListComponet& other) {
    const IRender* seat = list.currSelectedItem();
    // If clearing the other list below raises its change event, that call finds no selected item
    // and returns here, keeping the choice just stored.
    if (!seat || seat->data().isNull()) return;
    const Value record = seat->data().value();
    setChildText("slectedMoneyTxt", FieldReader::toText(record[1]));
    _select = FieldReader::toWhole(record[0]);
    // One option is chosen across both lists, so the other list gives up its selection.
    other.setCurrSelectedItem(nullptr);
    other.setData(other.data());
}

void DispatchView::accredit() {
    // Option numbers start at 1, so anything lower means there is nothing to send.
    if (_select < 1) return;
    // Numbers above MANTLE_OFFSET are mantles: MANTLE_OFFSET + 2 sends [2, 2]. A horse's number
    // goes unchanged after kind 1.
    const bool mantle = _select > MANTLE_OFFSET;
    // Remembered so that the next list reply selects a seat in the same list.
    _isHouse = !mantle;
    request(Collection::FAMILY, Collection::DISPATCH, Value::array({mantle ? MANTLE_KIND : HORSE_KIND, mantle ? _select - MANTLE_OFFSET : _select}));
}

void DispatchView::parseAccredCMD() {
    const Value& reply = ModelLocator::Instance().collectionProxy().accredBack;
    if (!FieldReader::succeeded(reply)) SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
    // Asked after a refusal too, since the list reply brings the cooldown and button state up to
    // date.
    request(Collection::FAMILY, Collection::DISPATCH_LIST);
}

void DispatchView::onFindBack(platform::Event& event) {
    const auto& proxy = ModelLocator::Instance().collectionProxy();
    // Both replies share this handler, and the event's type tells which stored answer to read.
    const Value& reply =
        event.type() == GameDefine::EVENT_COLLECTION_ACCREDITA_GET_GOOD ? proxy.accredGetEquipBack : proxy.accredSellBack;
    // A refusal keeps the find and its buttons, so the player can try again.
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    _find.reset();
    drawFind();
}

void DispatchView::drawFind() {
    const bool has = _find.has_value();
    for (auto* b : {_take.get(), _sell.get()}) {
        if (b) b->skin()->setVisible(has);
    }
    if (!has) {
        for (std::string_view name : FIND_TEXTS) setChildText(name, "");
        if (_findIcon) _findIcon->addDis(nullptr);
        return;
    }
    const AccredEquipInfo& f = *_find;
    setChildText("goodsNameTxt", EquipCardText::name(f.equipName, f.equipRate));
    setChildText("decTxt", f.equipInterduce);
    setChildText("adornTxt", std::to_string(f.equipLevelDemand));
    setChildText("commandLvTxt", std::to_string(f.equipStrengthLevel));
    setChildText("masterAttributeTxt",
                 ColorProtocol::getColorHtml(EquipCardText::attribute(f.equipMajorAttribute, f.equipMajorAttributeValue),
                                             ColorProtocol::getEquipRate(f.equipRate)));
    setChildText("subAttributeTxt",
                 ColorProtocol::getColorHtml(EquipCardText::attribute(f.equipSubAttribute, f.equipSubAttributeValue),
                                             hex(ColorProtocol::UINT_COLOR_2)));
    if (_findIcon) _findIcon->addDis(BitmapUtils::getEquipmentBySprite(f.equipNmuber));
    if (_dispatch) _dispatch->setEnabled(isAccred);
}

void DispatchView::setBar() {
    if (!_bar) return;
    const double t = Countdown::secondsUntil(CD);
    CDBarParas record = CDBar::createParasObject();
    // One second or less counts as over: the bar then gets the record just as createParasObject()
    // made it.
    if (t > 1) {
        record.label = Language::getLanguage(COOLDOWN);
        record.timer = t;
        record.isShowBtn = true;
        record.isAdd = isAccred;
        // The callback holds the end time itself, not this view, and works out the seconds at the
        // tap: 90 left when drawn become 60 if tapped half a minute later.
        const double end = CD;
        record.btnCallBack = [end](const CDBarParas&) {
            CDSpeedUp::ask(CDSpeedUp::DISPATCH, Countdown::secondsUntil(end));
        };
    }
    _bar->updata(record);
}

void DispatchView::onSpeedUpDone() { request(Collection::FAMILY, Collection::DISPATCH_LIST); }

void DispatchView::onCooldownEnd() {
    // Set locally, without asking the server. Running twice for one cooldown changes nothing,
    // which matters because the constructor registers this handler in two ways.
    isAccred = true;
    if (_dispatch) _dispatch->setEnabled(true);
}

void DispatchView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (_take && target == _take->skin().get()) request(Collection::FAMILY, Collection::TAKE_FIND);
    if (_sell && target == _sell->skin().get()) request(Collection::FAMILY, Collection::SELL_FIND);
}

void DispatchView::destroy() {
    // Listeners come off before their senders are destroyed. Each pointer is checked and then
    // reset, so a second call goes straight on to the base class.
    if (_bar) {
        _bar->removeEventListener(CDBar::TIMER_END, this, &DispatchView::onCooldownEnd);
        _bar->destroy();
        _bar.reset();
    }
    if (_horses) _horses->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &DispatchView::onHorseSelect);
    if (_mantles) _mantles->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &DispatchView::onMantleSelect);
    for (auto* list : {&_horses, &_mantles}) {
        if (*list) (*list)->destroy();
        list->reset();
    }
    for (auto* b : {&_dispatch, &_take, &_sell}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (_findIcon) _findIcon->destroy();
    _findIcon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
