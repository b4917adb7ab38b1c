#include "commands/Received_300.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

void Received_300::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_300::operations() {
    static const OperationTable table{
        {Mail::NEW_MAIL, &Received_300::execute_001},
        // The mail list and the send reply: the mail screens read the flag.
        {Mail::GET_MAIL_LIST, ReplyRule::unchecked().store(S::whole<&CollectionProxy::getMailList>).raise(D::EVENT_MAIL_GETMAILLIST)},
        {Mail::OPEN_MAIL, ReplyRule::reply().store(S::whole<&CollectionProxy::openMailback>).raise(D::EVENT_OPENMAILBACK)},
        {Mail::SAVE_MAIL, ReplyRule::reply().store(S::whole<&CollectionProxy::saveMailBack>).raise(D::EVENT_SAVEMAILBACK)},
        {Mail::DELETE_MAIL, ReplyRule::reply().raise(D::EVENT_DELETEMAILBACK)},
        {Mail::SEND_MAIL, ReplyRule::unchecked().store(S::whole<&CollectionProxy::sendMailBack>).raise(D::EVENT_SENDMAILBACK)},
        // Sent unasked; accepted and ignored.
        {Mail::IGNORED, ReplyRule::unchecked()},
    };
    return table;
}

// New mail, a push: the mark is set before the event, so that its listeners already see it.
void Received_300::execute_001(const platform::Value& fields) {
    S::whole<&CollectionProxy::newMail>(fields);
    Reply::models().collectionProxy().hasNewMail = true;
    Reply::raise(D::EVENT_RECEIVE_NEW_MAIL);
}

}  // namespace kestoria
