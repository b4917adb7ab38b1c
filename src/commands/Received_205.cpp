/*
 * Maps the levy, soldier, market, dispatch, caravan, event and worship packets to rules that store
 * data, raise events, confirm to the player and send follow-up requests. execute hands the packet
 * to the table, and no operation has a method of its own. The levy actions and a market trade
 * store nothing from their own reply: they request LEVY_DATA or MARKET_DATA again, and the reply
 * to that request fills the model and raises the update event. The unchecked rows store the reply
 * whole and announce it whatever its flag says.
 */
#include "commands/Received_205.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;
using C = CollectionProxy;

namespace {


// "You collected {0} free soldiers!"
constexpr std::string_view SOLDIERS_COLLECTED = "2012,23046";

}  // namespace

// Holds no logic of its own: how a packet is treated is decided by its row in the table.
void Received_205::execute(const SocketEnginePackage& package) { operations().execute(package); }

// The order of the calls inside a row is part of its behaviour, so the chains must not be tidied
// into one common order. LEVY sends its request and then shows the text, while ANSWER shows the
// text first. The kind of rule matters as well: turning an unchecked row into a reply would keep
// failures from the screen that tests them.
const OperationTable& Received_205::operations() {
    // S::from<2> stores a reply from field 2 on, without flag and text, while S::whole keeps them.
    // Changing a row from one to the other therefore changes the data its screen has to read. In
    // COLLECT the 2 is the field that fills {0}: with 500 there, the box says "You collected 500
    // free soldiers!".
    static const OperationTable table{
        // Levy.
        {Collection::LEVY_DATA, ReplyRule::reply().store(S::from<2, &C::upCollectiondataInfo>).raise(D::EVENT_COLLECTION_UPDATE)},
        {Collection::LEVY, ReplyRule::reply().request(Collection::FAMILY, Collection::LEVY_DATA).confirmText(1)},
        {Collection::EXTRA_TAX, ReplyRule::reply().request(Collection::FAMILY, Collection::LEVY_DATA).confirmText(1)},
        // The levy event's outcome is shown before the levy data is asked for.
        {Collection::ANSWER, ReplyRule::reply().confirmText(2).request(Collection::FAMILY, Collection::LEVY_DATA)},
        {Collection::BOOST, ReplyRule::reply().request(Collection::FAMILY, Collection::LEVY_DATA)},
        // Soldiers.
        {Collection::COLLECT, ReplyRule::reply().confirm(SOLDIERS_COLLECTED, 2).raise(D::EVENT_GET_SOLDIER_CHANGE)},
        {Collection::ENLIST, ReplyRule::unchecked().store(S::whole<&C::collectionSoliders>).raise(D::EVENT_COLLECTION_SOLIDERS)},
        {Collection::SOLDIER_DATA, ReplyRule::reply()
                .store({
                    S::strict<2, &SystermProxy::maxSoldiers>,
                    S::strict<3, &SystermProxy::numSoldiersPre>,
                    S::field<4, &SystermProxy::CDSoldiers>,
                    S::strict<5, &SystermProxy::count_soldiers>,
                })
                .raise(D::EVENT_GET_SOLDEER_DATA)},
        // Grain market.
        {Collection::MARKET_DATA, ReplyRule::reply().store(S::from<2, &C::providenUpdata>).raise(D::EVENT_COLECTION_PROVIDENUPDATA)},
        {Collection::TRADE, ReplyRule::reply().request(Collection::FAMILY, Collection::MARKET_DATA)},
        // Dispatch: stored whole, the dispatch tab tests them.
        {Collection::DISPATCH_LIST, ReplyRule::unchecked().store(S::whole<&C::accredList>).raise(D::EVENT_COLLECTION_ACCREDITA_LIST)},
        {Collection::DISPATCH, ReplyRule::unchecked().store(S::whole<&C::accredBack>).raise(D::EVENT_COLLECTION_ACCREDITA_BACK)},
        {Collection::TAKE_FIND, ReplyRule::unchecked()
                 .store(S::whole<&C::accredGetEquipBack>)
                 .raise(D::EVENT_COLLECTION_ACCREDITA_GET_GOOD)},
        {Collection::SELL_FIND, ReplyRule::unchecked()
                 .store(S::whole<&C::accredSellBack>)
                 .raise(D::EVENT_COLLECTION_ACCREDITA_SELL_GOOD)},
        // Caravans: the reply to sending one, and pushes that no screen reads.
        {Collection::SEND_CARAVAN, ReplyRule::unchecked().store(S::whole<&C::carvanBack>).raise(D::EVENT_COLLECTION_CARAVAN_CARAVAN)},
        {Collection::CARAVAN_DATA, ReplyRule::unchecked().store(S::whole<&C::caravanData>).raise(D::EVENT_COLLECTION_CARAVAN_DATA)},
        {Collection::CARAVAN_PASS_CHANGE, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanPassChange>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_PASSCHANGE)},
        {Collection::CARAVAN_ACCEPT, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanAcceptBack>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_ACCEPT_APPLAYER)},
        {Collection::CARAVAN_REFUSE, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanRefuseBack>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_REFRESH_APPLAYER)},
        {Collection::CARAVAN_CANCEL, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanCancelApplay>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_CANCEL_APPLAY)},
        {Collection::FORCE_PASS, ReplyRule::unchecked().store(S::whole<&C::forcePass>).raise(D::EVENT_COLLECTION_CARAVAN_FORCE_PASS)},
        // The limited-time event: the claim asks for the event data before it is told.
        {Collection::EVENT_DATA, ReplyRule::reply().store(S::from<2, &SystermProxy::actionInfo>).raise(D::EVENT_GET_ACTION_DATA_SUCESS)},
        {Collection::CLAIM_EVENT, ReplyRule::reply().request(Collection::FAMILY, Collection::EVENT_DATA).raise(D::EVENT_GET_ACTION_REWARD_SUCESS)},
        // Worship; its data reply takes any true value as success.
        {Collection::WORSHIP_DATA, ReplyRule::looseReply().store(S::whole<&SystermProxy::worshipData>).raise(D::EVENT_GET_WORSHIP_SUCESS)},
        {Collection::WORSHIP, ReplyRule::reply()
                 .store(S::whole<&SystermProxy::worshipSuccessData>)
                 .raise(D::EVENT_WORSHIP_SUCCESS_DATA)},
    };
    // The table is a function static, so it is built on the first call and this reference stays
    // valid for later packets.
    return table;
}

}  // namespace kestoria
