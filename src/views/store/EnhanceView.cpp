/*
 * Shows a paged list of pieces beside a card for one of them and exchanges enhance, degrade, bind
 * and unbind requests with the server. Tapping an action switches its button off and sends the
 * current piece's id; the reply arrives as an event whose fields the handler reads from the
 * collection proxy. A list reply stores the rate, trend, cooldown end and offers in members, and
 * the next pick draws them, so a list has to arrive before a card shows real values. _current
 * links the card to the actions, which do nothing while it is null. Skin parts may be absent, so
 * drawing code tests its buttons, seats and bars first.
 */
#include "views/store/EnhanceView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/RecordList.h"
#include "views/component/CDBar.h"
#include "views/component/CDSpeedUp.h"
#include "views/component/Countdown.h"
#include "views/component/IconSeat.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/store/EquipCardText.h"
#include "views/store/StoreListView.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr double GRID_X = 20;
constexpr double GRID_Y = 60;
constexpr double BAR_X = 770;
constexpr double BAR_Y = 468;

constexpr std::string_view REQUIRE_CAPTION = "2012,07007";
constexpr std::string_view COMMAND_CAPTION = "2012,07008";
constexpr std::string_view COST_CAPTION = "2012,07025";
constexpr std::string_view NOT_RAISED = "2012,07018";
constexpr std::string_view RAISED = "2012,07019";
constexpr std::string_view RUBY_LABEL = "2012,07020";
constexpr std::string_view RATE = "2012,07022";
constexpr std::string_view RISING = "2012,07023";
constexpr std::string_view FALLING = "2012,07024";
constexpr std::string_view COOLDOWN = "2012,07026";
constexpr std::string_view NOTHING_TO_ENHANCE = "2012,07033";

// Colours the trend word after the success rate, whether it says rising or falling.
constexpr std::string_view RISE_COLOR = "#FF0000";
constexpr std::string_view NEXT_COLOR = "#00FF00";

// The three buttons, by EnhanceView::Button: skin child and first label.
struct ButtonRow {
    std::string_view name;
    // Only the starting label: for the bind button, drawCard replaces it with the picked piece's
    // own bindLabel().
    std::string_view labelId;
};
// The order must follow EnhanceView::Button, since the constructor uses one index for this table,
// ACTIONS and _buttons.
constexpr std::array<ButtonRow, EnhanceView::BUTTON_COUNT> BUTTONS{{
    {"upgradeBtn", "2012,07017"},
    {"degradeBtn", "2012,07012"},
    {"bindBtn", "2012,07011"},
}};

// The card's texts the empty state clears.
constexpr std::array<std::string_view, 10> EMPTIED{"nameTxt",       "SrequireLvTxt", "ScommandLvTxt", "requireLvTxt",
                                                   "strenghLevel",  "SupGradeCoseTxt", "mainAtrriTxt", "subAttriTxt",
                                                   "enchantValue",  "upTxt"};

// A seat missing from the skin is skipped. emptyCard passes null art here for a card without a
// piece.
void show(const std::unique_ptr<IconSeat>& seat, std::shared_ptr<platform::DisplayObject> art) {
    if (seat) seat->addDis(std::move(art));
}

// "+value name", then in green "  (+next)"; empty when the attribute has no name or no value.
std::string attributeLine(std::string_view attributeId, std::int32_t value, std::string_view next, bool second) {
    // Only the second attribute's line can be empty. The major one is written even for a value of
    // 0. With value 12 and next "15" the line reads "+12 name", followed by "  (+15)" in green.
    const std::string name = CodeMatchIconUtils::getIconNameByPorpAttribute(attributeId);
    if (second && (name.empty() || value == 0)) return {};
    return "+" + std::to_string(value) + " " + name +
           ColorProtocol::getColorHtml("  (+" + std::string(next) + ")", NEXT_COLOR);
}

}  // namespace

