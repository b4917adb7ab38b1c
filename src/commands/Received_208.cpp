/*
 * Stores the quest replies in the collection model and announces them, without judging success.
 * execute hands the packet to a table in which the two lists have a field each and the actions
 * share another. A screen must therefore read an action's result while it handles the event, as
 * the next action's reply replaces it.
 */
#include "commands/Received_208.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

void Received_208::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_208::operations() {
    // The last quest action of any kind, read by the screen inside its action's listener.
    constexpr auto action = &S::whole<&CollectionProxy::task_mainAccetp>;
    // Built once, on the first packet. The rows take action by value as a function pointer, so
    // they do not depend on that local name after the call ends.
    static const OperationTable table{
        {Task::MAIN_LIST, ReplyRule::unchecked().store(S::whole<&CollectionProxy::task_mainTaskData>).raise(D::EVENT_TASK_MAIN_DATA)},
        {Task::DAY_LIST, ReplyRule::unchecked().store(S::whole<&CollectionProxy::task_dayTaskData>).raise(D::EVENT_TASK_DAY_DATA)},
        {Task::MAIN_ACCEPT, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_ACCETP)},
        {Task::MAIN_CANCEL, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_CANCEL)},
        {Task::MAIN_CLAIM, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_CLAIM)},
        {Task::REFRESH, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_REFRESH_DAY_TASK_BY_RUBY)},
        {Task::DAY_ACCEPT, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_ACCETP)},
        {Task::DAY_CANCEL, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_CANCEL)},
        {Task::DAY_COMPLETE, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_COMPLETE)},
    };
    return table;
}

}  // namespace kestoria
