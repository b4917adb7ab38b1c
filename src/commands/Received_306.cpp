/*
 * Stores a successful ranking reply in AnnouncementProxy and then raises the event for it.
 */
#include "commands/Received_306.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/AnnouncementProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

void Received_306::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_306::operations() {
    // Stored whole, the reply keeps these positions for its readers; cutting the flag and text
    // would move them to 0 and 1.
    static const OperationTable table{
        // Rank rows in field 2, the player's own rank in field 3.
        {Ranking::RANKING, ReplyRule::reply().store(S::whole<&AnnouncementProxy::rankInfo>).raise(D::EVENT_GET_RANKING_INFO_SUCCESS)},
    };
    return table;
}

}  // namespace kestoria