// The replies of degrade, bind and unbind: the stored reply, the button enabled again, and
// whether a refusal asks for the list again.
struct EnhanceView::Reply {
    std::string_view event;
    // A pointer to the proxy's member, so one handler can read whichever reply belongs to the
    // event.
    Value CollectionProxy::*stored;
    Button button;
    // With false, a refusal only shows its message and the grid stays as it is.
    bool listAfterRefusal;
};

// Bind and unbind share one button, so both rows name BIND. The event type alone tells them apart,
// so it must be unique in this table.
const std::array<EnhanceView::Reply, 3> EnhanceView::REPLIES{{
    {GameDefine::EVENT_STORAGE_EQUIP_DEGRABACK, &CollectionProxy::equipDegraBack, DEGRADE, true},
    {GameDefine::EVENT_STRENG_BIND, &CollectionProxy::equipStengthBindBack, BIND, true},
    {GameDefine::EVENT_STRENG_UNBIND, &CollectionProxy::equipStrengthUpbindBack, BIND, false},
}};

EnhanceView::EnhanceView() {
    setView(SKIN);
    using Action = void (EnhanceView::*)();
    // In the order of Button, like BUTTONS; a swapped entry would make a button send another
    // action's request.
    static constexpr Action ACTIONS[BUTTON_COUNT] = {&EnhanceView::enhance, &EnhanceView::degrade, &EnhanceView::bind};
    for (std::size_t b = 0; b < BUTTON_COUNT; ++b) {
        auto skin = dis<platform::Sprite>(BUTTONS[b].name);
        // A child the skin lacks leaves a null entry in _buttons, which is why the drawing code
        // and reply handlers test the pointer before use.
        if (!skin) continue;
        _buttons[b] = std::make_unique<TextButton>(std::move(skin));
        _buttons[b]->setLabel(Language::getLanguage(BUTTONS[b].labelId));
        _buttons[b]->onTap([this, action = ACTIONS[b]] { (this->*action)(); });
    }
    if (auto skin = dis<platform::Sprite>("radioBtn")) {
        _ruby = std::make_unique<RadioButton>(std::move(skin));
        // Stays hidden until a list reply says the option is offered; rubyTicked() counts a hidden
        // option as not ticked.
        _ruby->skin()->setVisible(false);
    }
    _goodIcon = IconSeat::on(dis<platform::Sprite>("goodIcon"));
    _goldIcon = IconSeat::on(dis<platform::Sprite>("goldIcon"));
    setChildText("SrequireLvTxt", Language::getLanguage(REQUIRE_CAPTION));
    setChildText("ScommandLvTxt", Language::getLanguage(COMMAND_CAPTION));
    setChildText("SupGradeCoseTxt", Language::getLanguage(COST_CAPTION));
    setChildText("proTxt", "");
    fillBar(0);

    _bar = std::make_unique<CDBar>();
    _bar->skin()->setX(BAR_X);
    _bar->skin()->setY(BAR_Y);
    addChild(_bar->skin());
    _bar->addEventListener(CDBar::TIMER_END, this, &EnhanceView::onBarEnd);

    // Shared rather than unique, because the display tree holds the list as a child as well.
    _list = std::make_shared<StoreListView>();
    _list->setName("list");
    _list->setX(GRID_X);
    _list->setY(GRID_Y);
    _list->setPicksSelectedCell(true);
    addChild(_list);
    _list->addEventListener(ItemClickEvent::ITEM_CLICK, this, &EnhanceView::onPick, false, 0, true);

    listen(GameDefine::EVENT_STORAGE_STORAGEDATA, &EnhanceView::onListBack);
    listen(GameDefine::EVENT_STORAGE_EQUIPSTRENGTHBACK, &EnhanceView::onEnhanceBack);
    listen(GameDefine::EVENT_STRENGTH_CD, &EnhanceView::onSpeedUpDone);
    // One handler serves all the rows of REPLIES and finds its row again by the event type.
    for (const Reply& r : REPLIES) listen(r.event, &EnhanceView::onReply);
}

// Defined here, where the component headers are included: the header only forward declares those
// classes, and destroying a unique_ptr needs the complete type.
EnhanceView::~EnhanceView() = default;

