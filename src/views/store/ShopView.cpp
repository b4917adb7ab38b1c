/*
 * Sends a market's list and buy requests, takes their replies and fills the card. The constructor
 * wires all of it from one Market row, so the methods do not ask which market they serve. A list
 * reply passes through the row's record builder into the grid; a tap there comes back as an event,
 * becomes an Offer held in _current, and buy() sends that offer's code. SELECTEDINDEX carries the
 * last picked index over to the next list, while a new list leaves _current and the card alone.
 */
#include "views/store/ShopView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/CollectionProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/RecordList.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/store/EquipCardText.h"
#include "views/store/StoreListView.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::ListItem;
using platform::Value;

constexpr double GRID_X = 20;
constexpr double GRID_Y = 50;

constexpr std::string_view NOTHING_PICKED = "2012,07010";

// The texts drawCard() fills. A text added there belongs here too, or it shows whatever the skin
// holds until the first pick.
constexpr std::string_view CARD_TEXTS[] = {"buyPriceTxt",  "desTxt",      "nameTxt",    "requireLvTxt",
                                           "commandLvTxt", "mainAtrriTxt", "subAtrriTxt"};
constexpr std::string_view BOUGHT = "2012,07009";

// Build is a template argument, so each instantiation is a plain function whose address fits
// Market::records.
template <class Record, std::shared_ptr<Record> (*Build)(const Value&)>
std::vector<ListItem> recordsOf(const Value& table) {
    std::vector<ListItem> out;
    for (auto& record : RecordList::of(table, Build)) out.emplace_back(record);
    return out;
}

// The shop's and the market's records name their card fields alike.
template <class Record>
std::optional<ShopView::Offer> offerOf(const ListItem& item) {
    // A null record gives no offer, and onPick() then leaves the card, _current and the remembered
    // index as they were.
    const auto r = item.record<Record>();
    if (!r) return std::nullopt;
    // Filled by position, so the order must follow the fields of Offer; many neighbours are
    // strings, and a swap would still compile.
    return ShopView::Offer{r->equipNmuber,         r->equipName,         r->equipRate,
                           r->equipInterduce,      r->equipLevelDemand,  r->equipLevelENhance,
                           r->equipMajorAttribute, r->equipMajorAttributeValue, r->equipSubAttribute,
                           r->equipSubAttributeValue, r->equipBuyPrice};
}

}  // namespace

// Also filled by position: request, event and reply slot for the list, the same three for buying,
// then the currency, the record builder and the offer reader. The last two must name the same
// record class, since offerOf asks the item for it.
const ShopView::Market ShopView::SHOP{
    Store::SHOP_LIST, GameDefine::EVENT_STORAGE_SHOPLIST, &CollectionProxy::shopupdatelist,
    Store::BUY_SHOP, GameDefine::EVENT_STORAGE_BUY_EQUIPBACK, &CollectionProxy::buyequipback,
    IconProtocol::ICON_S018, &recordsOf<ShopEquipInfo, &ShopEquipInfo::fromShopRow>, &offerOf<ShopEquipInfo>,
};

const ShopView::Market ShopView::BLACK_MARKET{
    Store::MARKET_LIST, GameDefine::EVENT_STORAGE_MARKET, &CollectionProxy::marketdatelist,
    Store::BUY_MARKET, GameDefine::EVENT_STORAGE_BUY_MARKET_EQUIPBACK, &CollectionProxy::buyMarketEquipBack,
    IconProtocol::ICON_S020, &recordsOf<MarketEquipInfo, &MarketEquipInfo::fromMarketRow>, &offerOf<MarketEquipInfo>,
};

ShopView::ShopView() : ShopView(SHOP) {}

