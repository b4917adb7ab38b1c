#include "commands/Received_208.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"

namespace kestoria {

using D = GameDefine;
using S = ReplyStore;

void Received_208::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_208::operations() {
    // The last quest action of any kind, read by the screen inside its action's listener.
    constexpr auto action = &S::whole<&CollectionProxy::task_mainAccetp>;
    static const OperationTable table{
        {1, ReplyRule::unchecked().store(S::whole<&CollectionProxy::task_mainTaskData>).raise(D::EVENT_TASK_MAIN_DATA)},
        {2, ReplyRule::unchecked().store(S::whole<&CollectionProxy::task_dayTaskData>).raise(D::EVENT_TASK_DAY_DATA)},
        {3, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_ACCETP)},
        {4, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_CANCEL)},
        {5, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_MAIN_CLAIM)},
        {6, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_REFRESH_DAY_TASK_BY_RUBY)},
        {7, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_ACCETP)},
        {8, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_CANCEL)},
        {9, ReplyRule::unchecked().store(action).raise(D::EVENT_TASK_DAY_COMPLETE)},
    };
    return table;
}

}  // namespace kestoria