void EnhanceView::callData() { request(Store::FAMILY, Store::ENHANCE_LIST); }

void EnhanceView::onListBack() {
    const Value& reply = ModelLocator::Instance().collectionProxy().storageupdata;
    // A refused list shows its message and changes nothing else: the grid, rate and cooldown of
    // the previous list stay.
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert1(FieldReader::toText(reply[1]));
        return;
    }
    _rate = FieldReader::toWhole(reply[2]);
    _rising = FieldReader::toWhole(reply[3]) == 1;
    // The end of the cooldown as a point in time, not a remaining duration, so applyCooldown can
    // work out the seconds left whenever a card is drawn.
    _cdEnd = FieldReader::number(reply[4]);
    // Whether enhancing may go on while the cooldown runs. It is kept for applyCooldown, which
    // sets both the button and the bar from it.
    _busyAllowed = FieldReader::isTrue(reply[5]);
    _rubyOffered = FieldReader::isTrue(reply[7]);
    if (_ruby) _ruby->skin()->setVisible(_rubyOffered);
    std::vector<platform::ListItem> records;
    for (auto& item : RecordList::of(reply[8], &StrengthEquipInfo::fromEnhanceRow)) records.emplace_back(item);
    if (_list) {
        _list->setDp(records);
        // Must follow setDp, as the position refers to the new records. It is 0 until the first
        // pick and afterwards the position picked last.
        _list->setSelectedIndex(SELECTEDINDEX);
    }
    if (records.empty()) emptyCard();
}

void EnhanceView::onPick(ItemClickEvent& event) {
    auto picked = event.geListInfo().record<StrengthEquipInfo>();
    // A cell without a StrengthEquipInfo record leaves the card, _current and the remembered
    // position untouched.
    if (!picked) return;
    // The record is shared with the list's entry, so it outlives a later setDp that replaces the
    // records. Enhance, degrade and bind all act on this piece.
    _current = picked;
    drawCard(*picked);
    SELECTEDINDEX = event.getIndex();
}

void EnhanceView::drawCard(const StrengthEquipInfo& item) {
    // The captions are set again on every draw because emptyCard clears them along with the
    // values, and the notice in proTxt has to go.
    setChildText("SrequireLvTxt", Language::getLanguage(REQUIRE_CAPTION));
    setChildText("ScommandLvTxt", Language::getLanguage(COMMAND_CAPTION));
    setChildText("SupGradeCoseTxt", Language::getLanguage(COST_CAPTION));
    setChildText("proTxt", "");
    drawRate();
    setChildText("nameTxt", EquipCardText::name(item.equipName, item.equipRate));
    show(_goodIcon, BitmapUtils::getEquipmentBySprite(item.equipNmuber));
    show(_goldIcon, ObjectUtils::GetInstanceByClassName(IconProtocol::ICON_S018.iconClassName()));
    setChildText("requireLvTxt", item.equipLevelDemand);
    setChildText("strenghLevel", std::to_string(item.currentStrengthLevel));
    setChildText("mainAtrriTxt",
          attributeLine(item.equipMajorAttribute, item.equipMajorAttributeValue, item.nextMajorAtrributeValue, false));
    setChildText("subAttriTxt",
          attributeLine(item.equipSubAttribute, item.equipSubAttributeValue, item.nextSubAttributeValue, true));
    setChildText("upTxt", item.nextStrengthCost);
    setChildText("enchantValue", EquipCardText::enchant(item.isEnchant, item.enchantClass, item.enchantValue));

    if (_buttons[BIND]) {
        // A pick enables the button even if an earlier bind or unbind is still unanswered; only
        // degrade tracks a pending request.
        _buttons[BIND]->setEnabled(true);
        _buttons[BIND]->setLabel(item.bindLabel());
    }
    if (_buttons[DEGRADE]) {
        // A pick does not offer a second degrade while the first is unanswered.
        _buttons[DEGRADE]->setEnabled(!_degradePending);
        // Degrading needs a level to give back: a piece at level 1 hides the button, one at level
        // 2 shows it.
        _buttons[DEGRADE]->skin()->setVisible(item.currentStrengthLevel > 1);
    }
    if (_ruby && _rubyOffered) _ruby->setLabel(Language::getLanguage(RUBY_LABEL, {RUBY_PRICE}));
    applyCooldown();
}

