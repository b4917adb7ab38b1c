#include "commands/Received_205.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"

namespace kestoria {

using D = GameDefine;
using S = ReplyStore;
using C = CollectionProxy;

namespace {

constexpr std::uint32_t FAMILY = 205;
constexpr std::uint32_t LEVY_DATA = 1;
constexpr std::uint32_t MARKET_DATA = 6;
constexpr std::uint32_t EVENT_DATA = 21;

// "You collected {0} free soldiers!"
constexpr std::string_view SOLDIERS_COLLECTED = "2012,23046";

}  // namespace

void Received_205::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_205::operations() {
    static const OperationTable table{
        // Levy.
        {1, ReplyRule::reply().store(S::from<2, &C::upCollectiondataInfo>).raise(D::EVENT_COLLECTION_UPDATE)},
        {2, ReplyRule::reply().request(FAMILY, LEVY_DATA).confirmText(1)},
        {3, ReplyRule::reply().request(FAMILY, LEVY_DATA).confirmText(1)},
        // The levy event's outcome is shown before the levy data is asked for.
        {9, ReplyRule::reply().confirmText(2).request(FAMILY, LEVY_DATA)},
        {23, ReplyRule::reply().request(FAMILY, LEVY_DATA)},
        // Soldiers.
        {4, ReplyRule::reply().confirm(SOLDIERS_COLLECTED, 2).raise(D::EVENT_GET_SOLDIER_CHANGE)},
        {5, ReplyRule::unchecked().store(S::whole<&C::collectionSoliders>).raise(D::EVENT_COLLECTION_SOLIDERS)},
        {8, ReplyRule::reply()
                .store({
                    S::strict<2, &SystermProxy::maxSoldiers>,
                    S::strict<3, &SystermProxy::numSoldiersPre>,
                    S::field<4, &SystermProxy::CDSoldiers>,
                    S::strict<5, &SystermProxy::count_soldiers>,
                })
                .raise(D::EVENT_GET_SOLDEER_DATA)},
        // Grain market.
        {6, ReplyRule::reply().store(S::from<2, &C::providenUpdata>).raise(D::EVENT_COLECTION_PROVIDENUPDATA)},
        {7, ReplyRule::reply().request(FAMILY, MARKET_DATA)},
        // Dispatch: stored whole, the dispatch tab tests them.
        {10, ReplyRule::unchecked().store(S::whole<&C::accredList>).raise(D::EVENT_COLLECTION_ACCREDITA_LIST)},
        {11, ReplyRule::unchecked().store(S::whole<&C::accredBack>).raise(D::EVENT_COLLECTION_ACCREDITA_BACK)},
        {12, ReplyRule::unchecked()
                 .store(S::whole<&C::accredGetEquipBack>)
                 .raise(D::EVENT_COLLECTION_ACCREDITA_GET_GOOD)},
        {13, ReplyRule::unchecked()
                 .store(S::whole<&C::accredSellBack>)
                 .raise(D::EVENT_COLLECTION_ACCREDITA_SELL_GOOD)},
        // Caravans: the reply to sending one, and pushes that no screen reads.
        {16, ReplyRule::unchecked().store(S::whole<&C::carvanBack>).raise(D::EVENT_COLLECTION_CARAVAN_CARAVAN)},
        {14, ReplyRule::unchecked().store(S::whole<&C::caravanData>).raise(D::EVENT_COLLECTION_CARAVAN_DATA)},
        {15, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanPassChange>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_PASSCHANGE)},
        {17, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanAcceptBack>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_ACCEPT_APPLAYER)},
        {18, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanRefuseBack>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_REFRESH_APPLAYER)},
        {19, ReplyRule::unchecked()
                 .store(S::whole<&C::caravanCancelApplay>)
                 .raise(D::EVENT_COLLECTION_CARAVAN_CANCEL_APPLAY)},
        {20, ReplyRule::unchecked().store(S::whole<&C::forcePass>).raise(D::EVENT_COLLECTION_CARAVAN_FORCE_PASS)},
        // The limited-time event: the claim asks for the event data before it is told.
        {21, ReplyRule::reply().store(S::from<2, &SystermProxy::actionInfo>).raise(D::EVENT_GET_ACTION_DATA_SUCESS)},
        {22, ReplyRule::reply().request(FAMILY, EVENT_DATA).raise(D::EVENT_GET_ACTION_REWARD_SUCESS)},
        // Worship; its data reply takes any true value as success.
        {24, ReplyRule::looseReply().store(S::whole<&SystermProxy::worshipData>).raise(D::EVENT_GET_WORSHIP_SUCESS)},
        {25, ReplyRule::reply()
                 .store(S::whole<&SystermProxy::worshipSuccessData>)
                 .raise(D::EVENT_WORSHIP_SUCCESS_DATA)},
    };
    return table;
}

}  // namespace kestoria
