#include "commands/Received_203.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

void Received_203::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_203::operations() {
    static const OperationTable table{
        // The building list, a push of one table: [id "B13", asset code, level] per building.
        {Building::BUILDINGS, ReplyRule::unchecked()
                .needsTable(0)
                .store(S::field<0, &PlayerProxy::Buildings>)
                .raise(D::EVENT_BUILDINGS_UPDATE)},
        // Upgrade information: duration, cost, whether it may start, the next level's text.
        {Building::UPGRADE_INFO, ReplyRule::reply()
                .store(S::from<2, &SystermProxy::currBuidingData>)
                .raise(D::EVENT_BUIDING_UPGRADE_DATA_UPDATA)},
        // An upgrade started: its level arrives with the next building list.
        {Building::UPGRADE, ReplyRule::reply().request(Player::FAMILY, Player::COOLDOWNS)},
    };
    return table;
}

}  // namespace kestoria
