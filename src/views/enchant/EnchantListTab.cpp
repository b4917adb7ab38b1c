/*
 * Runs the part that enchant tabs have in common: an item list, a card for the picked item and
 * three shared action buttons. callData() asks for the list, onListBack() fills it from the stored
 * reply, and a pick sets _current, which the card and the actions use. An action disables its
 * button and sends the item's id; onReply() enables the button again and, on success, reloads the
 * list. Skin parts may be missing, so buttons and seat can be null.
 */
#include "views/enchant/EnchantListTab.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/RecordList.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/DegradeRequest.h"
#include "views/store/EquipCardText.h"
#include "views/store/StoreListView.h"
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

constexpr std::string_view ENCHANT_CAPTION = "2012,15111";
constexpr std::string_view FULL = "2012,23045";
constexpr std::string_view BERYLS_HELD = "2012,15085";
constexpr std::string_view DEGRADE_FAILED = "2012,15110";

// The shared buttons' labels, by EnchantListTab::Shared.
constexpr std::array<std::string_view, EnchantListTab::SHARED_COUNT> LABELS{"2012,15095", "2012,15098", "2012,15096"};

// The replies of the shared actions: the event, the button it enables and how a refusal shows
// (disenchant refusals raise nothing: the reply handler alerts them).
struct SharedReply {
    std::string_view event;
    Value CollectionProxy::*stored;  // null: a success only
    EnchantListTab::Shared button;
    std::string_view refusalId;      // empty: the server's text
};
// The constructor listens for each event in this table and onReply() finds its row by event type,
// so a further shared action with a reply needs a row here.
const std::array<SharedReply, 3> REPLIES{{
    {GameDefine::EVENT_DISENCHANT_RESULT, nullptr, EnchantListTab::DISENCHANT, ""},
    {GameDefine::EVENT_STRENG_UNBIND, &CollectionProxy::equipStrengthUpbindBack, EnchantListTab::UNBIND, ""},
    {GameDefine::EVENT_STORAGE_EQUIP_DEGRABACK, &CollectionProxy::equipDegraBack, EnchantListTab::DEGRADE,
     DEGRADE_FAILED},
}};

// With class text "A" and value 3 this gives "A + 3", followed by the full-bonus text in brackets
// once the bonus is at its cap.
std::string enchantLine(const EnchantItemInfo& item) {
    return item.enchantClass + " + " + std::to_string(item.enchantValue) +
           (item.isFull ? "(" + Language::getLanguage(FULL) + ")" : std::string());
}

}  // namespace

// The names come in the order of Shared, as LABELS does, because one index picks the button, its
// name, its label and its action.
EnchantListTab::EnchantListTab(std::string_view skin, std::int32_t kind,
                               const std::array<std::string_view, SHARED_COUNT>& names)
    : _kind(kind) {
    setView(skin);
    for (std::size_t b = 0; b < SHARED_COUNT; ++b) {
        make(*this, _shared[b], names[b], LABELS[b]);
        // The button's position is captured and turned back into a Shared value, so one handler
        // serves all three.
        if (_shared[b]) _shared[b]->onTap([this, b] { act(static_cast<Shared>(b)); });
    }
    if (auto seat = dis<platform::Sprite>("goodIcon")) _goodIcon = std::make_unique<IconSeat>(std::move(seat));

    _list = std::make_shared<StoreListView>();
    _list->setName("list");
    _list->setX(GRID_X);
    _list->setY(GRID_Y);
    // The highlighted cell stands over the card of an earlier pick: a tap on it picks it.
    _list->setPicksSelectedCell(true);
    addChild(_list);
    _list->addEventListener(ItemClickEvent::ITEM_CLICK, this, &EnchantListTab::onPick, false, 0, true);

    listen(GameDefine::EVENT_ENCHANT_ITEM_GET, &EnchantListTab::onListBack);
    for (const SharedReply& r : REPLIES) listen(r.event, &EnchantListTab::onReply);
}

EnchantListTab::~EnchantListTab() = default;

// The kind given at construction is the request's only parameter and selects the list wanted.
void EnchantListTab::callData() { request(Store::FAMILY, Store::ENCHANT_LIST, Value::array({_kind})); }

void EnchantListTab::make(const BaseView& view, std::unique_ptr<TextButton>& slot, std::string_view name,
                                 std::string_view labelId) {
    auto skin = view.dis<platform::Sprite>(name);
    // A skin without this part leaves the slot null, and the tab works on without that button.
    if (!skin) return;
    slot = std::make_unique<TextButton>(std::move(skin));
    slot->setLabel(Language::getLanguage(labelId));
}

// Reads the last stored list reply: field 5 holds the item rows and field 2 the beryls held.
Value EnchantListTab::listField(std::size_t n) {
    return ModelLocator::Instance().collectionProxy().enchantUpdateList[n];
}

void EnchantListTab::onListBack() {
    // Each tab of this class hears the same event and reads the same stored reply, so only a shown
    // one takes it.
    if (!shown()) return;
    std::vector<platform::ListItem> records;
    const Value rows = listField(5);
    for (auto& item : RecordList::of(rows, &EnchantItemInfo::fromEnchantRow)) records.emplace_back(item);
    // destroy() drops the list, so a reply handled after it has nothing to fill.
    if (!_list) return;
    _list->setDp(records);
    // New records replace the old ones on every reload; setting the index again returns to the
    // cell picked before, so an action does not lose the player's place.
    _list->setSelectedIndex(SELECTEDINDEX);
}

