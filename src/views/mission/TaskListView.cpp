/*
 * Keeps a quest tab's list in step with the server. callData sends the request given in the setup,
 * and the matching event runs onData, which lets the subclass read the reply, swaps the rows and
 * then calls drawExtras.
 */
#include "views/mission/TaskListView.h"

#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "utils/ObjectUtils.h"
#include "views/mission/TaskInfo.h"

#include <vector>

namespace kestoria {

using namespace CommandCodes;

TaskListView::TaskListView(Setup setup) : setup_(std::move(setup)) {
    list_ = std::make_shared<ExpansionList>();
    list_->setCellRenderer(setup_.cell);
    list_->setRowHeight(ROW_HEIGHT);
    list_->setMaxRowHeight(setup_.openHeight);
    list_->setSize(LIST_WIDTH, LIST_HEIGHT);
    list_->setX(LIST_X);
    list_->setY(setup_.listY);
    addChild(list_);
    listen(setup_.event, &TaskListView::onData);
}

TaskListView::~TaskListView() = default;

void TaskListView::callData() {
    request(Task::FAMILY, setup_.request);
}

void TaskListView::onData() {
    std::vector<std::shared_ptr<TaskInfo>> records;
    // No list is left after destroy(), and a false readReply ends here, before rows or extras are
    // touched.
    if (!list_ || !readReply(records)) return;
    // A refresh keeps the player's place, within the new rows.
    const double place = list_->verticalScrollPosition();
    std::vector<platform::ListItem> items(records.begin(), records.end());
    list_->setDataProvider(std::make_shared<platform::DataProvider>(std::move(items)));
    list_->setSelectedIndex(-1);
    // The position is put back last, since it has to be fitted to the new rows.
    list_->setVerticalScrollPosition(place);
    drawExtras();
}

void TaskListView::destroy() {
    if (list_) {
        // The list leaves the display and drops its records before this view lets it go.
        ObjectUtils::removeSelf(list_.get());
        list_->setDataProvider(nullptr);
    }
    list_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
