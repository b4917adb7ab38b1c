#include "commands/Received_201.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/SystermProxy.h"

namespace kestoria {

using D = GameDefine;
using S = ReplyStore;

namespace {

constexpr std::uint32_t PLAYER_FAMILY = 200;
constexpr std::uint32_t RUNNING_EVENTS = 15;

}  // namespace

void Received_201::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_201::operations() {
    static const OperationTable table{
        {2, ReplyRule::unchecked()
                .store(S::whole<&SystermProxy::chatSysterData>)
                .raise(D::EVENT_CHAT_SYSTER_MESSAGE_UPDATA)},
        // Entering the chat: only a failure shows.
        {4, ReplyRule::reply()},
        // The history: a table of chat lines, in order.
        {5, ReplyRule::reply()
                .needsTable(2)
                .store(S::field<2, &SystermProxy::charItemData>)
                .raise(D::EVENT_CHAT_MESSAGE_ITEM_UPDATE)},
        // A sent line: it comes back as an incoming line.
        {6, ReplyRule::reply()},
        // An incoming line, fields 0 to 4 one chat line; every line costs one request for the
        // running events, blacklisted senders included (the chat drops those lines itself).
        {7, ReplyRule::unchecked()
                .store(S::whole<&SystermProxy::chatClineData>)
                .raise(D::EVENT_CHAT_MESSAGE_GET)
                .request(PLAYER_FAMILY, RUNNING_EVENTS)},
    };
    return table;
}

}  // namespace kestoria