// Only a reference is kept, so the Market must outlive the view, as the two static rows do.
ShopView::ShopView(const Market& market) : _market(market) {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("SrequireLvTxt").get(), "2012,07007");
    Language::setTxtByLanID(dis<platform::TextField>("ScommandLvTxt").get(), "2012,07008");
    Language::setTxtByLanID(dis<platform::TextField>("SpriceTxt").get(), "2012,07030", {""});
    // Without this skin child _buyBtn stays null. buy() is reached only through the button's own
    // tap, so it uses _buyBtn unchecked; onBuyBack() has to check.
    if (auto skin = dis<platform::Sprite>("buyBtn")) {
        _buyBtn = std::make_unique<TextButton>(std::move(skin));
        _buyBtn->setLabel(Language::getLanguage("2012,07006"));
        _buyBtn->onTap([this] { buy(); });
    }
    // The card is empty until the first pick.
    for (std::string_view name : CARD_TEXTS) setChildText(name, "");
    _goodIcon = IconSeat::on(dis<platform::Sprite>("goodIcon"));
    _icon = IconSeat::on(dis<platform::Sprite>("icon"));
    if (_icon) _icon->addDis(ObjectUtils::GetInstanceByClassName(_market.currency.iconClassName()));

    _list = std::make_shared<StoreListView>();
    _list->setName("list");
    _list->setX(GRID_X);
    _list->setY(GRID_Y);
    // After the first list cell 0 is highlighted over an empty card. A tap there changes no
    // selection, so it would raise no pick without this.
    _list->setPicksSelectedCell(true);
    addChild(_list);
    _list->addEventListener(ItemClickEvent::ITEM_CLICK, this, &ShopView::onPick, false, 0, true);

    listen(_market.listEvent, &ShopView::onListBack);
    listen(_market.buyEvent, &ShopView::onBuyBack);
}

// Defined here because the unique_ptr members need TextButton and IconSeat complete, and the
// header only declares them.
ShopView::~ShopView() = default;

void ShopView::callData() {
    request(Store::FAMILY, _market.listOperation);
}

void ShopView::onListBack() {
    const Value& reply = ModelLocator::Instance().collectionProxy().*_market.list;
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert1(FieldReader::toText(reply[1]));
        return;
    }
    if (!_list) return;
    // A named list, because setDp() takes it by reference and may reorder it.
    std::vector<ListItem> records = _market.records(reply[5]);
    _list->setDp(records);
    // Comes after setDp(), as the index is clamped to the list then held: a remembered 9 with 6
    // offers highlights 5, while SELECTEDINDEX stays 9 until the next pick.
    _list->setSelectedIndex(SELECTEDINDEX);
}

void ShopView::onPick(ItemClickEvent& event) {
    std::optional<Offer> offer = _market.offerOf(event.geListInfo());
    if (!offer) return;
    _current = std::move(offer);
    drawCard(*_current);
    SELECTEDINDEX = event.getIndex();
}

void ShopView::drawCard(const Offer& offer) {
    setChildText("buyPriceTxt", std::to_string(offer.price));
    setChildText("desTxt", offer.description);
    if (_goodIcon) _goodIcon->addDis(BitmapUtils::getEquipmentBySprite(offer.code));
    setChildText("nameTxt", EquipCardText::name(offer.name, offer.rate));
    setChildText("requireLvTxt", offer.levelDemand);
    setChildText("commandLvTxt", std::to_string(offer.enhanceLevel));
    setChildText("mainAtrriTxt", EquipCardText::attribute(offer.mainAttribute, offer.mainValue));
    setChildText("subAtrriTxt", EquipCardText::subAttribute(offer.subAttribute, offer.subValue));
}

void ShopView::buy() {
    if (!_current) {
        ViewController::showAlert1(Language::getLanguage(NOTHING_PICKED));
        return;
    }
    // Tested before the button goes off: with no request sent, no reply would turn it on again.
    if (!GameApp::Instance()) return;
    // Off until onBuyBack(), so a second tap cannot send the purchase again while the first awaits
    // its reply.
    _buyBtn->setEnabled(false);
    request(Store::FAMILY, _market.buyOperation, Value::array({_current->code}));
}

void ShopView::onBuyBack() {
    // Comes before the result is judged, so a refused purchase can be tried again. _current is
    // kept as well, so the same offer can be bought twice without a new pick.
    if (_buyBtn) _buyBtn->setEnabled(true);
    const Value& reply = ModelLocator::Instance().collectionProxy().*_market.bought;
    if (!FieldReader::succeeded(reply)) {
        ViewController::showAlert1(FieldReader::toText(reply[1]));
        return;
    }
    SimpleAlertTip::showMsg(Language::getLanguage(BOUGHT));
}

// The grid's listener goes while _list still points at the grid, and the parts built on skin
// children go before the base class is destroyed.
void ShopView::destroy() {
    if (_list) {
        _list->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &ShopView::onPick);
        _list->destroy();
    }
    _list.reset();
    if (_buyBtn) _buyBtn->destroy();
    _buyBtn.reset();
    for (auto* s : {&_goodIcon, &_icon}) {
        if (*s) (*s)->destroy();
        s->reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
