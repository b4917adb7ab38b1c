#pragma once

#include "views/mission/TaskListView.h"

namespace kestoria {

// The main-quest tab: asks 208/1 each time it shows and lists every 208/1 reply.
class MainTaskView : public TaskListView {
public:
    static constexpr double LIST_Y = 70;
    static constexpr double OPEN_ROW_HEIGHT = 362;

    MainTaskView();

protected:
    bool readReply(std::vector<std::shared_ptr<TaskInfo>>& records) override;
};

}  // namespace kestoria