void EnchantListTab::onPick(ItemClickEvent& event) {
    auto record = event.geListInfo().record<EnchantItemInfo>();
    if (!record) return;
    // The tab keeps its own hold on the record, so the card and the actions still have their item
    // after a reload replaces the list's records.
    _current = record;
    drawCard(*record);
    SELECTEDINDEX = event.getIndex();
    // Called last, when _current, the card and SELECTEDINDEX already stand for the new item.
    picked(*record);
}

void EnchantListTab::drawCard(const EnchantItemInfo& item) {
    if (_goodIcon) _goodIcon->addDis(BitmapUtils::getEquipmentBySprite(item.equipNumber));
    setChildText("nameTxt", EquipCardText::name(item.equipName, item.equipRate));
    setChildText("mainAttrTxt", CodeMatchIconUtils::getIconNameByPorpAttribute(item.equipMajorAttribute));
    setChildText("mainAttr", "+" + std::to_string(item.equipMajorAttributeValue));
    setChildText("subAttrTxt", CodeMatchIconUtils::getIconNameByPorpAttribute(item.equipSubAttribute));
    // A value of 0 means no second attribute to show, so the text is cleared rather than showing
    // "+0"; 12 gives "+12".
    setChildText("subAttr",
                 item.equipSubAttributeValue == 0 ? std::string() : "+" + std::to_string(item.equipSubAttributeValue));
    // Both enchant texts are written even when empty, or those of the item picked before would
    // stay on the card.
    const bool enchanted = item.enchantValue != 0;
    setChildText("SenchantValue", enchanted ? Language::getLanguage(ENCHANT_CAPTION) : std::string());
    setChildText("enchantValue", enchanted ? enchantLine(item) : std::string());
    setChildText("currentHaveTxt", Language::getLanguage(BERYLS_HELD, {FieldReader::toText(listField(2))}));
}

void EnchantListTab::showSharedButtons(const EnchantItemInfo& item) {
    // The flags follow the order of Shared. An item with enchant value 0, bound and at strength
    // level 1 shows the second button alone; the third needs level 2 or more.
    const bool on[SHARED_COUNT] = {item.enchantValue != 0, item.bindState, item.currentStrengthLevel > 1};
    for (std::size_t b = 0; b < SHARED_COUNT; ++b) {
        if (_shared[b]) _shared[b]->skin()->setVisible(on[b]);
    }
}

bool EnchantListTab::sharedShown(Shared b) const { return _shared[b] && _shared[b]->skin()->visible(); }

void EnchantListTab::onReply(platform::Event& event) {
    if (!shown()) return;
    const auto row = std::find_if(REPLIES.begin(), REPLIES.end(), [&](const SharedReply& r) { return r.event == event.type(); });
    if (row == REPLIES.end()) return;
    // Enabled before the result is checked, so a refused action can be tried again.
    if (_shared[row->button]) _shared[row->button]->setEnabled(true);
    // Rows with no stored reply skip the check, since their event is raised on success only.
    if (row->stored) {
        const Value& fields = ModelLocator::Instance().collectionProxy().*row->stored;
        if (!FieldReader::succeeded(fields)) {
            SimpleAlertTip::showMsg(row->refusalId.empty() ? FieldReader::toText(fields[1])
                                                           : Language::getLanguage(row->refusalId));
            // A refusal changed nothing, so the list is not asked for again.
            return;
        }
    }
    // The action changed the item, so the whole list is fetched afresh rather than the record
    // being patched here.
    callData();
}

void EnchantListTab::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    for (std::size_t b = 0; b < SHARED_COUNT; ++b) {
        // A shared button's tap goes to its own handler.
        if (_shared[b] && target == _shared[b]->skin().get()) return;
    }
    clicked(*target);
}

void EnchantListTab::act(Shared b) {
    // Without a pick there is no id to send, and the button stays enabled.
    if (!_current) return;
    // Stays disabled until onReply() hears the answer, so a second tap cannot send the action
    // twice. The call comes from this button's own tap, so the slot is filled.
    _shared[b]->setEnabled(false);
    const std::string& id = _current->equipID;
    if (b == DISENCHANT) request(Store::FAMILY, Store::DISENCHANT, Value::array({id}));
    if (b == UNBIND) request(Store::FAMILY, Store::UNBIND, Value::array({id}));
    if (b == DEGRADE) DegradeRequest::send(id);
}

void EnchantListTab::destroy() {
    if (_list) {
        // Unhooked before the list is destroyed, so its teardown cannot reach onPick().
        _list->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &EnchantListTab::onPick);
        _list->destroy();
        // Removed only while still a child of this view, as the list's own destroy() may have
        // detached it.
        if (_list->parent() == this) removeChild(_list.get());
    }
    _list.reset();
    for (auto& b : _shared) {
        if (b) b->destroy();
        b.reset();
    }
    if (_goodIcon) _goodIcon->destroy();
    _goodIcon.reset();
    _current.reset();
    BaseView::destroy();
}

}  // namespace kestoria
