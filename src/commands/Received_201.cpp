#include "commands/Received_201.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

void Received_201::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_201::operations() {
    static const OperationTable table{
        {Chat::SYSTEM_MESSAGE, ReplyRule::unchecked()
                .store(S::whole<&SystermProxy::chatSysterData>)
                .raise(D::EVENT_CHAT_SYSTER_MESSAGE_UPDATA)},
        // Entering the chat: only a failure shows.
        {Chat::ENTER_CHAT, ReplyRule::reply()},
        // The history: a table of chat lines, in order.
        {Chat::HISTORY, ReplyRule::reply()
                .needsTable(2)
                .store(S::field<2, &SystermProxy::charItemData>)
                .raise(D::EVENT_CHAT_MESSAGE_ITEM_UPDATE)},
        // A sent line: it comes back as an incoming line.
        {Chat::SEND, ReplyRule::reply()},
        // An incoming line, fields 0 to 4 one chat line; every line costs one request for the
        // running events, blacklisted senders included (the chat drops those lines itself).
        {Chat::INCOMING_LINE, ReplyRule::unchecked()
                .store(S::whole<&SystermProxy::chatClineData>)
                .raise(D::EVENT_CHAT_MESSAGE_GET)
                .request(Player::FAMILY, Player::RUNNING_EVENTS)},
    };
    return table;
}

}  // namespace kestoria
