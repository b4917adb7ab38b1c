/*
 * Sets the main tab's request, reply event and row type for TaskListView, and reads its reply.
 */
#include "views/mission/MainTaskView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "views/mission/MissionMainRenderer.h"
#include "views/mission/TaskInfo.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

MainTaskView::MainTaskView()
    : TaskListView({Task::MAIN_LIST, GameDefine::EVENT_TASK_MAIN_DATA, LIST_Y, OPEN_ROW_HEIGHT,
                    [] { return std::make_shared<MissionMainRenderer>(); }}) {}

// A refusal shows its text, yet a table in field 2 is still listed. Without an offer flag, listOf
// leaves taskRubyComplete false, which keeps the instant-finish button hidden.
bool MainTaskView::readReply(std::vector<std::shared_ptr<TaskInfo>>& records) {
    const platform::Value reply = ModelLocator::Instance().collectionProxy().task_mainTaskData;
    if (!FieldReader::succeeded(reply)) SimpleAlertTip::showMsg(FieldReader::toText(reply[1]));
    const platform::Value table = FieldReader::table(reply[2]);
    if (table.isNull()) return false;
    records = TaskInfo::listOf(table, false);
    return true;
}

}  // namespace kestoria