// Uses the rate and trend of the last list reply, not of the piece, so every card drawn from one
// list shows the same figures. A rate of 85 writes "85%" and fills the bar to 0.85 of its width.
void EnhanceView::drawRate() {
    const std::string trend = "(" + Language::getLanguage(_rising ? RISING : FALLING) + ")";
    setChildText("rateTxt", Language::getLanguage(RATE) + std::to_string(_rate) + "% " +
                         ColorProtocol::getColorHtml(trend, RISE_COLOR));
    fillBar(_rate);
}

void EnhanceView::fillBar(int percent) {
    if (auto bg = dis<platform::Sprite>("proBar"); bg) {
        // Only the drawn width is clamped: 130 gives scale 1 and -5 gives 0. Dividing by 100.0
        // keeps the fraction, which integer division would cut to 0 for anything below 100.
        if (auto fill = bg->getChildByName("bg")) fill->setScaleX(std::clamp(percent, 0, 100) / 100.0);
    }
}

// Sets the enhance button and the bar together from the stored cooldown end. With 40 seconds left,
// the button follows _busyAllowed and the bar gets a label, a timer of 40 and its speed-up button.
// With one second or less, the button is enabled and the bar receives an untouched default record,
// which replaces the earlier countdown.
void EnhanceView::applyCooldown() {
    const double t = Countdown::secondsUntil(_cdEnd);
    CDBarParas record = CDBar::createParasObject();
    if (t > 1) {
        if (_buttons[ENHANCE]) _buttons[ENHANCE]->setEnabled(_busyAllowed);
        record.label = Language::getLanguage(COOLDOWN);
        record.timer = t;
        record.isAdd = _busyAllowed;
        record.isShowBtn = true;
        // Copied so the callback captures no view. The seconds left are computed at the press, not
        // at the draw: a bar drawn with 40 seconds and pressed 15 seconds later asks about 25.
        const double end = _cdEnd;
        record.btnCallBack = [end](const CDBarParas&) {
            CDSpeedUp::ask(CDSpeedUp::ENHANCE, Countdown::secondsUntil(end));
        };
    } else if (_buttons[ENHANCE]) {
        _buttons[ENHANCE]->setEnabled(true);
    }
    if (_bar) _bar->updata(record);
}

void EnhanceView::onBarEnd() {
    // Reopens the button that applyCooldown closed, without waiting for another list or pick.
    if (_buttons[ENHANCE]) _buttons[ENHANCE]->setEnabled(true);
}

// The new cooldown end comes only with a list reply, so the list is asked for instead of changing
// _cdEnd here.
void EnhanceView::onSpeedUpDone() { request(Store::FAMILY, Store::ENHANCE_LIST); }

void EnhanceView::emptyCard() {
    for (auto& b : _buttons) {
        if (b) b->setEnabled(false);
    }
    // drawCard may have hidden this button for a level 1 piece; the empty card shows it again,
    // disabled like the others.
    if (_buttons[DEGRADE]) _buttons[DEGRADE]->skin()->setVisible(true);
    for (std::string_view name : EMPTIED) setChildText(name, "");
    show(_goodIcon, nullptr);
    show(_goldIcon, nullptr);
    // Written after the clearing loop and into a text EMPTIED does not name, so the notice stays
    // until drawCard removes it.
    setChildText("proTxt", Language::getLanguage(NOTHING_TO_ENHANCE));
    setChildText("rateTxt", Language::getLanguage(RATE) + "100%");
    if (_ruby) _ruby->setLabel(Language::getLanguage(RUBY_LABEL, {RUBY_PRICE}));
}

