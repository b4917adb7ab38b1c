#include "commands/Received_207.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/RecordList.h"

#include <string_view>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;
using C = CollectionProxy;
using T = TrainDataProxy;

namespace {

// What a failed hero-items push says before the server's text.
constexpr std::string_view HERO_ITEMS_FAILED = "207,011\n";
constexpr std::size_t HERO_ITEMS = 2;

// A reply kept as it arrived for the screen that asked, which tests its flag itself.
template <auto Member>
ReplyRule kept(std::string_view event) {
    return ReplyRule::unchecked().store(S::whole<Member>).raise(event);
}

void storeDetails(const Value& fields) { Reply::models().trainProxy().equipment = Equipment::fromDetailsReply(fields); }

}  // namespace

void Received_207::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_207::operations() {
    static const OperationTable table{
        {Store::ENHANCE, kept<&C::strengthEquipBack>(D::EVENT_STORAGE_EQUIPSTRENGTHBACK)},
        {Store::DEGRADE, kept<&C::equipDegraBack>(D::EVENT_STORAGE_EQUIP_DEGRABACK)},
        {Store::BIND, kept<&C::equipStengthBindBack>(D::EVENT_STRENG_BIND)},
        {Store::UNBIND, kept<&C::equipStrengthUpbindBack>(D::EVENT_STRENG_UNBIND)},
        {Store::CANCEL_UNBIND, kept<&C::equipCanelStorageBindBack>(D::EVENT_STRENG_CANCERUNBIND)},
        {Store::WAREHOUSE_LIST, kept<&C::storageupdatelist>(D::EVENT_STORAGE_GOODSLIST)},
        {Store::BUY_SLOT, kept<&C::buyplacereturn>(D::EVENT_STORAGE_BUYPLACEBACK)},
        {Store::SELL, kept<&C::sellequipback>(D::EVENT_STORAGE_SELLEQUIPBACK)},
        {Store::CLAIM, kept<&C::claimTempEquipBack>(D::EVENT_STORAGE_CLAIM_TEMP_EQUIP)},
        {Store::HERO_ITEMS, &Received_207::execute_011},
        {Store::WEARABLE, ReplyRule::reply()
                 .needsTable(2)
                 .store(S::records<2, &T::CanUseEquipments, &Equipment::fromWearableRow>)
                 .raise(D::EVENT_GET_AVARIBLE_EQUIP)},
        {Store::EQUIP, ReplyRule::reply().raise(D::EVENT_USE_EQUIP)},
        {Store::UNEQUIP, ReplyRule::reply().raise(D::EVENT_UNUSE_EQUIP)},
        {Store::SHOP_LIST, kept<&C::shopupdatelist>(D::EVENT_STORAGE_SHOPLIST)},
        {Store::MARKET_LIST, kept<&C::marketdatelist>(D::EVENT_STORAGE_MARKET)},
        {Store::BUY_SHOP, kept<&C::buyequipback>(D::EVENT_STORAGE_BUY_EQUIPBACK)},
        {Store::BUY_MARKET, kept<&C::buyMarketEquipBack>(D::EVENT_STORAGE_BUY_MARKET_EQUIPBACK)},
        // A failure is told after its text too, so the panel that asked stops waiting for it.
        {Store::DETAILS, ReplyRule::reply()
                 .store(&storeDetails)
                 .raise(D::EVENT_EQUIPMENT_INFO)
                 .raiseAfterText(D::EVENT_EQUIPMENT_INFO_FAILED)},
        {Store::ENHANCE_LIST, kept<&C::storageupdata>(D::EVENT_STORAGE_STORAGEDATA)},
        // The enchant list is kept only when good, so a failure leaves the last good one.
        {Store::ENCHANT_LIST, ReplyRule::reply().store(S::whole<&C::enchantUpdateList>).raise(D::EVENT_ENCHANT_ITEM_GET)},
        // The enchant result is alerted when it failed, and kept and told either way.
        {Store::ENCHANT, ReplyRule::reply()
                 .store(S::whole<&C::enchantResult>)
                 .raise(D::EVENT_ENCHANT_RESULT)
                 .alsoOnFailure()},
        {Store::DISENCHANT, ReplyRule::reply()
                 .store(S::field<2, &C::disenchantBerylsGot>)
                 .raise(D::EVENT_DISENCHANT_RESULT)},
        // The outcome of a reverse is a text, in field 1.
        {Store::REVERSE, ReplyRule::reply().store(S::field<1, &C::reverseBerylsGot>).raise(D::EVENT_REVERSE_RESULT)},
    };
    return table;
}

// The items of one hero, a push that names its hero by the echoed id; a push for a hero that is
// not among the own heroes is dropped.
void Received_207::execute_011(const Value& fields, std::uint32_t commandId) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields, ReplyNotice::Kind::Alert, 1, HERO_ITEMS_FAILED);
        return;
    }
    if (!fields[HERO_ITEMS].isArray()) return;
    const auto hero = Reply::models().trainProxy().echoedHero(commandId);
    if (!hero) return;
    hero->Equipments = RecordList::of(fields[HERO_ITEMS], &Equipment::fromHeroItemsRow);
    Reply::raise(D::EVENT_GET_HERO_EQUIP);
}

}  // namespace kestoria