void EnhanceView::onEnhanceBack() {
    const Value& reply = ModelLocator::Instance().collectionProxy().strengthEquipBack;
    if (!FieldReader::succeeded(reply)) {
        SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
        return;
    }
    request(Store::FAMILY, Store::ENHANCE_LIST);
    request(Store::FAMILY, Store::ENHANCE_LIST);
    // A successful reply only means the attempt was carried out; field 2 tells whether the level
    // rose. Without a gain the list is still asked for, but not the cooldowns, and the box shows
    // NOT_RAISED with field 3 inserted.
    if (FieldReader::isTrue(reply[2])) {
        request(Player::FAMILY, Player::COOLDOWNS);
        // On a gain, field 4 chooses between the server's own text in field 5 and the standard
        // message.
        SimpleAlertTip::showMsg(FieldReader::isTrue(reply[4]) ? FieldReader::toText(reply[5])
                                                                : Language::getLanguage(RAISED));
        return;
    }
    SimpleAlertTip::showMsg(Language::getLanguage(NOT_RAISED, {FieldReader::toText(reply[3])}));
}

void EnhanceView::onReply(platform::Event& event) {
    const auto row = std::find_if(REPLIES.begin(), REPLIES.end(), [&](const Reply& r) { return r.event == event.type(); });
    if (row == REPLIES.end()) return;
    // Cleared before the result is looked at, so a refused degrade also lets later picks enable
    // the button again.
    if (row->button == DEGRADE) _degradePending = false;
    if (_buttons[row->button]) _buttons[row->button]->setEnabled(true);
    const Value& fields = ModelLocator::Instance().collectionProxy().*row->stored;
    const bool ok = FieldReader::succeeded(fields);
    if (!ok) SimpleAlertTip::showMsg(FieldReader::toText(fields[1]));
    // After a success the list is always asked for again; after a refusal only where the row says
    // so, which leaves out unbind.
    if (ok || row->listAfterRefusal) request(Store::FAMILY, Store::ENHANCE_LIST);
}

// The ruby option counts only while it is shown: a hidden paid option is never sent ticked.
bool EnhanceView::rubyTicked() const { return _ruby && _ruby->skin()->visible() && _ruby->select(); }

void EnhanceView::enhance() {
    if (!_current) return;
    // Switched off before sending, so a second tap cannot send the same attempt again. The pointer
    // needs no test because this runs only from that button's own tap.
    _buttons[ENHANCE]->setEnabled(false);
    request(Store::FAMILY, Store::ENHANCE, Value::array({_current->equipID, rubyTicked()}));
}

void EnhanceView::degrade() {
    if (!_current) return;
    _buttons[DEGRADE]->setEnabled(false);
    // Without this mark, picking another piece before the answer would let drawCard enable the
    // button again.
    _degradePending = true;
    request(Store::FAMILY, Store::DEGRADE, Value::array({_current->equipID}));
}

void EnhanceView::bind() {
    if (!_current) return;
    _buttons[BIND]->setEnabled(false);
    // The piece's present state picks the opposite command: a bound piece sends UNBIND, an unbound
    // one BIND.
    request(Store::FAMILY, _current->isBind ? Store::UNBIND : Store::BIND, Value::array({_current->equipID}));
}

void EnhanceView::destroy() {
    if (_bar) {
        // Taken off while the bar still exists, so its timer can no longer call into this view.
        _bar->removeEventListener(CDBar::TIMER_END, this, &EnhanceView::onBarEnd);
        _bar->destroy();
        _bar.reset();
    }
    if (_list) {
        _list->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &EnhanceView::onPick);
        _list->destroy();
    }
    _list.reset();
    for (auto& b : _buttons) {
        if (b) b->destroy();
        b.reset();
    }
    if (_ruby) _ruby->destroy();
    _ruby.reset();
    // Pointers, because unique_ptr cannot be copied into an initializer list; reset() then acts on
    // the members themselves.
    for (auto* s : {&_goodIcon, &_goldIcon}) {
        if (*s) (*s)->destroy();
        s->reset();
    }
    _current.reset();
    // Comes last, after the view's own components have let go of their skins.
    BaseView::destroy();
}

}  // namespace kestoria
